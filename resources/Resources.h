#pragma once
// Data compiled into the program from the files of this folder.

namespace resources {

// The main window's description (Unit1.layout).
extern const char* const Unit1Description;

}  // namespace resources
