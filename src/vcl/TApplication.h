// The application object: starts the toolkit, creates forms, runs the event
// loop until the main form closes, and shows the modal message box.
#pragma once

#include "vcl/TObject.h"

#include "vcl/SourceLocation.h"
#include <string>
#include <vector>

class TForm;

// Message box flags and results, by the platform's usual numbers.
inline constexpr int MB_OK = 0x0;
inline constexpr int IDOK = 1;

class TApplication : public TObject {
public:
    // Starts the toolkit, if nothing started it yet. This form hands Qt no
    // command line.
    void Initialize();
    // The same, but hands Qt the program's command line, so that Qt's own
    // options (-platform, -style, -display, ...) take effect; Qt takes them
    // out of argv.
    void Initialize(int& argc, char** argv);

    // Creates a form of the variable's type, stores it there and runs its
    // OnCreate. The first form created is the main form.
    template <class F> void CreateForm(F*& form) {
        form = new F();
        Register(form);
        form->DoCreate();
    }

    // Shows the main form and runs the event loop until it closes.
    void Run();

    TForm* MainForm() const { return mainForm_; }

    // A modal box with the text, a title and (MB_OK) one OK button and no icon.
    int MessageBox(const std::string& text, const std::string& caption, int flags,
                   vcl::source_location where = vcl::source_location::current());

    // Our windows that stay on top stop doing so until RestoreTopMosts, so
    // that a message box cannot be hidden behind them. Calls nest.
    void NormalizeTopMosts();
    void RestoreTopMosts();

    // Forms unregister themselves when destroyed.
    void Unregister(TForm* form);

private:
    friend class TForm;
    void Register(TForm* form);
    void Track(TForm* form); // every form, for NormalizeTopMosts
    void FormClosed(TForm* form);
    class QEventLoop* loop_ = nullptr;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    int topMostLevel_ = 0;
    std::vector<TForm*> normalized_;
};

extern TApplication* Application;
