// The main window's layout, as data compiled into the program, and what
// binds its names to TForm1's fields and handlers: the designer's file.
#pragma once

#include "vcl/TFormLayout.h"

const TFormLayout& Form1Layout();
// TForm1's control fields and event handlers, by the names the layout uses.
TPublished Form1Published();
