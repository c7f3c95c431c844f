/*
 * Turns the layout's fonts, colours and property text into what Qt uses, throwing
 * std::invalid_argument with the property and value when a text cannot be used. A few font names
 * map to installed fallback families. Colours named for system roles are read from the application
 * palette when converted. It also sets scroll bar policies and gives Qt accessibility factories at
 * most once each.
 */
#include "vcl/detail/Look.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include <QAbstractScrollArea>

namespace vcl {

QFont ToQFont(const TFont& font) {
    QFont result;
    // The layout names the fonts of the machine it was drawn on; these are
    // the metric-compatible or nearest families the install script brings.
    if (font.Name == "MS Sans Serif" || font.Name == "Arial" || font.Name == "Tahoma") {
        result.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        result.setStyleHint(QFont::SansSerif);
    } else if (font.Name == "Times New Roman") {
        result.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        result.setStyleHint(QFont::Serif);
    } else if (font.Name == "Courier New") {
        result.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        result.setStyleHint(QFont::TypeWriter);
    } else {
        result.setFamily(QString::fromStdString(font.Name));
    }
    // A height of 0 or below gets 11 pixels.
    result.setPixelSize(font.Height > 0 ? font.Height : 11);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QColor ToQColor(TColor color) {
    // Role colours come from the palette's Active group at call time. A colour converted earlier
    // keeps its value if the palette changes later.
    const QPalette palette = QApplication::palette();
    switch (color) {
    case clDefault:
        return {};
    case clBtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case clWindow:
        return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case clMaroon:
        return QColor(0x80, 0x00, 0x00);
    case clGreen:
        return QColor(0x00, 0x80, 0x00);
    case clRed:
        return QColor(0xFF, 0x00, 0x00);
    }
    // Any colour not listed above comes back invalid, just as clDefault does.
    return {};
}

bool ParseBool(std::string_view name, std::string_view value) {
    if (value == "true" || value == "True") {
        return true;
    }
    if (value == "false" || value == "False") {
        return false;
    }
    // BadValue always throws, so no value is returned past this point.
    BadValue(name, value);
}

int ParseInt(std::string_view name, std::string_view value) {
    int result = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, result);
    // from_chars accepts no leading spaces or '+'. Leftover text such as "12px" fails ptr != end,
    // and values outside int fail ec.
    if (ec != std::errc{} || ptr != end || value.empty()) {
        BadValue(name, value);
    }
    return result;
}

void UnknownProperty(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(std::string(kind) + " has no property '" + std::string(name) + "'");
}

void BadValue(std::string_view name, std::string_view value) {
    throw std::invalid_argument("property '" + std::string(name) + "' cannot take the value '" +
                                std::string(value) + "'");
}

void SetScrollBars(QAbstractScrollArea* area, std::string_view name, std::string_view value) {
    // Only always on or always off, never as needed.
    auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    bool vertical = false;
    bool horizontal = false;
    if (value == "ssVertical") {
        vertical = true;
    } else if (value == "ssHorizontal") {
        horizontal = true;
    } else if (value == "ssBoth") {
        vertical = horizontal = true;
    } else if (value != "ssNone") {
        BadValue(name, value);
    }
    area->setVerticalScrollBarPolicy(policy(vertical));
    area->setHorizontalScrollBarPolicy(policy(horizontal));
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    // Remembers every factory already handed to Qt, so a repeated Install does not register the
    // same factory a second time.
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) == installed.end()) {
        installed.push_back(factory);
        QAccessible::installFactory(factory);
    }
}

} // namespace vcl
