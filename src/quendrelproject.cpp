#include "app/ProgramStart.h"
#include "quendrel.h"

int main(int argc, char** argv) {
    app::Start(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
