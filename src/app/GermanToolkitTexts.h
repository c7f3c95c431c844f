// The program speaks German, so Qt's own texts (a memo's context menu, the
// buttons of standard dialogs, the command-line help) do too, whatever the
// user's locale.
#pragma once

namespace app {

// Installs Qt's German translation: the one in the program's resources
// (:/i18n) where the build put it there, else the one in Qt's translations
// folder. Returns false, and leaves Qt's English texts, when neither is there.
bool LoadGermanToolkitTexts();

} // namespace app
