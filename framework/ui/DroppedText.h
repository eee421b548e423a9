#pragma once
// What a drop on a Linux window brings: a text of one item per line, as a
// file manager offers it (text/uri-list: file: addresses, lines ending in
// CR LF), or as the toolkit passes it on (plain paths).
#include <string>

#include "framework/ui/Form.h"

namespace fw {

// The drop the UTF-8 text stands for. Empty lines and "#" comments are left
// out; a file: address of this machine (no host, or "localhost") becomes
// its path with its %XX escapes decoded, and an absolute path stays one:
// both are Files, in CP932. Anything else (another scheme, another host,
// text) is one of the OtherItems.
Drop DroppedText(const std::string& utf8);

}  // namespace fw
