// The layout's fonts and colours as Qt sees them.
#pragma once

#include "vcl/Graphics.h"

#include <QColor>
#include <QFont>

namespace vcl {

// The font for a widget: the family resolved to one this machine has, the
// height in pixels.
QFont ToQFont(const TFont& font);
// A colour; clDefault gives an invalid QColor (meaning: inherit).
QColor ToQColor(TColor color);

} // namespace vcl
