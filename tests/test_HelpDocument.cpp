// Where the help viewer looks for the help document, and where it opens it.
#include <gtest/gtest.h>

#include "framework/ui/HelpDocument.h"

namespace {

TEST(HelpDocument, TheHelpFileMapsToAnHtmlFileOfTheSameStem) {
    EXPECT_EQ(fw::HelpDocumentName("VOKTA2_E.hlp"), "VOKTA2_E.html");
    EXPECT_EQ(fw::HelpDocumentName("C:\\GAME\\VOKTA2_E.HLP"), "VOKTA2_E.html");
    EXPECT_EQ(fw::HelpDocumentName("/opt/help/a.b.hlp"), "a.b.html");
    EXPECT_EQ(fw::HelpDocumentName("README"), "README.html");
    EXPECT_EQ(fw::HelpDocumentName(".hlp"), ".hlp.html");
    EXPECT_EQ(fw::HelpDocumentName("ヘルプ.hlp"), "\xE3\x83\x98\xE3\x83\xAB\xE3\x83\x97.html");  // UTF-8
}

TEST(HelpDocument, CandidatesBesideTheProgramThenInTheDataDirectoryFromThere) {
    EXPECT_EQ(fw::HelpCandidates("VOKTA2_E.hlp", {"/usr/games", "../share/vokta"}),
              (std::vector<std::string>{"/usr/games/VOKTA2_E.html", "/usr/games/../share/vokta/VOKTA2_E.html"}));
    EXPECT_EQ(fw::HelpCandidates("VOKTA2_E.hlp", {"/opt/vokta", ""}),
              (std::vector<std::string>{"/opt/vokta/VOKTA2_E.html"}));
    EXPECT_TRUE(fw::HelpCandidates("VOKTA2_E.hlp", {"", "../share/vokta"}).empty());
}

// A topic at the document's top opens the document itself: an address
// without an anchor, which every browser bridge opens.
TEST(HelpDocument, ATopicOpensAtItsAnchorUnlessItIsTheDocumentsTop) {
    const std::string path = "/d/VOKTA2_E.html";
    const std::string head = "<html><head><title>ヘルプ</title></head>";
    struct Case {
        std::string Html;
        int Context;
        std::string Expected;
    };
    const Case cases[] = {
        {head + "<body>\n<a name=\"context1\"></a>\n<h2>a</h2>", 1, path},
        {"<a name=\"context1\"></a>", 1, path},
        {head + "<BODY><p>first</p><A NAME=\"context1\"></A>", 1, path + "#context1"},
        {"<p>first</p><a name=context2>", 2, path + "#context2"},
        {"<p>first</p><a name=\"context1\"></a>", 2, path},
        {head + "<a name=\"context1\"></a>", 1, path + "#context1"},  // no body: the title shows before it
        {"", 1, path},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::HelpTarget(path, c.Html, c.Context), c.Expected) << c.Html;
}

}  // namespace
