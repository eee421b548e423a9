// The backup name derived from a file name: any bytes give either "" with
// ErrMsg set (a wildcard), or the name with only its extension replaced by
// ".BAK" ("~QOVBKUP.BAK" when nothing is left).
#include "components/qovbkup.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool HasSingleByte(const fw::String& text, const char* set) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (fw::IsLeadByte(static_cast<unsigned char>(text[i]))) ++i;
        else if (fw::String(set).find(text[i]) != fw::String::npos) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fw::String name = fuzz_support::AsText(data, size);
    TQovBackUpFile backup(nullptr);
    const fw::String derived = backup.MakeBackUpFileName(name);
    if (derived.empty()) {
        fuzz_support::Require(!backup.ErrMsg.empty(), "a refused name sets ErrMsg");
        fuzz_support::Require(HasSingleByte(name, "*?"), "only a wildcard is refused");
        return 0;
    }
    fuzz_support::Require(backup.ErrMsg.empty(), "a derived name leaves ErrMsg alone");
    fuzz_support::Require(derived.ends_with(".BAK"), "the backup name ends in .BAK");
    const fw::String stem = derived.substr(0, derived.size() - 4);
    if (stem == "~QOVBKUP" && !name.starts_with(stem)) {
        fuzz_support::Require(name.empty() || name[0] == '.', "the fallback name stands for nothing left");
        return 0;
    }
    fuzz_support::Require(name.starts_with(stem), "the backup name keeps the name's directory and base name");
    const fw::String removed = name.substr(stem.size());
    fuzz_support::Require(removed.empty() || removed[0] == '.', "only an extension is replaced");
    fuzz_support::Require(!HasSingleByte(removed, "\\/"), "no directory is lost");
    return 0;
}
