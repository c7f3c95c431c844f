// Drives the real window as a person would, with mouse clicks and key
// presses on its Qt widgets, and reads back what the window shows.
#pragma once

#include "quendrel.h"

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wintest {

// Lets the event loop catch up, as it would between two user actions: the
// window repaints and pending displays are written.
void Settle();

void Click(TControl* control);
void ClickArrow(TUDBtnType arrow); // on UpDown1
void ClickRadioItem(int item);     // on RadioGroup1
void PressAlt(Qt::Key letter);     // an accelerator, sent to the window

// Typing into a memo: a click into it first, then the cursor to the end (or
// everything selected, to replace it), then one key press per character; a
// '\n' is the Return key.
void TypeAtEnd(TMemo* memo, const QString& text);
void TypeReplacingAll(TMemo* memo, const QString& text);
// Selects everything and pastes the text from the clipboard.
void PasteReplacingAll(TMemo* memo, const QString& text);

// A modal box seen while an action ran, as the user saw it.
struct SeenBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    bool hasIcon = false;
    std::string Describe() const;
};

// Runs an action; any modal box that opens meanwhile is noted and closed by
// clicking its first button.
std::vector<SeenBox> RunClosingBoxes(const std::function<void()>& action);

// What the window shows and holds, by name: "Memo2.shown" (the widget) and
// "Memo2.Text" (the component), "BitBtn4.Enabled", "Panel7.shown",
// "Grid(1,3).Cells", "CleanLength", ... Booleans read "on"/"off".
using Observation = std::map<std::string, std::string>;
Observation Observe();

// The widget-side displays.
std::string MemoShown(TMemo* memo);
std::string EditShown(TEdit* edit);
std::string ButtonShown(TBitBtn* button);
std::string PanelShown(int index);
std::string GridShown(int col, int row);
QWidget* FormWidget();

} // namespace wintest
