// The roster loader, through the main window as a person uses it: a file of
// any contents is opened with the load button. A file of at least a whole
// roster lists the 842 names of its records; a shorter one is refused with a
// message and lists nothing. Picking a warlord shows its attribute bytes.
#include <fstream>

#include "editor/Unit1.h"
#include "roster/RosterFormat.h"
#include "framework/ui/UserInput.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

fw::String NameBytes(const uint8_t* record) {
    fw::String name;
    for (int i = 0; i < roster::NameLength; ++i)
        if (record[i] != 0) name += static_cast<char>(record[i]);
    return name;
}

void CheckListed(TForm1& form, const uint8_t* data) {
    const auto& items = form.ComboBox1->Items();
    fuzz_support::Require(items.size() == static_cast<size_t>(roster::RecordCount), "every record is listed");
    for (int index = 0; index < roster::RecordCount; ++index)
        fuzz_support::Require(items[index] == NameBytes(data + index * roster::RecordSize),
                              "a listed name is the record's name bytes without zeros");
}

void CheckPicked(TForm1& form, const uint8_t* data, int index) {
    fw::user::Pick(*form.ComboBox1, index);
    fuzz_support::Require(form.CurrentIndex == index, "the picked warlord becomes current");
    for (const roster::Attribute& attribute : roster::Attributes) {
        const int byte = data[index * roster::RecordSize + attribute.RecordByte];
        fuzz_support::Require(form.Find<fw::Edit>(attribute.Field).Text() == fw::IntToStr(byte),
                              "an entry field shows its attribute byte in decimal");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz_support::PrivateDirectory directory;
    const std::string path = (directory.path / "busyo.bin").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    fuzz_support::HeadlessApplication headless;
    TForm1 form(nullptr);
    headless.widgetset.AnswerNextOpenDialog(path);
    fw::user::Click(*form.Button1);

    if (size < static_cast<size_t>(roster::FileSize)) {
        fuzz_support::Require(headless.widgetset.Messages.size() == 1, "a short file is refused with a message");
        fuzz_support::Require(form.ComboBox1->Items().empty(), "a refused file lists nothing");
        return 0;
    }
    fuzz_support::Require(headless.widgetset.Messages.empty(), "a whole roster loads without a message");
    CheckListed(form, data);
    CheckPicked(form, data, static_cast<int>(size % roster::RecordCount));
    return 0;
}
