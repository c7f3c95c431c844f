/*
 * Cleans the input one position per pass on a single working string. Each pass upper-cases an
 * ASCII lower-case letter and erases the character unless it is a digit, an upper-case ASCII
 * letter or one of the listed byte values. It then replaces a digit or listed byte with its word
 * from the table and moves on past what was written. The run keeps the final text, both lengths
 * and, when asked, the text after every pass.
 */
#include "literal_clean.h"

namespace oracle {
namespace {

bool IsKept(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == 196 || c == 214 || c == 220 ||
           c == 223 || c == 228 || c == 246 || c == 252;
}

// The word for a character of the replacement table, or nullptr.
const char* ReplacementFor(unsigned char c) {
    static const char* const digits[] = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                         "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    if (c >= '0' && c <= '9') {
        return digits[c - '0'];
    }
    switch (c) {
    case 196:
    case 228:
        return "AE";
    case 214:
    case 246:
        return "OE";
    case 220:
    case 252:
        return "UE";
    case 223:
        return "SZ";
    default:
        return nullptr;
    }
}

} // namespace

LiteralRun LiteralClean(std::string_view input, bool recordPasses) {
    LiteralRun run;
    std::string s(input); // s[i - 1] is the character at position i
    run.inputLength = static_cast<std::int32_t>(s.size());
    run.cleanLength = run.inputLength;
    std::size_t i = 1;
    bool done = false;
    while (!done && !s.empty()) {
        bool deleted = false;
        auto& at = s[i - 1];
        if (at >= 'a' && at <= 'z') {
            at = static_cast<char>(at - 32);
        }
        if (!IsKept(static_cast<unsigned char>(s[i - 1]))) {
            s.erase(i - 1, 1);
            deleted = true;
        }
        if (!s.empty()) {
            if (i <= s.size()) {
                if (const char* word = ReplacementFor(static_cast<unsigned char>(s[i - 1]))) {
                    s.erase(i - 1, 1);
                    s.insert(i - 1, word);
                    // Skips the rest of the inserted word. For "a1", the pass at i = 2 turns "A1"
                    // into "AEINS" and i goes 2 → 5; the ++i below makes it 6, beyond the size 5,
                    // so the loop ends with cleanLength 5.
                    i += std::string_view(word).size() - 1;
                }
            }
            if (!deleted) {
                ++i;
            }
            if (i > s.size()) {
                done = true;
            }
        }
        // i - 1 counts the positions already passed. When every character is erased, i stays at 1,
        // so this is 0.
        run.cleanLength = static_cast<std::int32_t>(i - 1);
        if (recordPasses) {
            run.passes.push_back({s, run.cleanLength});
        }
    }
    run.text = s;
    return run;
}

} // namespace oracle
