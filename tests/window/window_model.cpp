/*
 * Models the window as plain state: memo, edit, panel and grid texts plus button states, indexed
 * by the numbers the window's controls carry. Each input method first clears the warning flag,
 * then changes that state as the window should. FillColumn rebuilds the grid's second column
 * whenever the key or direction changes. Cleaning must come before shifting, since Shift works on
 * the stored clean text and length. Expected flattens the state into an Observation keyed like the
 * window's own, so a test can compare the two.
 */
#include "window_model.h"

#include "literal_clean.h"

namespace wintest {
namespace {

const std::string Groups = "F\xFCnfer-Gruppen schalten";
const std::string Block = "Blocktext";

std::string Decimal(long value) {
    return std::to_string(value);
}

std::string Letter(int code) {
    return std::string(1, static_cast<char>(code));
}

} // namespace

// A blank goes before every character whose index is a nonzero multiple of five, so "ABCDEFGHIJK"
// becomes "ABCDE FGHIJ K"; an empty text stays empty and no blank ends the result.
std::string InFives(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i % 5 == 0) {
            out += ' ';
        }
        out += text[i];
    }
    return out;
}

WindowModel::WindowModel(std::string memo1Sample) {
    memo_[1] = std::move(memo1Sample);
    // Index 0 is unused; the key starts at position 66 ('B'), so Edit1 shows its letter and Edit2
    // its offset 1.
    edit_ = {"", "B", "1", "?", "?"};
    button(1) = {true,
                 "S&chlie\xDF"
                 "en",
                 true};
    button(2) = {false, "Encrypt", true};
    button(3) = {true, "Bereinigen", true};
    button(4) = {false, Groups, true};
    button(6) = {false, "&Wiederholen", true};
    button(7) = {true, Groups, true};
    // Column 0 lists A to Z in rows 1..26; row 0 holds the header that FillColumn writes.
    for (int row = 1; row <= 26; ++row) {
        grid_[0][static_cast<std::size_t>(row)] = Letter(64 + row);
    }
    FillColumn();
    panels_ = {"Aktueller Key",
               "A",
               "Arbeitsrichtung",
               "Encrypt",
               "L\xE4nge Eingabetext",
               "?",
               "L\xE4nge bereinigter Text",
               "?",
               ""};
}

SeenBox WindowModel::EmptyInputWarning() {
    return {"Achtung", "Die Eingabeseite darf nicht leer sein!", {"OK"}, false};
}

WindowModel::Button& WindowModel::button(int number) {
    return buttons_[static_cast<std::size_t>(number)];
}

const WindowModel::Button& WindowModel::button(int number) const {
    return buttons_[static_cast<std::size_t>(number)];
}

bool WindowModel::Usable(int number) const {
    return button(number).enabled && button(number).visible;
}

// The grid's headers and second column for the current key and direction.
void WindowModel::FillColumn() {
    // The offset runs 1..25 because ArrowClicked keeps position_ in 66..90, so one add or subtract
    // of 26 brings v back into 1..26. With offset 1 in encrypt, row 26 gives 27, wrapped to 1,
    // 'A'; in decrypt, row 1 gives 0, wrapped to 26, 'Z'.
    const int offset = position_ - 65;
    grid_[0][0] = direction_ == 0 ? "Plain" : "Cipher";
    grid_[1][0] = direction_ == 0 ? "Cipher" : "Plain";
    for (int row = 1; row <= 26; ++row) {
        int v = direction_ == 0 ? row + offset : row - offset;
        if (v > 26) {
            v -= 26;
        }
        if (v < 1) {
            v += 26;
        }
        grid_[1][static_cast<std::size_t>(row)] = Letter(64 + v);
    }
}

void WindowModel::ArrowClicked(bool up) {
    warned_ = false;
    const int next = position_ + (up ? 1 : -1);
    // Moves past B or Z are ignored and every display stays as it was, though the warning is still
    // cleared.
    if (next < 66 || next > 90) {
        return;
    }
    position_ = next;
    edit_[1] = Letter(position_);
    edit_[2] = Decimal(position_ - 65);
    panels_[1] = Decimal(position_);
    FillColumn();
}

void WindowModel::RadioItemClicked(int item) {
    warned_ = false;
    // Clicking the item already checked changes nothing.
    if (item == direction_) {
        return;
    }
    direction_ = item;
    memo_[1].clear();
    memo_[2].clear();
    memo_[3].clear();
    edit_[3] = "?";
    edit_[4] = "?";
    FillColumn();
    panels_[1] = Decimal(position_);
    if (direction_ == 0) {
        button(2).caption = "Encrypt";
        panels_[3] = "Encrypt";
    } else {
        button(2).caption = "Decrypt";
        // Only the decrypt branch shows and enables BitBtn3; switching to encrypt leaves its state
        // as it was.
        button(3).visible = true;
        button(3).enabled = true;
        panels_[3] = "Decrypt";
        panels_[7] = "?";
    }
    // Either way the shift must wait for a new clean.
    button(2).enabled = false;
}

