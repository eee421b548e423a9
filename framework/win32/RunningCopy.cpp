#include "framework/win32/RunningCopy.h"

#include "framework/win32/WindowsApi.h"

#include "framework/win32/FormPeer.h"

namespace fw::win32 {

namespace {

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

BOOL CALLBACK FindMainWindow(HWND window, LPARAM found) {
    if (!FormPeer::IsFormWindow(window) || GetWindow(window, GW_OWNER) || ProcessOf(window) == GetCurrentProcessId())
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

void ActivateRunningCopy() {
    HWND main = nullptr;
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&main));
    if (!main) return;
    // This copy has the foreground (the user has just answered its box), so
    // it may hand it on.
    AllowSetForegroundWindow(ProcessOf(main));
    if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
    SetForegroundWindow(GetLastActivePopup(main));
}

}  // namespace fw::win32
