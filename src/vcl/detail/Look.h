// Internal helpers of the component layer: the layout's fonts and colours as
// Qt sees them, and the parsing of property values given as text.
#pragma once

#include "vcl/Graphics.h"

#include <QAccessible>
#include <QColor>
#include <QFont>

class QAbstractScrollArea;
#include <string>
#include <string_view>

namespace vcl {

// The font for a widget: the family resolved to one this machine has, the
// height in pixels.
QFont ToQFont(const TFont& font);
// A colour; clDefault gives an invalid QColor (meaning: inherit).
QColor ToQColor(TColor color);

// Property values from the layout. Each throws std::invalid_argument naming
// the property and the value it could not read.
bool ParseBool(std::string_view name, std::string_view value);
int ParseInt(std::string_view name, std::string_view value);
[[noreturn]] void UnknownProperty(std::string_view kind, std::string_view name);
[[noreturn]] void BadValue(std::string_view name, std::string_view value);

// Sets the scroll bars of a scrolling control from a layout value
// ("ssNone", "ssVertical", "ssHorizontal", "ssBoth"); always shown or never.
void SetScrollBars(QAbstractScrollArea* area, std::string_view name, std::string_view value);

// Installs a factory of accessible interfaces for screen readers, once,
// however many controls of a kind ask for it.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace vcl
