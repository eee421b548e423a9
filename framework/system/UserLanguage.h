#pragma once
// Start-up: makes Translate speak the user's language (Language.h). Linux
// reads the installed catalogue of the program's domain ("vokta",
// "vokta-roster") through gettext; the Windows programs carry theirs built
// in. With no sound catalogue for it, the texts stay the source's.
namespace fw {

void UseUserLanguage(const char* domain);

}  // namespace fw
