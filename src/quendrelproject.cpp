/*
 * Starts the program with its main window and registers two tool windows, on F11 and F12; the
 * analysis window is created only when first asked for.
 */
#include "analyse.h"
#include "app/ProgramStart.h"
#include "app/ToolWindows.h"
#include "monitor/EventMonitor.h"
#include "quendrel.h"

int main(int argc, char** argv) {
    app::Start(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    app::AddToolWindow(Qt::Key_F11, "--analyse", [] {
        if (Form2 == nullptr) {
            Application->CreateForm(Form2);
        }
        return Form2->Handle();
    });
    app::AddToolWindow(Qt::Key_F12, "--ereignisse", [] { return monitor::EventMonitorOf(*Form1); });
    Application->Run();
    return 0;
}
