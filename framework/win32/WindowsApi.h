#pragma once
// <windows.h> without the macros that rename our own members: the W and A
// forms are chosen by name (MessageBoxW, TextOutW) where they are called.
#include <windows.h>

#undef MessageBox
#undef TextOut
