#pragma once
// The font families the windows draw Japanese with: the IPA faces where
// fontconfig has them, else the face fontconfig finds best for Japanese, of
// the same pitch, so that no label shows empty boxes on a machine with
// another Japanese face.
#include <string>

namespace fw::fltk {

// wanted when it is installed; else fontconfig's best face for Japanese
// text, fixed-pitch when asked for, that has Latin letters and digits too
// (else the best without them).
std::string JapaneseFamily(const std::string& wanted, bool fixedPitch);

}  // namespace fw::fltk
