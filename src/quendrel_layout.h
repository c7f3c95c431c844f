// The main window's layout, as data compiled into the program.
#pragma once

#include "vcl/TFormLayout.h"

const TFormLayout& Form1Layout();
