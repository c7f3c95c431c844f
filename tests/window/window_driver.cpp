/*
 * Drives Form1's Qt widgets with QTest mouse and key events and reads back what the components
 * hold and what the widgets show. Input functions reach widgets through each component's Handle(),
 * often via As to find the right child widget. ChildrenInReadingOrder sorts widgets by position,
 * so radio items, status panels and box buttons have stable indices. RunClosingBoxes watches for
 * modal boxes on a timer while an action runs. Observe collects every reading into one map, with
 * widget text turned into window bytes by EncodeCp1252.
 */
#include "window_driver.h"

#include "cp1252.h"
#include "vcl/memo/MemoEditor.h"

#include "common/editor_probes.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace wintest {
namespace {

const char* OnOff(bool value) {
    return value ? "on" : "off";
}

// Widgets of one kind inside a container, top to bottom, then left to right.
template <class W> std::vector<W*> ChildrenInReadingOrder(QWidget* container) {
    // findChildren searches all descendants, not only direct children; the sort then orders them
    // by position mapped into the container.
    std::vector<W*> found;
    for (W* w : container->findChildren<W*>()) {
        found.push_back(w);
    }
    std::sort(found.begin(), found.end(), [container](W* a, W* b) {
        const QPoint pa = a->mapTo(container, QPoint(0, 0));
        const QPoint pb = b->mapTo(container, QPoint(0, 0));
        // Widgets on the same row are ordered left to right; a lower top edge always comes later.
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

// Returns the handle itself when it already is a W, else its first descendant of that kind; a null
// handle gives null.
template <class W> W* As(QWidget* handle) {
    if (auto* w = qobject_cast<W*>(handle)) {
        return w;
    }
    return handle ? handle->findChild<W*>() : nullptr;
}

QPlainTextEdit* EditorOf(TMemo* memo) {
    return As<QPlainTextEdit>(memo->Handle());
}

// A click into the memo's text area, as a person does before typing.
QPlainTextEdit* FocusMemo(TMemo* memo) {
    QPlainTextEdit* editor = EditorOf(memo);
    if (editor == nullptr) {
        return nullptr;
    }
    // A click at (4,4) in the viewport gives the editor the focus; callers then move the cursor or
    // select before typing.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    return editor;
}

// Sends one key event per character, carrying the text with Qt::Key_unknown, so the editor inserts
// exactly that text. A surrogate pair goes out as one event, so a character outside the Basic
// Multilingual Plane arrives whole. A '\n' is sent as the Return key, which Memo1 then holds as
// "\r\n".
void TypeCodePoints(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            QTest::keyClick(target, Qt::Key_Return);
            continue;
        }
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            length = 2;
        }
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // Together with the loop's ++i, this skips the low surrogate that was already sent.
        i += length - 1;
    }
}

std::string Decimal(long value) {
    return std::to_string(value);
}

} // namespace

