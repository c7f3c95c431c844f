// For any input: the fast cleaning, with and without an observer, agrees
// with the literal passes pass by pass; the cleaned text is A-Z alone; the
// shift undoes itself and follows its whole-number arithmetic on any byte;
// the table agrees with the shift; grouping only inserts blanks.
#include "literal_clean.h"
#include "workbench/workbench.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The literal passes cost the square of the length; longer inputs are only
// checked against the invariants.
constexpr std::size_t OracleLimit = 4096;

// Fail prints which invariant broke to stderr and then aborts, so the fuzzer counts the run as a
// crash and keeps the input that caused it.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "workbench_fuzz: %s\n", what);
    std::abort();
}

// Check turns each invariant into one line; the message is the only clue in the report to which
// property the input broke.
void Check(bool ok, const char* what) {
    if (!ok) {
        Fail(what);
    }
}

// An empty text passes. Bytes from 0x80 up fail whether char is signed, when they fall below 'A',
// or unsigned, when they lie above 'Z'.
bool AllCapitals(std::string_view text) {
    for (char c : text) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

// One observed pass: the working text rebuilt from the observer's head and tail, and the clean
// length it reported.
struct Pass {
    std::string text;
    std::int32_t cleanLength;
};

// Cleans the input a second time with an observer. The result must match the plain run, and the
// last observed pass must be the result itself. Up to OracleLimit bytes, the result and every
// recorded pass must also match the literal passes one by one.
void CheckCleaning(std::string_view input, const workbench::CleanResult& plain) {
    // Every pass is kept only where the literal passes are run to compare;
    // beyond that, keeping them all would cost the square of the length.
    const bool compare = input.size() <= OracleLimit;
    std::vector<Pass> passes;
    std::size_t passCount = 0;
    Pass last{};
    // Every pass overwrites last, so after the call it holds the final pass. Head followed by tail
    // is the working text that is compared with the literal pass's text.
    const auto watched = workbench::CleanInput(input, [&](const workbench::CleanProgress& p) {
        ++passCount;
        last.text.assign(p.head);
        last.text += p.tail;
        last.cleanLength = p.cleanLength;
        if (compare) {
            passes.push_back(last);
        }
    });
    Check(watched.text == plain.text, "observer changes the cleaned text");
    Check(watched.inputLength == plain.inputLength, "observer changes the input length");
    Check(watched.cleanLength == plain.cleanLength, "observer changes the clean length");
    Check(plain.inputLength == static_cast<std::int32_t>(input.size()), "input length");
    Check(plain.cleanLength == static_cast<std::int32_t>(plain.text.size()), "clean length");
    Check(AllCapitals(plain.text), "cleaned text holds more than A-Z");
    // An empty input must report no pass at all, and any non-empty input at least one.
    Check(input.empty() == (passCount == 0), "passes run on an empty text or none on a full one");
    if (passCount != 0) {
        Check(last.text == plain.text, "last pass is not the result");
        Check(last.cleanLength == plain.cleanLength, "last pass length");
    }

    if (!compare) {
        return;
    }
    // The second argument asks the oracle to record each pass. The benchmark passes false to time
    // the string edits alone.
    const oracle::LiteralRun literal = oracle::LiteralClean(input, true);
    Check(plain.text == literal.text, "cleaned text differs from the literal passes");
    Check(plain.inputLength == literal.inputLength, "input length differs");
    Check(plain.cleanLength == literal.cleanLength, "clean length differs");
    Check(passes.size() == literal.passes.size(), "number of passes differs");
    for (std::size_t i = 0; i < passes.size(); ++i) {
        Check(passes[i].text == literal.passes[i].text, "a pass's working text differs");
        Check(passes[i].cleanLength == literal.passes[i].cleanLength, "a pass's length differs");
    }
}

// Reference model of the shift in plain int arithmetic. It wraps by 26 at most once: upward past
// 'Z' when encrypting, downward below 'A' when decrypting. The cast then keeps the value modulo
// 256. Example: decrypting byte 5 with key 200 gives -195, then -169 after the wrap, then 87.
std::uint8_t WholeNumberShift(unsigned char c, int k, workbench::Direction direction) {
    int v = direction == workbench::Direction::Encrypt ? c + k : c - k;
    if (direction == workbench::Direction::Encrypt && v > 'Z') {
        v -= 26;
    }
    if (direction == workbench::Direction::Decrypt && v < 'A') {
        v += 26;
    }
    return static_cast<std::uint8_t>(v);
}

void CheckShift(std::string_view input, std::string_view clean, std::uint8_t key) {
    using workbench::Direction;
    const auto cleanLength = static_cast<std::int32_t>(clean.size());
    // Maps the byte onto 1..25: key 0 gives 1, 24 gives 25, and 25 gives 1 again.
    const auto offset = static_cast<std::uint8_t>(1 + key % 25);
    const std::string cipher = workbench::ShiftText(clean, cleanLength, offset, Direction::Encrypt);
    Check(AllCapitals(cipher) && cipher.size() == clean.size(), "cipher holds more than A-Z");
    Check(workbench::ShiftText(cipher, cleanLength, offset, Direction::Decrypt) == clean,
          "decrypting does not give the text back");

    // Raw bytes, any offset, any length that may not fit the text.
    const auto direction = (key & 1) != 0 ? Direction::Decrypt : Direction::Encrypt;
    // The key byte read as signed and scaled by 37 gives lengths from -4736 to 4699. Key 3 shifts
    // the first 111 bytes; key 200 gives -2072 and shifts none.
    const auto length = static_cast<std::int32_t>(static_cast<std::int8_t>(key)) * 37;
    const std::string shifted = workbench::ShiftText(input, length, key, direction);
    Check(shifted.size() == input.size(), "shift changes the length");
    // A negative length shifts nothing, and one longer than the input stops at its end. Every byte
    // from count on must come back unchanged.
    const std::size_t count = length < 0 ? 0 : std::min<std::size_t>(length, input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const auto c = static_cast<unsigned char>(input[i]);
        const auto expected = i < count ? WholeNumberShift(c, key, direction) : c;
        Check(static_cast<unsigned char>(shifted[i]) == expected, "shift of a raw byte");
    }

    // Both directions: column 0 must be the plain alphabet, and column 1 must be exactly what the
    // shift makes of it with the same offset.
    for (auto d : {Direction::Encrypt, Direction::Decrypt}) {
        const workbench::ShiftTable table = workbench::FillShiftTable(offset, d);
        Check(table.column0 == "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "table column 0");
        Check(workbench::ShiftText(table.column0, 26, offset, d) == table.column1,
              "table disagrees with the shift");
    }
}

// Indices 5, 11, 17 and so on must be blanks, and everything else must join back to the text. For
// example, "ABCDEFG" has to become "ABCDE FG", never ending in a blank.
void CheckGrouping(std::string_view text) {
    const std::string grouped = workbench::GroupInFives(text);
    Check(grouped.empty() || grouped.back() != ' ', "grouped text ends with a blank");
    std::string joined;
    for (std::size_t i = 0; i < grouped.size(); ++i) {
        if (i % 6 == 5) {
            Check(grouped[i] == ' ', "no blank after five letters");
        } else {
            joined += grouped[i];
        }
    }
    Check(joined == text, "removing the blanks does not give the text back");
}

} // namespace

// One input drives every check. The cleaning sees all its bytes, while the first byte also picks
// the offset, direction and raw length of the shift checks. A failure aborts, so reaching the
// return means all checks held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const workbench::CleanResult clean = workbench::CleanInput(input);
    CheckCleaning(input, clean);
    // An empty input still runs the shift checks, with key 0: offset 1, encrypting, length 0.
    CheckShift(input, clean.text, size > 0 ? data[0] : 0);
    CheckGrouping(clean.text);
    return 0;
}
