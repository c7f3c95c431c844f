// Shows one window with every kind of component and saves what the X server
// displays as a PNG, for a person to look at. Fails unless the X server shows
// the window with every component drawn in its place.
// Usage: vcl_gallery OUTPUT.png
#include "vcl/vcl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

// AddressSanitizer reads this hook for its default options; here it turns leak detection off for
// this program.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

// Builds a window with every component kind, its fonts and colours, texts and a filled grid, then
// sets the tab order once everything exists.
void Fill(TForm& form) {
    form.SetCaption("Galerie der Komponenten \xE4\xF6\xFC\xDF");
    form.SetBounds(40, 40, 640, 300);
    form.SetFont(TFont{"MS Sans Serif", 11, false, false, clWindowText});

    auto* panel = form.Create<TPanel>(&form, "Panel1");
    panel->SetBounds(8, 8, 624, 265);

    auto* title = form.Create<TStaticText>(panel, "StaticText1");
    title->SetBounds(16, 8, 383, 28);
    title->SetFont(TFont{"Times New Roman", 21, true, true, clMaroon});
    title->SetCaption("Event-Handler am Beispiel C\xC4SAR-Chiffre");
    auto* green = form.Create<TStaticText>(panel, "StaticText2");
    green->SetBounds(420, 14, 90, 20);
    green->SetFont(TFont{"Times New Roman", 13, true, true, clGreen});
    green->SetCaption("Begonnen:");
    auto* red = form.Create<TStaticText>(panel, "StaticText3");
    red->SetBounds(510, 14, 100, 20);
    red->SetFont(TFont{"Times New Roman", 13, true, true, clRed});
    red->SetCaption("15.04.2026");

    auto* group = form.Create<TGroupBox>(panel, "GroupBox1");
    group->SetBounds(8, 44, 300, 213);
    group->SetCaption("Eingabe-Parameter");

    auto* label = form.Create<TStaticText>(group, "StaticText4");
    label->SetBounds(8, 22, 93, 17);
    label->SetCaption("L\xE4nge Eingabetext");
    auto* edit = form.Create<TEdit>(group, "Edit1");
    edit->SetBounds(110, 16, 25, 31);
    edit->SetFont(TFont{"Courier New", 21, true, false, clWindowText});
    edit->SetText("B");
    edit->SetEnabled(false);
    auto* updown = form.Create<TUpDown>(group, "UpDown1");
    updown->SetBounds(134, 16, 17, 25);
    updown->SetMin(66);
    updown->SetMax(90);
    auto* small = form.Create<TEdit>(group, "Edit2");
    small->SetBounds(170, 20, 49, 24);
    small->SetFont(TFont{"Courier New", 13, true, false, clWindowText});
    small->SetText("42");
    small->SetEnabled(false);

    auto* memo = form.Create<TMemo>(group, "Memo1");
    memo->SetBounds(8, 56, 284, 60);
    memo->SetText("Ein Ritter, der sein Schwert verga\xDF,\r\nsa\xDF traurig da und a\xDF nur "
                  "Gras. Wer fr\xFCh die R\xFCstung gut poliert, wird nie vom Rost zu Fall "
                  "gef\xFChrt.");

    const std::pair<const char*, TBitBtnKind> buttons[] = {
        {nullptr, bkClose}, {"Encrypt", bkOK}, {"Bereinigen", bkHelp}, {nullptr, bkRetry}};
    // The four buttons fill a two-by-two block. Index 1 and 2 go in the left column (x 8) and 3
    // and 4 in the right (x 150), with tops alternating 124, 156, 124, 156.
    int top = 124;
    int index = 0;
    for (const auto& [caption, kind] : buttons) {
        // The index is raised inside this call, so SetBounds below already sees 1 for the first
        // button.
        auto* button = form.Create<TBitBtn>(group, "BitBtn" + std::to_string(++index));
        button->SetBounds(index <= 2 ? 8 : 150, top + ((index - 1) % 2) * 32, 134, 25);
        // A null caption leaves the caption that SetKind gives the button.
        if (caption != nullptr) {
            button->SetCaption(caption);
        }
        button->SetKind(kind);
        if (kind == bkOK) {
            button->SetEnabled(false);
        }
    }

    auto* radio = form.Create<TRadioGroup>(panel, "RadioGroup1");
    radio->SetBounds(316, 44, 150, 97);
    radio->SetCaption("Arbeitsrichtung");
    radio->SetItems({"Encrypt", "Decrypt"});
    radio->SetItemIndex(0);

    auto* output = form.Create<TMemo>(panel, "Memo2");
    output->SetBounds(316, 150, 150, 107);
    output->SetFont(TFont{"Courier New", 13, true, false, clRed});
    output->SetText("IBMMP XFMUI BMMPX FMUIB MMPXF MUIBM MPXFM UIBMM PXFMU");

    auto* grid = form.Create<TStringGrid>(panel, "StringGrid1");
    grid->SetBounds(474, 44, 105, 213);
    grid->SetColCount(2);
    grid->SetRowCount(27);
    grid->SetCells(0, 0, "Plain");
    grid->SetCells(1, 0, "Cipher");
    // Row r shows the letter r in column 0 and the next letter in column 1, wrapping: row 1 gives
    // A and B, row 26 gives Z and, since 26 % 26 is 0, A.
    for (int row = 1; row <= 26; ++row) {
        grid->SetCells(0, row, std::string(1, static_cast<char>('A' + row - 1)));
        grid->SetCells(1, row, std::string(1, static_cast<char>('A' + row % 26)));
    }

    auto* status = form.Create<TStatusBar>(&form, "StatusBar1");
    status->SetBounds(0, 281, 640, 19);
    const std::pair<int, const char*> panels[] = {{100, "Aktueller Key"},        {50, "66"},
                                                  {150, "Arbeitsrichtung"},      {100, "Encrypt"},
                                                  {150, "L\xE4nge Eingabetext"}, {50, "?"}};
    for (const auto& [width, text] : panels) {
        status->AddPanel(width, text);
    }
    form.ApplyTabOrder();
}

