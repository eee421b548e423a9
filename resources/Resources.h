#pragma once
// Data compiled into the program from the files of this folder.
#include <memory>
#include <vector>

#include "framework/base/Picture.h"

namespace resources {

// The main window's description (Unit1.layout).
extern const char* const Unit1Description;
// The About box's description (Aboutman.layout).
extern const char* const AboutmanDescription;

// The About box's background: old paper, hills and a castle; 300 x 200 in
// at most 256 colours.
std::shared_ptr<const fw::Picture> AboutBackground();
// The About box's emblem, 32 x 32.
std::shared_ptr<const fw::Picture> AboutEmblem();
// The application icon, 32 x 32 and 48 x 48 in that order, for the windows'
// title bars and the task bar.
const std::vector<std::shared_ptr<const fw::Picture>>& ApplicationIcons();

}  // namespace resources
