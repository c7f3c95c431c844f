#include "form_fixture.h"
#include "vcl/TEdit.h"

#include <QLineEdit>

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
    for (const std::string& text :
         {std::string("?"), std::string("25"), bytes, std::string(100000, '7')}) {
        edit->SetText(text);
        EXPECT_EQ(edit->Text(), text) << text.size();
    }
}

TEST_F(EditTest, ADisabledEditKeepsItsTextReadable) {
    for (TColor color : {clWindowText, clRed}) {
        edit->SetFont(TFont{"Courier New", 13, true, false, color});
        const QPalette palette = edit->Handle()->palette();
        EXPECT_FALSE(edit->Handle()->isEnabled());
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
                  palette.color(QPalette::Active, QPalette::Text));
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base),
                  palette.color(QPalette::Active, QPalette::Base));
    }
    EXPECT_EQ(edit->Handle()->palette().color(QPalette::Disabled, QPalette::Text),
              QColor(0xFF, 0, 0));
}

TEST_F(EditTest, TheUserCannotTypeIntoADisabledEdit) {
    ShowForm();
    edit->SetText("B");
    QTest::mouseClick(edit->Handle(), Qt::LeftButton);
    QTest::keyClicks(edit->Handle(), "xyz");
    EXPECT_EQ(edit->Text(), "B");
}

} // namespace
