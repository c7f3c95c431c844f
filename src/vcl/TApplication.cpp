#include "vcl/TApplication.h"

#include "app/CommandLine.h"
#include "app/GermanToolkitTexts.h"
#include "app/ProgramIdentity.h"
#include "vcl/TForm.h"
#include "vcl/detail/AnsiText.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QStyleFactory>
#include <algorithm>
#include <stdexcept>

namespace {
TApplication theApplication;
} // namespace

TApplication* Application = &theApplication;

void TApplication::Initialize() {
    // Tests and tools start the toolkit without a command line of their own.
    static int argc = 1;
    static char name[] = "quendrelproject";
    static char* argv[] = {name, nullptr};
    Start(argc, argv, false);
}

void TApplication::Initialize(int& argc, char** argv) {
    Start(argc, argv, true);
}

void TApplication::Start(int& argc, char** argv, bool readCommandLine) {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    const bool styleChosen = readCommandLine && vcl::ChoosesStyle(argc, argv);
    if (readCommandLine) {
        vcl::CheckCommandLine(argc, argv);
    }
    // Qt takes its own options (-platform, -style, ...) out of argv here. The
    // toolkit lives until the process ends.
    new QApplication(argc, argv);
    // Fixed, not taken from argv[0], so that the window's class always
    // matches the desktop file, however the program was started.
    QCoreApplication::setApplicationName(QString::fromUtf8(vcl::program::Name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(vcl::program::Version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(vcl::program::Name));
    vcl::LoadGermanToolkitTexts();
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(vcl::program::IconResource)));
    // One look on every platform, so the fixed pixel layout fits everywhere,
    // unless the user asked Qt for another.
    QStyle* fusion = styleChosen ? nullptr : QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion != nullptr) {
        QApplication::setStyle(fusion);
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Track(TForm* form) {
    if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) {
        forms_.push_back(form);
    }
}

void TApplication::Register(TForm* form) {
    Track(form);
    // The first form is the main form; a later one takes its place only when
    // the old main form is gone or no longer shown and no loop runs for it.
    if (mainForm_ == nullptr || (loop_ == nullptr && !mainForm_->Handle()->isVisible())) {
        mainForm_ = form;
    }
}

void TApplication::Unregister(TForm* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    normalized_.erase(std::remove(normalized_.begin(), normalized_.end(), form), normalized_.end());
    if (mainForm_ == form) {
        mainForm_ = nullptr;
        if (loop_ != nullptr) {
            loop_->quit();
        }
    }
}

void TApplication::FormClosed(TForm* form) {
    if (form == mainForm_ && loop_ != nullptr) {
        loop_->quit();
    }
}

void TApplication::Run() {
    Initialize();
    TForm* form = mainForm_;
    if (form == nullptr || loop_ != nullptr) {
        return;
    }
    QEventLoop loop;
    loop_ = &loop;
    form->Show();
    if (mainForm_ == form && form->Handle()->isVisible()) {
        loop.exec();
    }
    loop_ = nullptr;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (flags != MB_OK) {
        throw std::invalid_argument("MessageBox: only MB_OK is supported");
    }
    Initialize();
    QWidget* parent = nullptr;
    if (mainForm_ != nullptr && mainForm_->Handle()->isVisible()) {
        parent = mainForm_->Handle();
    } else {
        parent = QApplication::activeWindow();
    }
    QMessageBox box(QMessageBox::NoIcon, AnsiToQString(caption), AnsiToQString(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Back to the window the box was over, as a window manager does; where
    // none does, the keys would otherwise reach no window at all.
    if (parent != nullptr && parent->isVisible()) {
        parent->activateWindow();
    }
    return IDOK;
}

void TApplication::NormalizeTopMosts() {
    if (topMostLevel_++ > 0) {
        return;
    }
    for (TForm* form : forms_) {
        QWidget* window = form->Handle();
        if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            continue;
        }
        const bool shown = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (shown) {
            window->show(); // changing the flags hides a window
        }
        normalized_.push_back(form);
    }
}

void TApplication::RestoreTopMosts() {
    if (topMostLevel_ == 0 || --topMostLevel_ > 0) {
        return;
    }
    for (TForm* form : normalized_) {
        QWidget* window = form->Handle();
        const bool shown = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (shown) {
            window->show();
        }
    }
    normalized_.clear();
}
