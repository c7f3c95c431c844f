#include "vcl/TApplication.h"

#include "vcl/EventRecord.h"
#include "vcl/TForm.h"
#include "vcl/detail/AnsiText.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QStyleFactory>
#include <algorithm>
#include <stdexcept>
#include <string_view>

using vcl::AnsiToQString;

namespace {

TApplication theApplication;

// True when the command line (Qt's -style) or the environment
// (QT_STYLE_OVERRIDE) chooses a widget style. Read before Qt takes its
// options out of argv.
bool ChoosesStyle(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
        return true;
    }
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-style" || argument == "--style" || argument.starts_with("-style=") ||
            argument.starts_with("--style=")) {
            return true;
        }
    }
    return false;
}

} // namespace

TApplication* Application = &theApplication;

void TApplication::Initialize() {
    // Without a command line of its own, the toolkit gets an empty program
    // name: a program names itself before it starts the toolkit.
    static int argc = 1;
    static char name[] = "";
    static char* argv[] = {name, nullptr};
    Initialize(argc, argv);
}

void TApplication::Initialize(int& argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    const bool styleChosen = ChoosesStyle(argc, argv);
    // Qt takes its own options (-platform, -style, -display, ...) out of argv
    // here. The toolkit lives until the process ends.
    new QApplication(argc, argv);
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

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags,
                             vcl::source_location where) {
    if (flags != MB_OK) {
        throw std::invalid_argument("MessageBox: only MB_OK is supported");
    }
    vcl::record::MessageBoxShown(caption, text, where);
    // The window behind the box shows what the handler has set so far.
    vcl::detail::ShowHeldValues();
    Initialize();
    // Over the form the user is working in: the main form, or another of
    // ours that is active, so that the keys go back there afterwards.
    QWidget* parent = QApplication::activeWindow();
    const bool ours = std::any_of(forms_.begin(), forms_.end(), [parent](TForm* form) {
        return parent != nullptr && form->Handle() == parent && parent->isVisible();
    });
    if (!ours && mainForm_ != nullptr && mainForm_->Handle()->isVisible()) {
        parent = mainForm_->Handle();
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
