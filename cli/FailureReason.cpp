#include "cli/FailureReason.h"

#include <optional>
#include <system_error>

#include "cli/FileProbe.h"
#include "cli/TerminalText.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

const char* const kMissing = "No such file or directory";

fs::path SystemPath(const fw::String& path) {
    const std::string utf8 = ToTerminal(path);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The reason the file at path cannot be opened as the file layer opens it
// ("" when it can), or nothing when there is no file.
std::optional<std::string> ExistingFileReason(const fs::path& path, bool forWriting) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) return error.message();
    if (fs::is_directory(status)) return "Is a directory";
    if (!fs::is_regular_file(status)) return "not a regular file";
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (forWriting && (status.permissions() & writable) == fs::perms::none) return "the file is read-only";
    return OpenProbe(path, forWriting);
}

}  // namespace

std::string ReadFailureReason(const fw::String& path) {
    return ExistingFileReason(SystemPath(path), false).value_or(kMissing);
}

std::string ReplaceFailureReason(const fw::String& path) {
    const fs::path system = SystemPath(path);
    if (std::optional<std::string> reason = ExistingFileReason(system, true)) return *reason;
    // The replacement is made beside the file, in its folder.
    const fs::path folder = system.parent_path();
    return FolderProbe(folder.empty() ? fs::path(".") : folder);
}

std::string WithReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + ": " + reason;
}

}  // namespace cli
