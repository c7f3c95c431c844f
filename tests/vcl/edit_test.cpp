/*
 * Tests a TEdit on the fixture's form, created disabled through the property setter. Texts of any
 * length, and every byte but CR and LF, must come back unchanged. A disabled edit must draw its
 * text in the font colour on a clBtnFace background, checked both in the palette and in a grab of
 * the widget, and it must ignore clicks and typing.
 */
#include "form_fixture.h"
#include "vcl/TEdit.h"
#include "vcl/detail/FontsAndColours.h"

#include <QLineEdit>
#include <algorithm>

namespace {

class EditTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        edit = form->Create<TEdit>(form.get(), "Edit1");
        edit->SetBounds(8, 8, 65, 24);
        edit->SetProperty("Enabled", "false");
    }
    TEdit* edit = nullptr;
};

TEST_F(EditTest, TextsComeBackUnchangedWhateverTheirLength) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            bytes += static_cast<char>(byte);
        }
    }
    // The cases are one character, two characters, all 254 bytes, and a text of 100000 characters.
    for (const std::string& text :
         {std::string("?"), std::string("25"), bytes, std::string(100000, '7')}) {
        edit->SetText(text);
        EXPECT_EQ(edit->Text(), text) << text.size();
    }
}

// A display field: the text as clear as in a field that takes typing, on the
// face colour of a read-only field instead of that field's white.
TEST_F(EditTest, ADisabledEditKeepsItsTextReadableOnAReadOnlyFace) {
    for (TColor color : {clWindowText, clRed}) {
        edit->SetFont(TFont{"Courier New", 13, true, false, color});
        const QPalette palette = edit->Handle()->palette();
        EXPECT_FALSE(edit->Handle()->isEnabled());
        // The disabled text colour must equal the active one, both for the default text colour and
        // for red.
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
                  palette.color(QPalette::Active, QPalette::Text));
        const QColor face = palette.color(QPalette::Disabled, QPalette::Base);
        EXPECT_EQ(face, vcl::ToQColor(clBtnFace));
        EXPECT_NE(face, palette.color(QPalette::Active, QPalette::Base));
    }
    EXPECT_EQ(edit->Handle()->palette().color(QPalette::Disabled, QPalette::Text),
              QColor(0xFF, 0, 0));
    // What is drawn: the field's face is not white, and its text stands out.
    ShowForm();
    edit->SetFont(TFont{"Courier New", 21, true, false, clWindowText});
    edit->SetText("W");
    const QImage picture = edit->Handle()->grab().toImage();
    // Sampled near the right edge at half height, away from the single letter.
    const QColor inside = picture.pixelColor(picture.width() - 4, picture.height() / 2);
    EXPECT_EQ(inside, vcl::ToQColor(clBtnFace));
    int darkest = 255;
    // Scans the left half inside a 3-pixel margin. A gray level under 80 anywhere there means the
    // letter is drawn dark.
    for (int y = 3; y < picture.height() - 3; ++y) {
        for (int x = 3; x < picture.width() / 2; ++x) {
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        }
    }
    EXPECT_LT(darkest, 80) << "the text is drawn dark, not greyed out";
}

TEST_F(EditTest, TheUserCannotTypeIntoADisabledEdit) {
    ShowForm();
    edit->SetText("B");
    QTest::mouseClick(edit->Handle(), Qt::LeftButton);
    QTest::keyClicks(edit->Handle(), "xyz");
    EXPECT_EQ(edit->Text(), "B");
}

} // namespace