// Distinct colours in a part of the picture, up to `enough`.
int ColoursIn(const QImage& image, const QRect& part, int enough) {
    QSet<QRgb> colours;
    const QRect inside = part.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            colours.insert(image.pixel(x, y));
            if (colours.size() >= enough) {
                return enough;
            }
        }
    }
    return static_cast<int>(colours.size());
}

// True once a pixel lies within 39 of the colour on each channel. For maroon (0x80, 0, 0), red
// values 89 to 167 pass, with green and blue under 40.
bool HasColourNear(const QImage& image, const QRect& part, QColor colour) {
    const QRect inside = part.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40) {
                return true;
            }
        }
    }
    return false;
}

// What is wrong with the X server's picture of the form, or nothing: the
// form's face colour around the controls, every control drawn in its place
// (more than a flat area), and the title in maroon.
std::string WhatIsMissing(const QImage& shot, const TForm& form) {
    // A shot smaller or larger than the window means the window is not wholly on screen yet.
    if (shot.size() != form.Handle()->size()) {
        return "a picture of the whole window";
    }
    // The panel starts at (8, 8), so pixel (2, 2) is the form's own face, which must match the
    // Button palette colour.
    if (shot.pixelColor(2, 2) != QApplication::palette().color(QPalette::Button)) {
        return "the form's face colour";
    }
    // Fewer than 3 distinct colours in a component's rectangle counts as a flat area with nothing
    // drawn. Each widget's place is mapped to form coordinates because the shot is of the whole
    // window.
    for (const auto& component : form.Components()) {
        const QWidget* widget = component->Handle();
        const QRect place(widget->mapTo(form.Handle(), QPoint(0, 0)), widget->size());
        if (ColoursIn(shot, place, 3) < 3) {
            return component->Name() + " drawn in its place";
        }
    }
    // Fill created StaticText1 as the maroon title, so the lookup finds it.
    const QWidget* title = form.FindComponent("StaticText1")->Handle();
    if (!HasColourNear(shot, QRect(title->mapTo(form.Handle(), QPoint(0, 0)), title->size()),
                       QColor(0x80, 0x00, 0x00))) {
        return "the title in maroon";
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 for wrong usage, 1 for every other failure, 0 only when the PNG was saved.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    Application->Initialize();
    // grabWindow is asked for the X server's own picture, so any platform other than xcb stops
    // here.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "needs the X11 platform, runs on '%s'\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    TForm* form = nullptr;
    Application->CreateForm(form);
    Fill(*form);
    form->Show();

    // The X server shows the window once it has mapped and painted it.
    QWidget* window = form->Handle();
    QImage shot;
    // This stays the reason if the window never gets a screen within the wait.
    std::string missing = "the window";
    // Polls for up to 10 seconds. Each try grabs the window afresh and re-runs every check, so
    // `missing` holds the last reason, which is reported on timeout.
    const bool shown = QTest::qWaitFor(
        [&] {
            QScreen* screen = window->screen();
            if (screen == nullptr) {
                return false;
            }
            shot = screen->grabWindow(window->winId()).toImage();
            missing = WhatIsMissing(shot, *form);
            return missing.empty();
        },
        10000);
    int result = 1;
    if (!shown) {
        std::fprintf(stderr, "the X server's picture lacks %s\n", missing.c_str());
    } else if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
    } else {
        std::printf("saved %s (%dx%d)\n", argv[1], shot.width(), shot.height());
        result = 0;
    }
    delete form;
    return result;
}
