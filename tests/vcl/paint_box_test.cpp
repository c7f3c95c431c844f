// The paint box: its canvas draws what each operation says, in the box's own
// pixels, only while OnPaint runs; the layout binds OnPaint like a click.
#include "vcl/vcl.h"

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor White(0xFF, 0xFF, 0xFF);
const QColor Black(0x00, 0x00, 0x00);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Green(0x00, 0x80, 0x00);

class PaintBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>();
        form->SetBounds(50, 50, 200, 120);
        box = form->Create<TPaintBox>(form.get(), "PaintBox1");
        box->SetBounds(10, 10, 80, 60);
        box->SetColor(clWhite);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
    }

    // The box as shown now; after a new handler the box must be invalidated
    // first, as its picture is kept.
    QImage Painted() { return box->Handle()->grab().toImage(); }
    QImage PaintedAnew() {
        box->Invalidate();
        return Painted();
    }

    std::unique_ptr<TForm> form;
    TPaintBox* box = nullptr;
};

TEST_F(PaintBoxTest, TheCanvasDrawsEachShapeWhereItSays) {
    box->OnPaint = [this](TObject* sender) {
        EXPECT_EQ(sender, box);
        TCanvas& canvas = *box->Canvas();
        // Filled and outlined: right and bottom edges are not part of it.
        canvas.Brush = {.Color = clRed, .Style = bsSolid};
        canvas.Pen = {.Color = clBlack, .Width = 1};
        canvas.Rectangle(10, 10, 20, 20);
        // Outlined only, with a pen two pixels wide, corners given the other way round.
        canvas.Brush.Style = bsClear;
        canvas.Pen = {.Color = clNavy, .Width = 2};
        canvas.Rectangle(40, 20, 30, 10);
        canvas.Brush = {.Color = clGreen, .Style = bsSolid};
        canvas.FillRect(0, 30, 5, 35);
        canvas.Pen = {.Color = clBlack, .Width = 1};
        canvas.MoveTo(50, 50);
        canvas.LineTo(70, 50);
    };
    const QImage image = PaintedAnew();
    const struct {
        int x, y;
        QColor colour;
    } pixels[] = {
        {10, 10, Black}, {19, 19, Black}, {15, 15, Red},   {20, 20, White},
        {20, 15, White}, {30, 15, Navy},  {31, 15, Navy},  {32, 15, White},
        {39, 15, Navy},  {40, 15, White}, {0, 30, Green},  {4, 34, Green},
        {5, 34, White},  {60, 50, Black}, {60, 51, White}, {79, 59, White},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(PaintBoxTest, TextOutWritesInTheCanvasFontFromTheGivenCorner) {
    box->OnPaint = [this](TObject*) {
        TCanvas& canvas = *box->Canvas();
        canvas.Font.Color = clRed;
        canvas.TextOut(20, 20, "\xC4rger");
    };
    const QImage image = PaintedAnew();
    const int width = box->Canvas()->TextWidth("\xC4rger");
    const int height = box->Canvas()->TextHeight("\xC4rger");
    ASSERT_GT(width, 0);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == White) {
                continue;
            }
            const bool within = x >= 20 && x < 20 + width && y >= 20 && y < 20 + height;
            (within ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

TEST_F(PaintBoxTest, OnPaintFiresWhenTheBoxMustBeDrawnAnewAndNotOtherwise) {
    int paints = 0;
    box->OnPaint = [&paints](TObject*) { ++paints; };
    PaintedAnew();
    EXPECT_EQ(paints, 1);
    // Shown again, covered or activated, the kept picture is shown: the
    // window drawn anew at once (repaint draws before it returns).
    Painted();
    form->Handle()->repaint();
    EXPECT_EQ(paints, 1);
    // Asked for three times in a row, it paints once, when the event loop
    // gets to it.
    box->Invalidate();
    box->Invalidate();
    box->Invalidate();
    ASSERT_TRUE(QTest::qWaitFor([&paints] { return paints >= 2; }));
    form->Handle()->repaint();
    Painted();
    EXPECT_EQ(paints, 2);
    // A new size or colour needs a new picture.
    box->SetBounds(10, 10, 90, 60);
    Painted();
    EXPECT_EQ(paints, 3);
    box->SetColor(clSilver);
    Painted();
    EXPECT_EQ(paints, 4);
}

TEST_F(PaintBoxTest, OutsideAPaintTheCanvasDrawsNothing) {
    box->Canvas()->Brush = {.Color = clRed, .Style = bsSolid};
    box->Canvas()->Rectangle(0, 0, 80, 60);
    box->Canvas()->FillRect(0, 0, 80, 60);
    box->Canvas()->TextOut(0, 0, "x");
    box->Canvas()->LineTo(10, 10);
    EXPECT_EQ(PaintedAnew().pixelColor(40, 30), White);
}

TEST_F(PaintBoxTest, AScreenReaderSeesAPictureByItsName) {
    box->SetProperty("AccessibleName", "Balkendiagramm");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box->Handle());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Balkendiagramm"));
    EXPECT_EQ(box->Handle()->focusPolicy(), Qt::NoFocus);
}

// The layout binds OnPaint to a published handler, and fails loudly where
// the row is wrong.
class PaintForm : public TForm {
public:
    TPaintBox* PaintBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    int paints = 0;
    TPublished Published() {
        TPublished published;
        published.Field("PaintBox1", &PaintForm::PaintBox1)
            .Field("Edit1", &PaintForm::Edit1)
            .Method("PaintBox1Paint", TNotifyEvent([this](TObject*) { ++paints; }));
        return published;
    }
};

TFormLayout PaintLayout(const std::vector<TControlLayout>& rows) {
    return {.name = "Form9",
            .caption = "Bild",
            .left = 10,
            .top = 10,
            .clientWidth = 200,
            .clientHeight = 100,
            .color = clBtnFace,
            .font = {},
            .onCreate = {},
            .controls = rows};
}

TEST(PaintBoxLayout, BindsOnPaintAndFailsOnAWrongRow) {
    const std::vector<TControlLayout> good = {
        {.name = "PaintBox1",
         .kind = "TPaintBox",
         .parent = "Form9",
         .left = 0,
         .top = 0,
         .width = 50,
         .height = 50,
         .onPaint = "PaintBox1Paint"},
        {.name = "Edit1",
         .kind = "TEdit",
         .parent = "Form9",
         .left = 60,
         .top = 0,
         .width = 50,
         .height = 20},
    };
    {
        PaintForm form;
        LoadLayout(form, PaintLayout(good), form.Published());
        form.Show();
        form.PaintBox1->Handle()->grab();
        EXPECT_EQ(form.paints, 1);
    }
    const struct {
        const char* what;
        std::string_view row;
        std::string_view handler;
        const char* culprit;
    } broken[] = {
        {"unknown handler", "PaintBox1", "PaintBox1Draw", "PaintBox1Draw"},
        {"paint on an edit", "Edit1", "PaintBox1Paint", "Edit1"},
    };
    for (const auto& b : broken) {
        std::vector<TControlLayout> rows = good;
        for (auto& row : rows) {
            if (row.name == b.row) {
                row.onPaint = b.handler;
            }
        }
        PaintForm form;
        try {
            LoadLayout(form, PaintLayout(rows), form.Published());
            ADD_FAILURE() << "loaded although " << b.what;
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(b.culprit), std::string::npos) << error.what();
        }
    }
}

} // namespace
