/*
 * Looks up the form units compiled into the Qt resources under one prefix. It gives the list of
 * their file names, and each unit's text by the file name of a recorded path, cached on first
 * read. It also finds the unit whose text defines a given method, by searching those cached texts.
 */
#include "monitor/EmbeddedSources.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace monitor {
namespace {

// Where the build puts the units (monitor_embed_units in this folder's
// CMakeLists.txt, called by the form units' own).
const QString kPrefix = QStringLiteral(":/monitor/units/");

} // namespace

QStringList EmbeddedUnits() {
    // Fixed at build time: listed once.
    static const QStringList units = QDir(kPrefix).entryList(QDir::Files, QDir::Name);
    return units;
}

QString UnitName(std::string_view recordedPath) {
    const std::size_t slash = recordedPath.find_last_of("/\\");
    const std::string_view name =
        slash == std::string_view::npos ? recordedPath : recordedPath.substr(slash + 1);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString UnitSource(std::string_view recordedPath) {
    static QHash<QString, QString> loaded;
    const QString name = UnitName(recordedPath);
    // A path ending in a separator leaves an empty name, which yields an empty text without
    // touching the cache.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) {
        return {};
    }
    const auto known = loaded.constFind(name);
    if (known != loaded.constEnd()) {
        return *known;
    }
    QFile file(kPrefix + name);
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(file.readAll());
    }
    // A unit that cannot be opened is cached as an empty text too, so each name is opened at most
    // once.
    loaded.insert(name, text);
    return text;
}

// For "TForm1::BitBtn3Click" it searches each unit's text, in file-name order, for
// "TForm1::BitBtn3Click(" and returns the first unit that holds it.
QString UnitDefining(const QString& method) {
    const QString definition =
        QStringLiteral("::") + method.section(QStringLiteral("::"), -1) + QLatin1Char('(');
    const QString owner = method.section(QStringLiteral("::"), 0, -2);
    for (const QString& unit : EmbeddedUnits()) {
        const QString text = UnitSource(unit.toStdString());
        if (text.contains(owner + definition)) {
            return unit;
        }
    }
    return {};
}

} // namespace monitor