void Settle() {
    // Two rounds, so events posted while the first round was handled are delivered too.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

QWidget* FormWidget() {
    return Form1->ClientWidget();
}

void Click(TControl* control) {
    QWidget* w = control->Handle();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// For a widget 40 pixels high, btNext aims at y = 10 and btPrev at y = 30, both at half the width.
void ClickArrow(TUDBtnType arrow) {
    QWidget* handle = Form1->UpDown1->Handle();
    // The upper half steps up, the lower half down; the click lands on
    // whatever arrow widget lies there.
    QPoint at(handle->width() / 2,
              arrow == btNext ? handle->height() / 4 : handle->height() * 3 / 4);
    // If a child arrow widget lies under that point, the click goes to it in its own coordinates;
    // otherwise it goes to the spin control itself.
    QWidget* target = handle->childAt(at);
    if (target != nullptr) {
        at = target->mapFrom(handle, at);
    } else {
        target = handle;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

// Clicks the style's indicator rectangle rather than the centre, so the click lands on the round
// button, where a click always selects the item.
void ClickRadioItem(int item) {
    const auto radios = ChildrenInReadingOrder<QRadioButton>(Form1->RadioGroup1->Handle());
    // On failure, ASSERT_LT returns from this void function, so no out-of-range radio is used.
    ASSERT_LT(static_cast<std::size_t>(item), radios.size());
    QRadioButton* radio = radios[static_cast<std::size_t>(item)];
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect indicator =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, indicator.center());
}

void PressAlt(Qt::Key letter) {
    // Without a focused widget, the key goes to the form's top-level window.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = Form1->Handle()->window();
    }
    QTest::keyClick(target, letter, Qt::AltModifier);
}

void TypeAtEnd(TMemo* memo, const QString& text) {
    QPlainTextEdit* editor = FocusMemo(memo);
    ASSERT_NE(editor, nullptr);
    // Ctrl+End moves the cursor to the end of the whole text, not just the current line.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    TypeCodePoints(editor, text);
}

void TypeReplacingAll(TMemo* memo, const QString& text) {
    QPlainTextEdit* editor = FocusMemo(memo);
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects all, and the first typed character replaces the selection. Empty text types
    // nothing, so Delete is what clears the selection in that case.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    TypeCodePoints(editor, text);
}

void PasteReplacingAll(TMemo* memo, const QString& text) {
    // The clipboard is filled first, so Ctrl+V pastes this text over the selected content.
    QGuiApplication::clipboard()->setText(text);
    QPlainTextEdit* editor = FocusMemo(memo);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
}

// For example: "title 'T', text 'X', buttons ['OK'], no icon".
std::string SeenBox::Describe() const {
    std::string out = "title '" + title + "', text '" + text + "', buttons [";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        out += (i ? ", '" : "'") + buttons[i] + "'";
    }
    out += hasIcon ? "], with icon" : "], no icon";
    return out;
}

// The timer fires only while an event loop runs, in practice the modal box's own loop that the
// action opens. Each tick then checks for a visible modal widget.
std::vector<SeenBox> RunClosingBoxes(const std::function<void()>& action) {
    std::vector<SeenBox> seen;
    std::set<QWidget*> noted;
    int polls = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        // insert(...).second is true only the first time this widget is seen, so each box is
        // recorded once even if it survives several ticks.
        if (noted.insert(modal).second) {
            SeenBox box;
            box.title = EncodeCp1252(modal->windowTitle());
            if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                box.text = EncodeCp1252(message->text());
                box.hasIcon = message->icon() != QMessageBox::NoIcon;
            } else if (auto* label = modal->findChild<QLabel*>()) {
                box.text = EncodeCp1252(label->text());
            }
            for (QAbstractButton* button : ChildrenInReadingOrder<QAbstractButton>(modal)) {
                if (button->isVisibleTo(modal)) {
                    // The '&' that marks a mnemonic is removed, so a box button is recorded as it
                    // reads on screen.
                    box.buttons.push_back(EncodeCp1252(button->text().remove(u'&')));
                }
            }
            seen.push_back(box);
        }
        // Close it as a person would; should its button not do so, close it
        // outright rather than hang the test.
        for (QAbstractButton* button : ChildrenInReadingOrder<QAbstractButton>(modal)) {
            if (button->isVisibleTo(modal)) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
        // polls counts every tick that found a visible modal, across all boxes. After more than
        // 100 such ticks, a box that is still active is closed directly.
        if (++polls > 100 && QApplication::activeModalWidget() == modal) {
            modal->close();
        }
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

std::string MemoShown(TMemo* memo) {
    QPlainTextEdit* editor = EditorOf(memo);
    if (editor == nullptr) {
        // Marker strings like this one cannot match any expected value, so a missing widget shows
        // up in the failure message.
        return "<no editor>";
    }
    // The raw text: the plain-text view would turn no-break spaces into blanks.
    QTextDocument* document = editor->document();
    const auto* memoEditor = dynamic_cast<const vcl::MemoEditor*>(editor);
    // Without the block mode, the raw document text is used; it keeps no-break spaces as they are.
    if (memoEditor == nullptr || !memoEditor->HoldsLineBlocks()) {
        return EncodeCp1252(document->toRawText());
    }
    // A long generated text may be shown in blocks that end where display
    // lines end. Read here line by line: every block but the last must fill
    // its lines, each as long as the first, or the blocks would show.
    const std::vector<QString> lines = DisplayLines(editor);
    QString shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last line may be short; any earlier line of a different length than the first yields
        // the marker instead of the text.
        if (i + 1 < lines.size() && lines[i].size() != lines.front().size()) {
            return "<a block break shows as a short line>";
        }
        shown += lines[i];
    }
    return EncodeCp1252(shown);
}

std::string EditShown(TEdit* edit) {
    auto* line = As<QLineEdit>(edit->Handle());
    return line ? EncodeCp1252(line->text()) : "<no line edit>";
}

std::string ButtonShown(TBitBtn* button) {
    auto* b = As<QAbstractButton>(button->Handle());
    return b ? EncodeCp1252(b->text()) : "<no button>";
}

std::string PanelShown(int index) {
    // The panels are read as the status bar's labels in reading order, so index 7 is the eighth
    // label.
    const auto labels = ChildrenInReadingOrder<QLabel>(Form1->StatusBar1->Handle());
    if (index < 0 || static_cast<std::size_t>(index) >= labels.size()) {
        return "<no panel>";
    }
    return EncodeCp1252(labels[static_cast<std::size_t>(index)]->text());
}

std::string GridShown(int col, int row) {
    auto* view = As<QTableView>(Form1->StringGrid1->Handle());
    if (view == nullptr || view->model() == nullptr) {
        return "<no table>";
    }
    const QAbstractItemModel* model = view->model();
    // A fixed row shown as the header above the columns is read from there.
    const int headerRows = view->horizontalHeader()->isVisible() ? 1 : 0;
    if (row < headerRows) {
        return col < model->columnCount()
                   ? EncodeCp1252(model->headerData(col, Qt::Horizontal).toString())
                   : "<no cell>";
    }
    row -= headerRows;
    if (row >= model->rowCount() || col >= model->columnCount()) {
        return "<no cell>";
    }
    return EncodeCp1252(model->index(row, col).data(Qt::DisplayRole).toString());
}

// Records each component property next to the matching widget reading, so a test can require both
// to agree.
Observation Observe() {
    Observation o;
    const std::pair<const char*, TMemo*> memos[] = {
        {"Memo1", Form1->Memo1}, {"Memo2", Form1->Memo2}, {"Memo3", Form1->Memo3}};
    for (const auto& [name, memo] : memos) {
        o[std::string(name) + ".Text"] = memo->Text();
        o[std::string(name) + ".shown"] = MemoShown(memo);
    }
    const std::pair<const char*, TEdit*> edits[] = {{"Edit1", Form1->Edit1},
                                                    {"Edit2", Form1->Edit2},
                                                    {"Edit3", Form1->Edit3},
                                                    {"Edit4", Form1->Edit4}};
    for (const auto& [name, edit] : edits) {
        o[std::string(name) + ".Text"] = edit->Text();
        o[std::string(name) + ".shown"] = EditShown(edit);
    }
    const std::pair<const char*, TBitBtn*> buttons[] = {
        {"BitBtn1", Form1->BitBtn1}, {"BitBtn2", Form1->BitBtn2}, {"BitBtn3", Form1->BitBtn3},
        {"BitBtn4", Form1->BitBtn4}, {"BitBtn6", Form1->BitBtn6}, {"BitBtn7", Form1->BitBtn7}};
    for (const auto& [name, button] : buttons) {
        const std::string n(name);
        o[n + ".Caption"] = button->Caption();
        o[n + ".Enabled"] = OnOff(button->Enabled());
        o[n + ".Visible"] = OnOff(button->Visible());
        o[n + ".shown caption"] = ButtonShown(button);
        // The "shown" states are read from the widget, while Enabled and Visible come from the
        // component.
        o[n + ".shown enabled"] = OnOff(button->Handle()->isEnabled());
        o[n + ".shown visible"] = OnOff(button->Handle()->isVisible());
    }
    o["UpDown1.Position"] = Decimal(Form1->UpDown1->Position());
    o["RadioGroup1.ItemIndex"] = Decimal(Form1->RadioGroup1->ItemIndex());
    const auto radios = ChildrenInReadingOrder<QRadioButton>(Form1->RadioGroup1->Handle());
    std::string checked = "none";
    // Leaves "none" when no radio is checked; if several are checked, the last one in reading
    // order wins.
    for (std::size_t i = 0; i < radios.size(); ++i) {
        if (radios[i]->isChecked()) {
            checked = Decimal(static_cast<long>(i));
        }
    }
    o["RadioGroup1.shown checked"] = checked;
    // Reads rows 0 to 26 of columns 0 and 1, the grid that the stories check.
    for (int row = 0; row < 27; ++row) {
        for (int col = 0; col < 2; ++col) {
            const std::string cell = "Grid(" + Decimal(col) + "," + Decimal(row) + ")";
            o[cell + ".Cells"] = Form1->StringGrid1->Cells(col, row);
            o[cell + ".shown"] = GridShown(col, row);
        }
    }
    for (int i = 0; i < 9; ++i) {
        o["Panel" + Decimal(i) + ".Text"] = Form1->StatusBar1->Panels(i).Text();
        o["Panel" + Decimal(i) + ".shown"] = PanelShown(i);
    }
    o["InputText"] = InputText;
    o["OutputText"] = OutputText;
    o["CleanText"] = CleanText;
    o["InputLength"] = Decimal(InputLength);
    o["CleanLength"] = Decimal(CleanLength);
    return o;
}

} // namespace wintest
