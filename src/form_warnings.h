// What both windows do when a text cannot be worked on: warn in a modal box,
// and refuse a text too long to count.
#pragma once

#include "vcl/SourceLocation.h"

#include <string>
#include <string_view>

// The one way a window warns: a modal box, with any window kept on top let
// down meanwhile so that the box is seen. The event record places the box
// at the form's line that asked for it.
void ShowWarning(const std::string& text,
                 vcl::source_location from = vcl::source_location::current());

// The lengths are counted in 32 bits, so an input, or the clean text it
// becomes, longer than that is not worked on at all.
bool CleanTextWillFit(std::string_view input);

// Tells the user how long a text may be; the caller then leaves everything
// as it was.
void RefuseTooLongText(vcl::source_location from = vcl::source_location::current());
