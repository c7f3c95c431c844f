#include "workbench/clean.h"

#include <array>
#include <cstddef>

namespace workbench {
namespace {

// What one examined character turns into. Kept characters stay (a-z upper-
// cased), replaced ones become their word, all others are removed.
struct CharRule {
    bool kept = false;
    std::string_view replacement; // empty: not in the replacement table
};

constexpr std::array<CharRule, 256> MakeRules() {
    std::array<CharRule, 256> rules{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        rules[c].kept = true;
    }
    constexpr std::array<std::string_view, 10> numberWords = {
        "NULL", "EINS", "ZWEI", "DREI", "VIER", "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int d = 0; d < 10; ++d) {
        rules['0' + d] = {true, numberWords[d]};
    }
    // Windows-1252 codes of the umlauts and sharp s, both cases where they have them.
    rules[0xC4] = rules[0xE4] = {true, "AE"};
    rules[0xD6] = rules[0xF6] = {true, "OE"};
    rules[0xDC] = rules[0xFC] = {true, "UE"};
    rules[0xDF] = {true, "SZ"};
    return rules;
}

constexpr std::array<CharRule, 256> Rules = MakeRules();

constexpr unsigned char UpperCased(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

const CharRule& RuleFor(unsigned char c) { return Rules[UpperCased(c)]; }

std::int32_t ToInt32(std::size_t n) { return static_cast<std::int32_t>(n); }

// Without an observer only the result counts, and that is each character's
// own image in order: two linear sweeps, the first to size the result.
std::string CleanWithoutPasses(std::string_view text) {
    std::size_t size = 0;
    for (unsigned char c : text) {
        const CharRule& rule = RuleFor(c);
        size += rule.replacement.empty() ? (rule.kept ? 1 : 0) : rule.replacement.size();
    }
    std::string out(size, '\0');
    char* p = out.data();
    for (unsigned char c : text) {
        const CharRule& rule = RuleFor(c);
        if (!rule.replacement.empty()) {
            p = rule.replacement.copy(p, rule.replacement.size()) + p;
        } else if (rule.kept) {
            *p++ = static_cast<char>(UpperCased(c));
        }
    }
    return out;
}

// The pass-by-pass run. The working text is `head + tail`: head holds what
// the passes have dealt with, tail is the untouched rest of the input. The
// position examined next is head.size() + 1, except right after a removal
// that was followed by a replacement: then the examined position stays on
// the replacement's last letter (`onLastOfHead`), and the next pass only
// steps over it.
std::string CleanWithPasses(std::string_view text, const CleanObserver& onPass) {
    std::string head;
    head.reserve(text.size());
    std::string_view tail = text;
    bool onLastOfHead = false;
    bool done = false;

    auto examined = [&] { return head.size() + (onLastOfHead ? 0 : 1); };
    auto report = [&] { onPass({head, tail, ToInt32(examined() - 1)}); };

    while (!done && !(head.empty() && tail.empty())) {
        if (onLastOfHead) {
            // A capital letter: kept, not replaced, so the position moves on.
            onLastOfHead = false;
            done = tail.empty();
            report();
            continue;
        }
        const auto c = static_cast<unsigned char>(tail.front());
        const bool deleted = !RuleFor(c).kept;
        if (deleted) {
            tail.remove_prefix(1);
            if (head.empty() && tail.empty()) {
                report();
                break;
            }
            // The character that moved up is looked up before its own keep test.
            if (!tail.empty() && !Rules[static_cast<unsigned char>(tail.front())].replacement.empty()) {
                head += Rules[static_cast<unsigned char>(tail.front())].replacement;
                tail.remove_prefix(1);
                onLastOfHead = true;
            }
        } else {
            const CharRule& rule = RuleFor(c);
            if (rule.replacement.empty()) {
                head += static_cast<char>(UpperCased(c));
            } else {
                head += rule.replacement;
            }
            tail.remove_prefix(1);
        }
        done = !onLastOfHead && tail.empty();
        report();
    }
    return head;
}

} // namespace

CleanResult CleanInput(std::string_view text, const CleanObserver& onPass) {
    CleanResult result;
    result.inputLength = ToInt32(text.size());
    result.text = onPass ? CleanWithPasses(text, onPass) : CleanWithoutPasses(text);
    result.cleanLength = ToInt32(result.text.size());
    return result;
}

} // namespace workbench
