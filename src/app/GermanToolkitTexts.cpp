#include "app/GermanToolkitTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool LoadGermanToolkitTexts() {
    // Lives as long as the application object, which owns it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A build that carries the texts in its resources (the Windows program,
    // where no Qt is installed) uses those; otherwise the installed Qt's.
    const QString name = QStringLiteral("qtbase_de");
    if (!translator->load(name, QStringLiteral(":/i18n")) &&
        !translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace app
