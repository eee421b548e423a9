#pragma once
// Helpers shared by the headless tests: a fresh temporary directory, whole
// file reads and writes, and an application over the headless widgetset.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/headless/HeadlessWidgetset.h"

namespace test_support {

using Bytes = std::vector<unsigned char>;

// A directory made for one test and removed with everything in it after.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vokta-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An application named "vokta" over the headless widgetset, with HOME and
// the XDG directories pointed into a fresh temporary directory.
class HeadlessApp : public ::testing::Test {
protected:
    HeadlessApp() : application(widgetset, "/usr/bin/vokta") {
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            setenv(variable, dir.Path().c_str(), 1);
    }

    TempDir dir;
    fw::HeadlessWidgetset widgetset;
    fw::Application application;
};

}  // namespace test_support
