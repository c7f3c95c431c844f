// A model of the window's behaviour, written from what each click should do
// to the displays, the buttons and the stored texts. The tests drive the real
// window and this model side by side and compare everything they show.
#pragma once

#include "window_driver.h"

#include <array>
#include <cstdint>
#include <string>

namespace wintest {

// The model's grouping: a blank after every five letters, none at the end.
std::string InFives(const std::string& text);

class WindowModel {
public:
    // The window as it starts, with Memo1 holding its sample text.
    explicit WindowModel(std::string memo1Sample);

    void ArrowClicked(bool up);
    void RadioItemClicked(int item);
    // A click on BitBtn2, 3, 4, 6 or 7, enabled or not.
    void ButtonClicked(int number);
    // Text typed by the user into Memo1, 2 or 3, as window text.
    void Typed(int memo, const std::string& text, bool replacingAll);

    // What the window should show now, keyed as Observe() keys it; "Warning"
    // describes the boxes the last action should have opened.
    Observation Expected() const;

    static SeenBox EmptyInputWarning();

private:
    struct Button {
        bool enabled = true;
        std::string caption;
        bool visible = true;
    };
    Button& button(int number);
    const Button& button(int number) const;
    bool Usable(int number) const;
    void FillColumn();
    void Clean();
    void Shift();
    void ToggleGroups(int buttonNumber, int memo, const std::string& text);
    void Reset();

    std::array<std::string, 4> memo_; // 1..3
    std::array<std::string, 5> edit_; // 1..4
    std::array<Button, 8> buttons_;   // 1..7, 5 unused
    std::array<std::array<std::string, 27>, 2> grid_;
    std::array<std::string, 9> panels_;
    int position_ = 66;
    int direction_ = 0; // 0 Encrypt, 1 Decrypt
    std::string inputText_, outputText_, cleanText_;
    std::int32_t inputLength_ = 0, cleanLength_ = 0;
    bool warned_ = false;
};

} // namespace wintest
