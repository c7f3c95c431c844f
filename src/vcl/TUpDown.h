// Two arrow buttons on top of each other that step a position between Min and
// Max, without wrapping. OnClick fires only when a click changed the position,
// and Position() already holds the new value. Holding an arrow repeats. The
// control is a tab stop: with the focus on it, Up and Down are clicks on the
// upper and lower arrow. Screen readers see a spin box with the position as
// its value, and its value text (ValueText) as the text they speak.
#pragma once

#include "vcl/TControl.h"

#include <functional>

enum TUDBtnType { btNext, btPrev };

class TUpDown : public TControl {
public:
    TUpDown(TWinControl* parent, std::string name);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int min);
    void SetMax(int max);
    // Held within Min..Max; fires nothing.
    void SetPosition(int position, vcl::source_location where = vcl::source_location::current());

    // One click on an arrow, as the user makes it.
    void Click(TUDBtnType button);

    // The position as a screen reader reads it: its number, or, where the
    // position is a character code, that character.
    std::string ValueText() const;

    std::function<void(TObject* Sender, TUDBtnType Button)> OnClick;

    void SetProperty(std::string_view name, std::string_view value) override;

protected:
    std::vector<std::string_view> EventNames() const override;

private:
    void PositionChanged();
    int min_ = 0, max_ = 100, position_ = 0;
    bool valueAsCharacter_ = false;
};
