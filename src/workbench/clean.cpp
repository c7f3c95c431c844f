#include "workbench/clean.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace workbench {
namespace {

// The characters a pass keeps at the examined position: the digits, A-Z and
// the seven letters of Windows-1252 that are spelt out. Every code below '0'
// is outside the set.
constexpr std::array<bool, 256> MakeKeptChars() {
    std::array<bool, 256> kept{};
    for (int c = '0'; c <= '9'; ++c) {
        kept[c] = true;
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        kept[c] = true;
    }
    for (int c : {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC}) {
        kept[c] = true;
    }
    return kept;
}

constexpr std::array<bool, 256> KeptChars = MakeKeptChars();

// What replaces a character, or nothing. Both cases of the umlauts stand in
// the table, because upper-casing touches a-z alone.
constexpr std::array<std::string_view, 256> MakeCleanReplacements() {
    std::array<std::string_view, 256> words{};
    constexpr std::array<std::string_view, 10> numberWords = {
        "NULL", "EINS", "ZWEI", "DREI", "VIER", "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int d = 0; d < 10; ++d) {
        words['0' + d] = numberWords[d];
    }
    words[0xC4] = words[0xE4] = "AE";
    words[0xD6] = words[0xF6] = "OE";
    words[0xDC] = words[0xFC] = "UE";
    words[0xDF] = "SZ";
    return words;
}

constexpr std::array<std::string_view, 256> CleanReplacements = MakeCleanReplacements();

char UpperCased(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

bool IsKept(char c) {
    return KeptChars[static_cast<unsigned char>(c)];
}

std::string_view ReplacementOf(char c) {
    return CleanReplacements[static_cast<unsigned char>(c)];
}

// The working text of a run, with positions counted from 1. It is held as
// head + tail: head is what the passes have dealt with, tail the rest of the
// input, not yet touched. A pass only ever works at the examined position,
// which is the last character of the head or the first of the tail, so every
// step of a pass is a change at the end of the head and costs the same on a
// long text as on a short one.
class WorkingText {
public:
    explicit WorkingText(std::string_view text) : tail_(text) { head_.reserve(text.size()); }

    std::size_t Length() const { return head_.size() + tail_.size(); }
    bool Empty() const { return Length() == 0; }

    // The one step by which the passes take in the input: makes position i
    // the last character of the head. Position i is either that already, or
    // the first of the tail, which then moves over. The text itself (head
    // followed by tail) stays the same; only the boundary moves.
    void TakeIn(std::size_t i) {
        if (i == head_.size() + 1) {
            head_.push_back(tail_.front());
            tail_.remove_prefix(1);
        }
    }

    // The character at position i, once taken in: the last of the head.
    char& At(std::size_t i) { return head_[i - 1]; }

    // Removes the character at position i, once taken in: the head then ends
    // before it, and the characters behind it, all in the tail, move up one
    // place.
    void Remove(std::size_t i) { head_.resize(i - 1); }

    // Puts the word in place of the character at position i, once taken in.
    void Replace(std::size_t i, std::string_view word) {
        Remove(i);
        head_.append(word);
    }

    CleanProgress Progress(std::int32_t cleanLength, bool last) const {
        return {head_, tail_, cleanLength, last};
    }

    // Once the run is done the tail is empty and the head is the clean text.
    std::string Release() && { return std::move(head_); }

private:
    std::string head_;
    std::string_view tail_;
};

std::int32_t ToInt32(std::size_t n) {
    return static_cast<std::int32_t>(n);
}

} // namespace

CleanResult CleanInput(std::string_view text, const CleanObserver& onPass) {
    WorkingText cleanText(text);
    std::size_t i = 1;
    bool done = false;
    // As the run starts, the whole input counts as dealt with.
    std::int32_t cleanLength = ToInt32(text.size());

    while (!done && !cleanText.Empty()) {
        bool deleted = false;

        // Upper-case the character at i.
        cleanText.TakeIn(i);
        char& c = cleanText.At(i);
        c = UpperCased(c);

        // Keep test: a character outside the set is removed, and the next
        // one moves up into its place.
        if (!IsKept(c)) {
            cleanText.Remove(i);
            deleted = true;
        }

        if (!cleanText.Empty()) {
            // Replacement: after a removal this is the character that has just
            // moved up, looked up before its own upper-casing and keep test.
            if (i <= cleanText.Length()) {
                cleanText.TakeIn(i);
                const std::string_view word = ReplacementOf(cleanText.At(i));
                if (!word.empty()) {
                    cleanText.Replace(i, word);
                    i += word.size() - 1;
                }
            }
            // Advance, unless a removal already brought the next character here.
            if (!deleted) {
                ++i;
            }
            if (i > cleanText.Length()) {
                done = true;
            }
        }

        cleanLength = ToInt32(i - 1);
        if (onPass) {
            onPass(cleanText.Progress(cleanLength, done || cleanText.Empty()));
        }
    }

    CleanResult result;
    result.inputLength = ToInt32(text.size());
    result.cleanLength = cleanLength;
    result.text = std::move(cleanText).Release();
    return result;
}

} // namespace workbench
