// The program speaks German, so Qt's own texts (a memo's context menu, the
// buttons of standard dialogs, the command-line help) do too, whatever the
// user's locale.
#pragma once

namespace app {

// Installs Qt's German translation from Qt's translations folder. Returns
// false, and leaves Qt's English texts, when it is not installed.
bool LoadGermanToolkitTexts();

} // namespace app
