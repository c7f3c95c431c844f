// The program's icon for its windows, from the one place it is kept on each
// platform: the Qt resources' drawing, or on Windows the .exe's own icon.
#pragma once

#include <QIcon>

namespace app {

QIcon ProgramIcon();

} // namespace app
