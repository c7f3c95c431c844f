/*
 * Tests Application's message box and its nesting of NormalizeTopMosts and RestoreTopMosts on the
 * fixture's form. MessageBox blocks in a modal loop, so a repeating timer started beforehand
 * inspects the box from inside that loop and presses OK, which lets the call return. The top-most
 * tests check that stay-on-top is dropped by the first Normalize and restored only by the matching
 * last Restore. They also check that a surplus Restore changes nothing and that a form deleted in
 * between is left alone.
 */
#include "form_fixture.h"
#include "vcl/TApplication.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

using ApplicationTest = FormFixture;

// Filled by the timer from inside the modal loop. found stays false if no box ever appeared, which
// the test asserts before reading the other fields.
struct SeenBox {
    bool found = false;
    bool modal = false;
    QString title;
    QString text;
    int buttons = 0;
    // Starts at Critical so the NoIcon expectation cannot pass unless a box was actually read.
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool mainFormBlocked = false;
};

// Looks at the message box once it is up, however long that takes, then
// presses its OK button.
void InspectAndCloseBox(SeenBox& seen, QWidget* mainWindow) {
    // Parented to the application so it outlives this function. It polls every 5 ms because
    // MessageBox does not return until the box closes, and seen must stay alive until then.
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&seen, mainWindow, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        seen.found = true;
        seen.modal = box->isModal();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.icon = box->icon();
        // The form counts as blocked when some other widget is the active modal one.
        seen.mainFormBlocked =
            mainWindow != nullptr && QApplication::activeModalWidget() != mainWindow;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll->start();
}

TEST_F(ApplicationTest, TheMessageBoxIsModalWithTitleTextAndOneOkButton) {
    ShowForm();
    SeenBox seen;
    InspectAndCloseBox(seen, form->Handle());
    const int result =
        Application->MessageBox("Die Eingabeseite darf nicht leer sein! \xE4<b>", "Achtung", MB_OK);
    EXPECT_EQ(result, IDOK);
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.mainFormBlocked);
    EXPECT_EQ(seen.title, QStringLiteral("Achtung"));
    EXPECT_EQ(seen.text, QString::fromUtf16(u"Die Eingabeseite darf nicht leer sein! \u00E4<b>"));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

TEST_F(ApplicationTest, OtherMessageBoxFlagsAreRefused) {
    EXPECT_THROW(Application->MessageBox("text", "title", 0x4), std::invalid_argument);
}

TEST_F(ApplicationTest, TopMostWindowsStepBackWhileNormalizedAndNestingHolds) {
    form->Handle()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ShowForm();
    auto onTop = [&] { return form->Handle()->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    Application->NormalizeTopMosts();
    EXPECT_FALSE(onTop());
    EXPECT_TRUE(form->Handle()->isVisible());
    Application->NormalizeTopMosts();
    Application->RestoreTopMosts();
    EXPECT_FALSE(onTop()) << "still inside the outer pair";
    Application->RestoreTopMosts();
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(form->Handle()->isVisible());
    Application->RestoreTopMosts(); // one too many changes nothing
    EXPECT_TRUE(onTop());
}

TEST_F(ApplicationTest, AFormDeletedWhileNormalizedIsForgotten) {
    form->Handle()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ShowForm();
    Application->NormalizeTopMosts();
    form.reset();
    Application->RestoreTopMosts(); // must not touch the deleted window

    // The pair is closed: the next one acts on a window that is on top.
    form = std::make_unique<TForm>();
    form->SetBounds(50, 50, 400, 300);
    form->Handle()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ShowForm();
    Application->NormalizeTopMosts();
    EXPECT_FALSE(form->Handle()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Application->RestoreTopMosts();
    EXPECT_TRUE(form->Handle()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
