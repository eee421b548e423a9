#pragma once
// Functions of system DLLs that the program needs only now and then (the
// common file dialog, the shell, its helpers), or that only newer Windows
// has: the DLL is loaded from the system folder on first use and kept, so
// that a start maps none of them, and a function Windows lacks is null.
#include "framework/win32/WindowsApi.h"

namespace fw::win32 {

// function of library ("comdlg32.dll"), or null when there is none.
FARPROC SystemFunction(const wchar_t* library, const char* function);

// The same, as the function's own type: SystemFunctionAs<decltype(&F)>.
template <typename Function>
Function SystemFunctionAs(const wchar_t* library, const char* function) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(SystemFunction(library, function)));
}

}  // namespace fw::win32
