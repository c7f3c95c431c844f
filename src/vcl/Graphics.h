// Colours and fonts as the layout names them. Font heights are pixels at 96
// dpi; the family names are the layout's and are resolved to fonts this
// machine has when the font reaches a widget.
#pragma once

#include <string>

enum TColor {
    clDefault,
    clBtnFace,
    clWindow,
    clWindowText,
    clMaroon,
    clGreen,
    clRed,
    clBlack,
    clWhite,
    clNavy,
    clGray,
    clSilver,
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};
