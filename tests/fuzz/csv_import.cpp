// CSV import of any bytes, in either encoding: it returns the records with
// only values changed, each changed value within its attribute's range, or
// refuses with a message of bounded length however large or bad the input;
// and every row it reads is written back by CsvRecord as the same fields.
#include "cli/Csv.h"
#include "cli/CsvImport.h"
#include "cli/ToolError.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// 842 records, named "n0" to "n841", every value 1.
std::vector<cli::RosterRecord> Records() {
    std::vector<cli::RosterRecord> records(roster::RecordCount);
    for (int index = 0; index < roster::RecordCount; ++index) {
        records[index].Index = index;
        records[index].Name = "n" + std::to_string(index);
        records[index].Values.fill(1);
    }
    return records;
}

// Twenty refused lines, each with its excerpts, and the header's message.
constexpr size_t kLongestRefusal = 16 * 1024;

void CheckImport(const std::string& text, cli::CsvEncoding encoding) {
    static const std::vector<cli::RosterRecord> before = Records();
    try {
        const std::vector<cli::RosterRecord> after = cli::ImportCsv(text, before, encoding);
        fuzz_support::Require(after.size() == before.size(), "every record comes back");
        for (size_t r = 0; r < after.size(); ++r) {
            fuzz_support::Require(after[r].Index == before[r].Index && after[r].Name == before[r].Name,
                                  "only values change");
            for (size_t i = 0; i < roster::Attributes.size(); ++i)
                fuzz_support::Require(after[r].Values[i] == before[r].Values[i] ||
                                          (after[r].Values[i] >= 0 && after[r].Values[i] <= roster::Attributes[i].Maximum),
                                      "a changed value lies within its range");
        }
    } catch (const cli::ToolError& refusal) {
        fuzz_support::Require(std::string(refusal.what()).size() <= kLongestRefusal, "a refusal stays short");
    }
}

// A row written back after a header row, as export writes rows (a text's
// first bytes may be a byte order mark, which reading drops): the same
// fields, each a spreadsheet would run as a formula with its apostrophe.
void CheckRowsWriteBack(const std::string& text) {
    try {
        for (const cli::CsvRow& row : cli::ParseCsv(text)) {
            const std::vector<cli::CsvRow> again = cli::ParseCsv(cli::CsvRecord({"h"}) + cli::CsvRecord(row.Fields));
            std::vector<std::string> written;
            for (const std::string& field : row.Fields) written.push_back(cli::FormulaSafe(field));
            fuzz_support::Require(again.size() == 2 && again[1].Fields == written,
                                  "a row written back reads as the same fields, made formula-safe");
        }
    } catch (const cli::ToolError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > cli::kCsvSizeLimit) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckImport(text, cli::CsvEncoding::Utf8);
    CheckImport(text, cli::CsvEncoding::Cp932);
    CheckRowsWriteBack(text);
    return 0;
}
