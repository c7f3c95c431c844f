#include "analyse.h"
#include "app/ProgramStart.h"
#include "app/ToolWindows.h"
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
    Application->Run();
    return 0;
}
