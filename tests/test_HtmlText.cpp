// The help page's text as a screen reader reads it.
#include <gtest/gtest.h>

#include "framework/ui/HtmlText.h"

namespace {

TEST(HtmlText, TagsAndHeadGoBlocksMakeLinesEntitiesDecode) {
    const struct {
        const char* Html;
        const char* Text;
    } cases[] = {
        {"<html><head><title>題</title></head><body><h2>見出し</h2><p>一行目\n  続き</p></body></html>",
         "見出し\n一行目 続き"},
        {"<table><tr><th>項目</th><th>値</th></tr><tr><td>年齢</td><td>0～100</td></tr></table>",
         "項目 値\n年齢 0～100"},
        // Character references become UTF-8 (here two HIRAGANA LETTER A).
        {"a&amp;b &lt;c&gt; &#x3042;&#12354;&nbsp;x", "a&b <c> \xE3\x81\x82\xE3\x81\x82 x"},
        {"AT&T; &unknown; & alone", "AT&T; &unknown; & alone"},
        {"<P>upper<BR>case</P>", "upper\ncase"},
        {"no closing <b", "no closing"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::HtmlText(c.Html), c.Text) << c.Html;
}

}  // namespace