void WindowModel::Clean() {
    button(2).enabled = true;
    button(3).enabled = false;
    button(4).enabled = true;
    // The lengths are taken from the raw Memo1 text before cleaning; Shift later uses the
    // cleanText_ and cleanLength_ set here.
    inputText_ = memo_[1];
    inputLength_ = static_cast<std::int32_t>(inputText_.size());
    panels_[5] = Decimal(inputLength_);
    edit_[3] = Decimal(inputLength_);
    const oracle::LiteralRun run = oracle::LiteralClean(inputText_, false);
    cleanText_ = run.text;
    cleanLength_ = run.cleanLength;
    // Passes run only on a non-empty text; the displays then keep what the
    // last pass wrote into them.
    if (!inputText_.empty()) {
        memo_[2] = cleanText_;
        edit_[4] = Decimal(cleanLength_);
        panels_[7] = Decimal(cleanLength_);
    }
    // An empty clean result raises the warning and keeps BitBtn3 enabled so the user can clean
    // again; BitBtn2 stays enabled all the same.
    if (cleanText_.empty()) {
        warned_ = true;
        button(3).enabled = true;
    }
}

void WindowModel::Shift() {
    const int k = position_ - 65;
    button(2).enabled = false;
    button(7).enabled = true;
    button(6).enabled = true;
    outputText_ = cleanText_;
    // Letters stay within 'A'..'Z' (65..90): with k 3, 'Y' (89) becomes 92, wrapped to 66, 'B';
    // decrypting 'B' gives 63, wrapped back to 89.
    for (std::int32_t i = 0; i < cleanLength_; ++i) {
        int v = static_cast<unsigned char>(outputText_[static_cast<std::size_t>(i)]);
        v = direction_ == 0 ? v + k : v - k;
        if (v > 90) {
            v -= 26;
        }
        if (v < 65) {
            v += 26;
        }
        outputText_[static_cast<std::size_t>(i)] = static_cast<char>(v);
    }
    memo_[3] = outputText_;
}

void WindowModel::ToggleGroups(int buttonNumber, int memo, const std::string& text) {
    Button& b = button(buttonNumber);
    // The caption tracks the memo's form: Groups means the memo shows the plain text, so a click
    // shows groups of five and offers Block. The text comes from the stored string, not from what
    // the memo holds.
    if (b.caption == Groups) {
        b.caption = Block;
        memo_[static_cast<std::size_t>(memo)] = InFives(text);
    } else {
        b.caption = Groups;
        memo_[static_cast<std::size_t>(memo)] = text;
    }
}

void WindowModel::Reset() {
    button(4).caption = Groups;
    button(7).caption = Groups;
    memo_[1].clear();
    memo_[2].clear();
    memo_[3].clear();
    edit_[3] = "?";
    edit_[4] = "?";
    // Reset keeps the stored input, clean and output texts; only the displays and captions return
    // to their start.
    button(2).enabled = direction_ == 1;
    button(3).enabled = direction_ == 0;
}

void WindowModel::ButtonClicked(int number) {
    // Cleared before the check, so Warning reports only what this click opened; disabled or hidden
    // buttons, and BitBtn1, change nothing else.
    warned_ = false;
    if (!Usable(number)) {
        return;
    }
    switch (number) {
    case 2:
        Shift();
        break;
    case 3:
        Clean();
        break;
    case 4:
        ToggleGroups(4, 2, cleanText_);
        break;
    case 6:
        Reset();
        break;
    case 7:
        ToggleGroups(7, 3, outputText_);
        break;
    default:
        break;
    }
}

void WindowModel::Typed(int memo, const std::string& text, bool replacingAll) {
    warned_ = false;
    std::string& m = memo_[static_cast<std::size_t>(memo)];
    // Without replacingAll the text is appended to what the memo already holds.
    m = replacingAll ? text : m + text;
}

Observation WindowModel::Expected() const {
    Observation o;
    for (int i = 1; i <= 3; ++i) {
        // Each value fills both the property key and its ".shown" key, since the model keeps no
        // separate on-screen state.
        o["Memo" + Decimal(i) + ".Text"] = memo_[static_cast<std::size_t>(i)];
        o["Memo" + Decimal(i) + ".shown"] = memo_[static_cast<std::size_t>(i)];
    }
    for (int i = 1; i <= 4; ++i) {
        o["Edit" + Decimal(i) + ".Text"] = edit_[static_cast<std::size_t>(i)];
        o["Edit" + Decimal(i) + ".shown"] = edit_[static_cast<std::size_t>(i)];
    }
    for (int number : {1, 2, 3, 4, 6, 7}) {
        const Button& b = button(number);
        const std::string n = "BitBtn" + Decimal(number);
        o[n + ".Caption"] = b.caption;
        o[n + ".shown caption"] = b.caption;
        o[n + ".Enabled"] = o[n + ".shown enabled"] = b.enabled ? "on" : "off";
        o[n + ".Visible"] = o[n + ".shown visible"] = b.visible ? "on" : "off";
    }
    o["UpDown1.Position"] = Decimal(position_);
    o["RadioGroup1.ItemIndex"] = o["RadioGroup1.shown checked"] = Decimal(direction_);
    for (int row = 0; row < 27; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Cells are keyed column first, so "Grid(1,3)" is the second column's third letter
            // row.
            const std::string cell = "Grid(" + Decimal(col) + "," + Decimal(row) + ")";
            o[cell + ".Cells"] = o[cell + ".shown"] =
                grid_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
        }
    }
    for (int i = 0; i < 9; ++i) {
        o["Panel" + Decimal(i) + ".Text"] = o["Panel" + Decimal(i) + ".shown"] =
            panels_[static_cast<std::size_t>(i)];
    }
    o["InputText"] = inputText_;
    o["OutputText"] = outputText_;
    o["CleanText"] = cleanText_;
    o["InputLength"] = Decimal(inputLength_);
    o["CleanLength"] = Decimal(cleanLength_);
    // The box description appears only while warned_ is still set from the last Clean.
    o["Warning"] = warned_ ? EmptyInputWarning().Describe() : "";
    return o;
}

} // namespace wintest
