/*
 * Answers one yes-or-no question with the cheapest tests first: environment variables and signs of
 * a session bus are checked before anything is loaded. Only then does AskTheBus load the D-Bus
 * library, open a connection of its own and read up to two properties through StatusProperty. A
 * missing library, function, connection or reply counts as no. No result is kept, so a later call
 * asks again.
 */
#include "framework/fltk/accessibility/DesktopAccessibility.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace fw::fltk {

namespace {

// The match is exact: an unset variable or another value, such as NO_AT_BRIDGE=0, does not count.
bool EnvironmentIs(const char* name, const char* value) {
    const char* set = std::getenv(name);
    return set && std::strcmp(set, value) == 0;
}

// A session bus to ask: named by the environment, or the user's own.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    // With XDG_RUNTIME_DIR=/run/user/1000 this looks for /run/user/1000/bus, which must be a
    // socket and not just a file.
    return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The functions of the D-Bus library the question needs, looked up in it.
class DBusLibrary {
public:
    // A failed dlopen leaves library_ null; Find then gives null for any name, so callers need
    // only test the functions they got.
    DBusLibrary() : library_(dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL)) {}
    ~DBusLibrary() {
        if (library_) dlclose(library_);
    }
    DBusLibrary(const DBusLibrary&) = delete;
    DBusLibrary& operator=(const DBusLibrary&) = delete;

    // Callers pass decltype of a declaration in dbus.h, which takes its type without calling it or
    // needing it at link time.
    template <typename Function>
    Function* Find(const char* name) const {
        return library_ ? reinterpret_cast<Function*>(dlsym(library_, name)) : nullptr;
    }

private:
    void* library_;
};

// One property of org.a11y.Status: true when it is a boolean that is true.
bool StatusProperty(const DBusLibrary& dbus, DBusConnection* bus, const char* property) {
    auto newCall = dbus.Find<decltype(dbus_message_new_method_call)>("dbus_message_new_method_call");
    auto appendArgs = dbus.Find<decltype(dbus_message_append_args)>("dbus_message_append_args");
    auto call = dbus.Find<decltype(dbus_connection_send_with_reply_and_block)>(
        "dbus_connection_send_with_reply_and_block");
    auto iterInit = dbus.Find<decltype(dbus_message_iter_init)>("dbus_message_iter_init");
    auto argType = dbus.Find<decltype(dbus_message_iter_get_arg_type)>("dbus_message_iter_get_arg_type");
    auto recurse = dbus.Find<decltype(dbus_message_iter_recurse)>("dbus_message_iter_recurse");
    auto basic = dbus.Find<decltype(dbus_message_iter_get_basic)>("dbus_message_iter_get_basic");
    auto unref = dbus.Find<decltype(dbus_message_unref)>("dbus_message_unref");
    auto freeError = dbus.Find<decltype(dbus_error_free)>("dbus_error_free");
    if (!newCall || !appendArgs || !call || !iterInit || !argType || !recurse || !basic || !unref || !freeError)
        return false;
    DBusMessage* message =
        newCall("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    if (!message) return false;
    const char* interface = "org.a11y.Status";
    appendArgs(message, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
    DBusError error = DBUS_ERROR_INIT;
    // Blocks the caller for up to 5000 ms; a timeout or an error reply gives null.
    DBusMessage* reply = call(bus, message, 5000, &error);
    unref(message);
    freeError(&error);
    if (!reply) return false;
    dbus_bool_t on = FALSE;
    DBusMessageIter iter, value;
    // Get wraps its value in a variant, so the boolean lies one level down. Any other type leaves
    // on at FALSE.
    if (iterInit(reply, &iter) && argType(&iter) == DBUS_TYPE_VARIANT) {
        recurse(&iter, &value);
        if (argType(&value) == DBUS_TYPE_BOOLEAN) basic(&value, &on);
    }
    unref(reply);
    return on;
}

bool AskTheBus() {
    // The library is unloaded when this goes out of scope, so the connection must be closed and
    // released before the return.
    DBusLibrary dbus;
    auto busGet = dbus.Find<decltype(dbus_bus_get_private)>("dbus_bus_get_private");
    auto noExit = dbus.Find<decltype(dbus_connection_set_exit_on_disconnect)>(
        "dbus_connection_set_exit_on_disconnect");
    auto close = dbus.Find<decltype(dbus_connection_close)>("dbus_connection_close");
    auto unref = dbus.Find<decltype(dbus_connection_unref)>("dbus_connection_unref");
    auto freeError = dbus.Find<decltype(dbus_error_free)>("dbus_error_free");
    if (!busGet || !noExit || !close || !unref || !freeError) return false;
    DBusError error = DBUS_ERROR_INIT;
    // A private connection is shared with no other user of the library, so it is ours to close,
    // which must happen before the last reference is dropped.
    DBusConnection* bus = busGet(DBUS_BUS_SESSION, &error);
    freeError(&error);
    if (!bus) return false;
    // libdbus by default exits the process when a bus connection is lost; a mere question must not
    // do that.
    noExit(bus, FALSE);
    bool on = StatusProperty(dbus, bus, "IsEnabled") || StatusProperty(dbus, bus, "ScreenReaderEnabled");
    close(bus);
    unref(bus);
    return on;
}

}  // namespace

bool DesktopAccessibilityOn() {
    if (EnvironmentIs("NO_AT_BRIDGE", "1") || EnvironmentIs("GTK_A11Y", "none") || !HasSessionBus()) return false;
    return AskTheBus();
}

}  // namespace fw::fltk
