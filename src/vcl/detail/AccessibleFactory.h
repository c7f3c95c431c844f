// Screen readers see some of our widgets through interfaces of our own; their
// factories are installed here.
#pragma once

#include <QAccessible>

namespace vcl {

// Installs a factory of accessible interfaces, once, however many controls
// of a kind ask for it.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace vcl
