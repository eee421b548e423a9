// CSV as the command-line tool writes and reads it.
#include <gtest/gtest.h>

#include "cli/Csv.h"
#include "cli/ToolError.h"

namespace {

using Fields = std::vector<std::string>;

TEST(Csv, QuotesOnlyFieldsThatNeedItAndEndsRecordsInCrlf) {
    // An empty field is written as nothing, so a last empty field leaves a trailing comma.
    EXPECT_EQ(cli::CsvRecord({"12", "plain name", ""}), "12,plain name,\r\n");
    EXPECT_EQ(cli::CsvRecord({"a,b", "say \"hi\"", "two\nlines", "cr\r"}),
              "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\"\r\n");
}

TEST(Csv, CellsASpreadsheetWouldRunAreWrittenAsText) {
    // The apostrophe goes in when the first character is =, +, -, @, a tab or a CR. In "a-1" the
    // sign comes later, so the cell is unchanged.
    EXPECT_EQ(cli::CsvRecord({"=1+1", "+1", "-1", "@A1", "\tx", "\rx", "a-1", "", "'=1"}),
              "'=1+1,'+1,'-1,'@A1,\"'\tx\",\"'\rx\",a-1,,'=1\r\n");
}

TEST(Csv, ReadsBackWhatItWrites) {
    const Fields fields{"a,b", "say \"hi\"", "two\r\nlines", "", "end"};
    // The one-field header has fewer fields than the next record, and parsing accepts that.
    const std::vector<cli::CsvRow> rows = cli::ParseCsv(cli::CsvRecord({"h"}) + cli::CsvRecord(fields));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Fields, fields);
}

TEST(Csv, CountsLinesAcrossLineBreaksInsideQuotes) {
    const std::string text =
        "\xEF\xBB\xBF" "index,name\n"  // a byte order mark, LF line ends
        "1,\"two\nlines\"\r\n"
        "\n"                           // a blank line is skipped
        "2,x";                         // no line end at the end
    const std::vector<cli::CsvRow> rows = cli::ParseCsv(text);
    ASSERT_EQ(rows.size(), 3u);
    // The byte order mark must not stick to the first field, or "index" would not match.
    EXPECT_EQ(rows[0].Fields, (Fields{"index", "name"}));
    EXPECT_EQ(rows[1].Line, 2);
    EXPECT_EQ(rows[1].Fields, (Fields{"1", "two\nlines"}));
    EXPECT_EQ(rows[2].Line, 5);
    EXPECT_EQ(rows[2].Fields, (Fields{"2", "x"}));
}

TEST(Csv, RefusesMalformedQuotesNamingTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"a\n1,\"open\n", "line 2: a quote is left open"},
        {"a\n\"x\"y,1\n", "line 2: text after a closing quote"},
    };
    for (const Case& c : cases) {
        try {
            cli::ParseCsv(c.text);
            // Reached only when ParseCsv returns without throwing, which fails the case.
            ADD_FAILURE() << c.text;
        } catch (const cli::ToolError& refusal) {
            EXPECT_EQ(refusal.what(), c.message);
        }
    }
}

}  // namespace
