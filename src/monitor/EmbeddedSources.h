// The form units' own source text, compiled into the program from the very
// files it is built from, so that what the monitor shows cannot differ from
// what runs.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace monitor {

// The embedded units by file name ("quendrel.cpp").
QStringList EmbeddedUnits();

// The source of the unit a recorded path names (a compiler's path such as
// "/home/x/src/quendrel.cpp", matched by its file name); an empty string if
// no embedded unit has that name.
QString UnitSource(std::string_view recordedPath);

// The embedded unit that defines `method` ("TForm1::BitBtn3Click"); empty
// if none does.
QString UnitDefining(const QString& method);

// The file name part of a recorded path: "quendrel.cpp".
QString UnitName(std::string_view recordedPath);

} // namespace monitor
