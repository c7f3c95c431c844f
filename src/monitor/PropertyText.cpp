/*
 * Reads a control's property as text under the name the monitor uses for it. Each property family
 * is tried against the control's kind with dynamic_cast, and a kind that lacks the property falls
 * through to an empty string. NameOf and FlagText produce the monitor's display forms, and
 * PropertyText reuses FlagText for its flags.
 */
#include "monitor/PropertyText.h"

#include "vcl/vcl.h"

namespace monitor {
namespace {

// Walks rows in the outer loop and columns in the inner loop, and ends each cell with a NUL byte.
// A 2×2 grid "a","b","c","d" gives "a\0b\0c\0d\0". The terminators keep cell boundaries apart, so
// cells "ab","" and "a","b" compare as different.
std::string CellsOf(const TStringGrid& grid) {
    std::string cells;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            cells += grid.Cells(col, row);
            cells += '\0';
        }
    }
    return cells;
}

// The kinds are tried in this order; a control of none of them yields an empty caption.
std::string CaptionOf(const TControl& control) {
    if (const auto* button = dynamic_cast<const TBitBtn*>(&control)) {
        return button->Caption();
    }
    if (const auto* label = dynamic_cast<const TStaticText*>(&control)) {
        return label->Caption();
    }
    if (const auto* group = dynamic_cast<const TGroupBox*>(&control)) {
        return group->Caption();
    }
    if (const auto* radio = dynamic_cast<const TRadioGroup*>(&control)) {
        return radio->Caption();
    }
    return {};
}

std::string TextOf(const TControl& control) {
    if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
        return memo->Text();
    }
    if (const auto* edit = dynamic_cast<const TEdit*>(&control)) {
        return edit->Text();
    }
    return {};
}

} // namespace

// A blank Name falls back to the class name with one leading T removed, so "TForm1" becomes
// "Form1"; a class name without a leading T is kept as it is.
QString NameOf(const TControl& control) {
    if (!control.Name().empty()) {
        return QString::fromStdString(control.Name());
    }
    const QString type = QString::fromStdString(control.ClassName());
    return type.startsWith(QLatin1Char('T')) ? type.mid(1) : type;
}

QString FlagText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

std::string PropertyText(const TControl& control, const QString& property) {
    // Enabled and Visible share one branch, and FlagText's QString is turned back into
    // std::string.
    if (property == QLatin1String("Enabled") || property == QLatin1String("Visible")) {
        const bool on =
            property == QLatin1String("Enabled") ? control.Enabled() : control.Visible();
        return FlagText(on).toStdString();
    }
    if (property == QLatin1String("Caption")) {
        return CaptionOf(control);
    }
    if (property == QLatin1String("Text")) {
        return TextOf(control);
    }
    // Position and ItemIndex are read only when the kind matches; otherwise the checks below run
    // and end in an empty string.
    if (const auto* updown = dynamic_cast<const TUpDown*>(&control);
        updown != nullptr && property == QLatin1String("Position")) {
        return std::to_string(updown->Position());
    }
    if (const auto* radio = dynamic_cast<const TRadioGroup*>(&control);
        radio != nullptr && property == QLatin1String("ItemIndex")) {
        return std::to_string(radio->ItemIndex());
    }
    if (const auto* grid = dynamic_cast<const TStringGrid*>(&control);
        grid != nullptr && property == QLatin1String("Cells")) {
        return CellsOf(*grid);
    }
    if (const auto* bar = dynamic_cast<const TStatusBar*>(&control);
        bar != nullptr && property.startsWith(QLatin1String("Panels["))) {
        // "Panels[7].Text"
        const int index = property.mid(7, property.indexOf(QLatin1Char(']')) - 7).toInt();
        // For "Panels[7].Text", mid(7, indexOf(']') - 7) takes "7". A non-numeric index parses as
        // 0, and an index outside 0..PanelCount()-1 yields an empty string instead of reading a
        // panel.
        return index >= 0 && index < bar->PanelCount() ? bar->Panels(index).Text() : std::string();
    }
    return {};
}

} // namespace monitor
