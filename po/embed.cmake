# cmake -DOUTPUT=FILE.cpp "-DLANGUAGES=en;..." -DFOLDER=DIR -P embed.cmake
# Writes the Windows programs' built-in catalogues, DIR/LANGUAGE.mo, as
# arrays behind fw::win32::BuiltInCatalogue.
set(arrays "")
set(lookups "")
foreach(language ${LANGUAGES})
  file(READ ${FOLDER}/${language}.mo hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(MAKE_C_IDENTIFIER ${language} symbol)
  string(APPEND arrays "const unsigned char k_${symbol}[] = {\n    ${bytes}\n};\n")
  string(APPEND lookups "    if (language == \"${language}\") return {reinterpret_cast<const char*>(k_${symbol}), sizeof k_${symbol}};\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Generated from po/ by po/embed.cmake; edit the .po files instead.
#include \"framework/system/win32/BuiltInCatalogues.h\"

namespace fw::win32 {

namespace {

${arrays}
}  // namespace

std::string_view BuiltInCatalogue(const String& language) {
${lookups}    return {};
}

}  // namespace fw::win32
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
