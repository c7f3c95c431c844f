#include "app/ProgramStart.h"

#include "app/CommandLine.h"
#include "app/GermanToolkitTexts.h"
#include "app/ProgramIcon.h"
#include "app/ProgramIdentity.h"
#include "vcl/TApplication.h"
#include "vcl/detail/EventTrace.h"

#include <QApplication>

namespace app {

void Start(int& argc, char** argv) {
    CheckCommandLine(argc, argv);
    // The event record's logging category, as the README tells to switch it on.
    vcl::SetEventsLogName("quendrel.events");
    // Fixed, not taken from argv[0], so that the window's class always
    // matches the desktop file, however the program was started.
    QCoreApplication::setApplicationName(QString::fromUtf8(program::Name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(program::Version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(program::Name));
    Application->Initialize(argc, argv);
    LoadGermanToolkitTexts();
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace app
