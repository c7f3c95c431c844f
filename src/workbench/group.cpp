/*
 * Builds a copy of the text with a blank before every fifth character, so no blank ever leads or
 * trails.
 */
#include "workbench/group.h"

namespace workbench {

std::string GroupInFives(std::string_view text) {
    std::string out;
    if (text.empty()) {
        return out;
    }
    // The reserve is exact: 12 characters get (12-1)/5 = 2 blanks, giving "ABCDE FGHIJ KL" of 14.
    out.reserve(text.size() + (text.size() - 1) / 5);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i % 5 == 0) {
            out += ' ';
        }
        out += text[i];
    }
    return out;
}

} // namespace workbench
