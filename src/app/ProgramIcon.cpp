#include "app/ProgramIcon.h"

#include "app/ProgramIdentity.h"

#ifdef Q_OS_WIN
#include <QImage>
#include <QPixmap>
#include <windows.h>
#endif

namespace app {

#ifdef Q_OS_WIN

// The icon Explorer shows for the .exe, at each size it holds: the windows
// take it from there, so that it is carried once, and no image reader for
// .ico files is linked in for it.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {QUENDREL_ICON_SIZES}) {
        const auto handle = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1",
                                                          IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        if (handle != nullptr) {
            icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
            DestroyIcon(handle);
        }
    }
    return icon;
}

#else

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/") + QString::fromUtf8(program::Name) + QStringLiteral(".svg"));
}

#endif

} // namespace app
