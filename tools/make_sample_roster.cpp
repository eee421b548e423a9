// make_sample_roster OUTPUT [--records N] [--trailing N]
//
// Writes a deterministic sample roster: N records of 32 bytes (842 unless
// told), then N trailing bytes (none unless told). Names are fictional, in
// CP932, in bytes 0 to 11; the attributes (bytes 14 to 20) are within their
// ranges; bytes 12, 13 and 21 to 31 and the trailing bytes hold a non-zero
// pattern. Special records (constants in tools/sample_roster.h):
//    0  ordinary name "松原義太"
//    3  empty name: twelve 0 bytes
//    5  "北川", 0, 0, "正吉": zero bytes between characters
//    7  "東雲原新之助": six double-byte characters, no terminator
//    9  "能見十蔵": second bytes 0x5C in "能" and "十"
//   11  age 200
//   12  loyalty 99
//   13  every attribute 255
//   14  every attribute at the top of its range
//   15  every attribute 0
// Prints nothing on success; errors go to stderr with exit status 1.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sample_roster.h"

namespace {

constexpr int kMaxCount = 1 << 24;

struct Arguments {
  std::string output;
  int records = sample_roster::kRecordCount;
  int trailing = 0;
};

std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxCount)
    return std::nullopt;
  return value;
}

std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--records" || argument == "--trailing") {
      if (i + 1 == argc) return std::nullopt;
      const std::optional<int> count = ParseCount(argv[++i]);
      if (!count) return std::nullopt;
      (argument == "--records" ? arguments.records : arguments.trailing) = *count;
    } else if (arguments.output.empty() && !argument.empty() && !argument.starts_with("--")) {
      arguments.output = argument;
    } else {
      return std::nullopt;
    }
  }
  if (arguments.output.empty()) return std::nullopt;
  return arguments;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: make_sample_roster OUTPUT [--records N] [--trailing N]\n"
                         "  N is a whole number from 0 to %d\n", kMaxCount);
    return 1;
  }
  const auto roster = sample_roster::MakeSampleRoster(arguments->records, arguments->trailing);
  errno = 0;
  if (!WriteFile(arguments->output, roster)) {
    std::fprintf(stderr, "make_sample_roster: cannot write %s: %s\n", arguments->output.c_str(),
                 errno ? std::strerror(errno) : "write failed");
    return 1;
  }
  return 0;
}
