/*
 * Maps the layout's font and colour values onto Qt's. ToQFont gives three groups of known Windows
 * fonts a list of families: on Windows the Windows family comes first, then Liberation and DejaVu.
 * Any other name passes through as given. ToQColor takes the system colours from the application
 * palette's Active group and gives the fixed colours as RGB values.
 */
#include "vcl/detail/FontsAndColours.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace vcl {

QFont ToQFont(const TFont& font) {
    QFont result;
    // The layout names the fonts of the machine it was drawn on. Windows has
    // them (MS Sans Serif as its TrueType twin, Microsoft Sans Serif); on
    // Linux, and under Wine, which offers the host's fonts, the
    // metric-compatible or nearest families the install script brings stand
    // in for them.
#ifdef Q_OS_WIN
    const QStringList windowsSans = {font.Name == "MS Sans Serif"
                                         ? QStringLiteral("Microsoft Sans Serif")
                                         : QString::fromStdString(font.Name)};
    const QStringList windowsSerif = {QStringLiteral("Times New Roman")};
    const QStringList windowsMono = {QStringLiteral("Courier New")};
#else
    // Off Windows these lists are empty, so only the Liberation and DejaVu fallbacks are listed.
    const QStringList windowsSans, windowsSerif, windowsMono;
#endif
    // MS Sans Serif, Arial and Tahoma share the sans list. On Windows its first entry is the named
    // font itself, except that MS Sans Serif becomes Microsoft Sans Serif.
    if (font.Name == "MS Sans Serif" || font.Name == "Arial" || font.Name == "Tahoma") {
        result.setFamilies(windowsSans + QStringList{QStringLiteral("Liberation Sans"),
                                                     QStringLiteral("DejaVu Sans")});
        // The style hint lets Qt fall back to a generic family of the right kind when none of the
        // listed families is installed.
        result.setStyleHint(QFont::SansSerif);
    } else if (font.Name == "Times New Roman") {
        result.setFamilies(windowsSerif + QStringList{QStringLiteral("Liberation Serif"),
                                                      QStringLiteral("DejaVu Serif")});
        result.setStyleHint(QFont::Serif);
    } else if (font.Name == "Courier New") {
        result.setFamilies(windowsMono + QStringList{QStringLiteral("Liberation Mono"),
                                                     QStringLiteral("DejaVu Sans Mono")});
        result.setStyleHint(QFont::TypeWriter);
    } else {
        // Other names get no fallback list and no style hint.
        result.setFamily(QString::fromStdString(font.Name));
    }
    // Height is used as a pixel size; zero or a negative height gives 11 px.
    result.setPixelSize(font.Height > 0 ? font.Height : 11);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QColor ToQColor(TColor color) {
    // The palette is read on each call, so later palette changes show in later results.
    const QPalette palette = QApplication::palette();
    switch (color) {
    case clDefault:
        // clDefault gives an invalid QColor, as does any value the switch does not list.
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
    case clBlack:
        return QColor(0x00, 0x00, 0x00);
    case clWhite:
        return QColor(0xFF, 0xFF, 0xFF);
    case clNavy:
        return QColor(0x00, 0x00, 0x80);
    case clGray:
        return QColor(0x80, 0x80, 0x80);
    case clSilver:
        return QColor(0xC0, 0xC0, 0xC0);
    }
    return {};
}

} // namespace vcl
