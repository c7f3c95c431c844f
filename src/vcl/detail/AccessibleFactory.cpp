/*
 * Keeps a static list of the factories already installed, so that each distinct factory pointer
 * reaches QAccessible::installFactory only once.
 */
#include "vcl/detail/AccessibleFactory.h"

#include <algorithm>
#include <vector>

namespace vcl {

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) == installed.end()) {
        installed.push_back(factory);
        QAccessible::installFactory(factory);
    }
}

} // namespace vcl
