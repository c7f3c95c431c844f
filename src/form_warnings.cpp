#include "form_warnings.h"

#include "quendrel_limits.h"
#include "quendrel_texts.h"

#include "vcl/EventRecord.h"
#include "vcl/GermanNumbers.h"
#include "vcl/TApplication.h"
#include "workbench/workbench.h"

namespace {

bool FitsWorkingLength(std::size_t length) {
    return length <= LongestWorkingText;
}

} // namespace

void ShowWarning(const std::string& text, vcl::source_location from) {
    const vcl::record::HelperScope helper(from);
    Application->NormalizeTopMosts();
    Application->MessageBox(text, texts::WarningTitle, MB_OK, from);
    Application->RestoreTopMosts();
}

// A character becomes at most six letters ("SIEBEN"), so only an input that
// long could outgrow the lengths; only then is it cleaned beforehand to know.
bool CleanTextWillFit(std::string_view input) {
    constexpr std::size_t longestReplacement = 6;
    if (!FitsWorkingLength(input.size())) {
        return false;
    }
    if (input.size() <= LongestWorkingText / longestReplacement) {
        return true;
    }
    return FitsWorkingLength(workbench::CleanInput(input).text.size());
}

void RefuseTooLongText(vcl::source_location from) {
    ShowWarning(texts::TooLongWarning + vcl::GroupedDecimal(LongestWorkingText) + ".", from);
}
