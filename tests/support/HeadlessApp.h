#pragma once
// The fixture of the tests that need an application: over the headless
// widgetset, in a home of its own.
#include "framework/headless/HeadlessWidgetset.h"
#include "framework/ui/Application.h"
#include "tests/support/TestSupport.h"

namespace test_support {

// An application named "vokta" over the headless widgetset, with HOME and
// the XDG directories pointed into a fresh temporary directory (on Windows,
// a registry of its own).
class HeadlessApp : public ::testing::Test {
protected:
    HeadlessApp() : application(widgetset, "/usr/bin/vokta") {
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            environment.Set(variable, dir.Path().string());
    }

    TempDir dir;
    EnvironmentOverride environment;
#ifdef _WIN32
    RegistrySandbox registrySandbox;
#endif
    fw::HeadlessWidgetset widgetset;
    fw::Application application;
};

}  // namespace test_support
