// The cipher workbench: everything the program does to texts, free of any
// window. Texts are Windows-1252 byte strings; the functions take values and
// return values and keep no state of their own.
#pragma once

#include "workbench/analysis.h"
#include "workbench/clean.h"
#include "workbench/direction.h"
#include "workbench/group.h"
#include "workbench/shift.h"
#include "workbench/shift_table.h"
