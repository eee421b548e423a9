// The settings hive file reader: any bytes read as some hive, and the text
// written for that hive reads back as the same hive.
#include "framework/system/posix/RegistryHive.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fw::RegistryHive hive = fw::RegistryHive::Parse(fuzz_support::AsText(data, size));
    const fw::String written = hive.Text();
    fuzz_support::Require(fw::RegistryHive::Parse(written).Text() == written,
                          "a written hive reads back unchanged");
    return 0;
}
