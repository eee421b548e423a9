// The window description reader: any text either builds a window or throws
// DescriptionError naming its line; nothing else escapes.
#include "framework/description/WindowDescription.h"
#include "framework/ui/Form.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::HeadlessApplication headless;
    fw::Form form(nullptr);
    try {
        fw::BuildFromDescription(form, fuzz_support::AsText(data, size), {});
    } catch (const fw::DescriptionError& error) {
        fuzz_support::Require(fw::String(error.what()).starts_with("line "), "a fault names its line");
    }
    return 0;
}
