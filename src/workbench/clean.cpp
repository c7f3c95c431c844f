#include "workbench/clean.h"

#include <array>
#include <cstddef>
#include <cstring>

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

std::int32_t ToInt32(std::size_t n) {
    return static_cast<std::int32_t>(n);
}

// Each byte's image in the result, at most six letters, padded into eight
// bytes so that it can be stored with one unaligned write.
struct Image {
    std::array<char, 8> letters{};
    std::uint8_t size = 0;
};

constexpr std::array<Image, 256> MakeImages() {
    std::array<Image, 256> images{};
    for (int c = 0; c < 256; ++c) {
        const CharRule& rule = Rules[UpperCased(static_cast<unsigned char>(c))];
        Image& image = images[static_cast<std::size_t>(c)];
        if (!rule.replacement.empty()) {
            for (std::size_t i = 0; i < rule.replacement.size(); ++i) {
                image.letters[i] = rule.replacement[i];
            }
            image.size = static_cast<std::uint8_t>(rule.replacement.size());
        } else if (rule.kept) {
            image.letters[0] = static_cast<char>(UpperCased(static_cast<unsigned char>(c)));
            image.size = 1;
        }
    }
    return images;
}

constexpr std::array<Image, 256> Images = MakeImages();

// The result alone is each character's own image in order: two linear sweeps,
// the first to size the result. The second writes every image as eight bytes
// and moves on by its true size, so that the kind of character costs no
// branch; prose mixes kinds too irregularly for branch prediction.
std::string CleanWithoutPasses(std::string_view text) {
    std::size_t size = 0;
    for (unsigned char c : text) {
        size += Images[c].size;
    }
    constexpr std::size_t slack = sizeof(Image::letters);
    std::string out(size + slack, '\0');
    char* p = out.data();
    for (unsigned char c : text) {
        const Image& image = Images[c];
        std::memcpy(p, image.letters.data(), slack);
        p += image.size;
    }
    out.resize(size);
    return out;
}

// The pass-by-pass run. The working text is `head + tail`: head holds what
// the passes have dealt with, tail is the untouched rest of the input. Head
// only ever grows by the images of the characters taken from the tail, in
// order, so it is always a prefix of the final result: that is built first,
// and a pass only moves two counters.
//
// A pass takes one character from the tail. When that character is removed,
// the one that moves up into its place is looked up in the replacements
// before its own keep test; if it is replaced, it is taken as well, the
// examined position stays on the last letter of its word, and one more pass
// only steps over that letter. The examined position is otherwise always
// just behind the head. Removals are frequent and irregular in prose, so the
// choice is made without branching.
std::string CleanWithPasses(std::string_view text, const CleanObserver& onPass) {
    std::string result = CleanWithoutPasses(text);
    const char* const out = result.data();
    const std::size_t end = text.size();
    std::size_t headSize = 0;
    std::size_t tailStart = 0;

    auto report = [&](std::size_t cleanLength) {
        onPass({std::string_view(out, headSize),
                std::string_view(text.data() + tailStart, end - tailStart), ToInt32(cleanLength)});
    };

    while (tailStart < end) {
        const std::size_t size = Images[static_cast<unsigned char>(text[tailStart])].size;
        std::size_t movedUp = 0;
        if (tailStart + 1 < end) {
            movedUp = Rules[static_cast<unsigned char>(text[tailStart + 1])].replacement.size();
        }
        movedUp = size == 0 ? movedUp : 0;
        const std::size_t onLastOfHead = movedUp != 0 ? 1 : 0;
        headSize += size + movedUp;
        tailStart += 1 + onLastOfHead;
        report(headSize - onLastOfHead);
        if (onLastOfHead != 0) {
            // A capital letter: kept, not replaced, so the position moves on.
            report(headSize);
        }
    }
    return result;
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
