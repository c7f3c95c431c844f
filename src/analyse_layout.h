// The analysis window's layout, as data compiled into the program, and what
// binds its names to TForm2's fields and handlers: the designer's file.
#pragma once

#include "vcl/TFormLayout.h"

const TFormLayout& Form2Layout();
// TForm2's control fields and event handlers, by the names the layout uses.
TPublished Form2Published();
