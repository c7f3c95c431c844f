#include "workbench/shift.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace workbench {
namespace {

// The wrap test is made on the true sum or difference of whole numbers, and
// only the final code is taken as a byte. Both come down to one threshold
// on the byte and two possible additions modulo 256, which keeps the loop
// free of table look-ups so that it vectorises.
class Shifter {
public:
    Shifter(std::uint8_t offset, Direction direction) {
        const int k = offset;
        // Encrypt: c + k > 'Z' exactly when c > 'Z' - k, and always when k > 'Z'.
        // Decrypt: c - k < 'A' exactly when 255 - c > 255 - 'A' - k, and always
        // when 'A' + k > 255.
        const bool encrypt = direction == Direction::Encrypt;
        const int limit = encrypt ? 'Z' - k : 255 - 'A' - k;
        threshold_ = static_cast<unsigned char>(std::max(limit, 0));
        wrapped_ = static_cast<unsigned char>(encrypt ? k - 26 : 26 - k);
        // When every byte wraps, both additions are the wrapped one.
        plain_ = limit < 0 ? wrapped_ : static_cast<unsigned char>(encrypt ? k : -k);
        // Decrypt compares the complement, so that both directions test "above".
        flip_ = static_cast<unsigned char>(encrypt ? 0 : 0xFF);
    }

    // A fixed count, so that the compiler vectorises the loop even where it
    // will not add a scalar remainder loop of its own (-O2).
    template <std::size_t N> void Block(const unsigned char* in, unsigned char* out) const {
        for (std::size_t i = 0; i < N; ++i) {
            const unsigned char c = in[i];
            const bool wraps = static_cast<unsigned char>(c ^ flip_) > threshold_;
            out[i] = static_cast<unsigned char>(c + (wraps ? wrapped_ : plain_));
        }
    }

private:
    unsigned char threshold_ = 0;
    unsigned char wrapped_ = 0;
    unsigned char plain_ = 0;
    unsigned char flip_ = 0;
};

} // namespace

std::string ShiftText(std::string_view cleanText, std::int32_t cleanLength, std::uint8_t offset,
                      Direction direction) {
    const Shifter shifter(offset, direction);
    const auto count =
        static_cast<std::size_t>(std::clamp<std::int64_t>(cleanLength, 0, cleanText.size()));
    const auto* in = reinterpret_cast<const unsigned char*>(cleanText.data());

    // Shifted a block at a time into a small buffer and appended from there,
    // so that the result is written once, not first zeroed and then written.
    std::string out;
    out.reserve(cleanText.size());
    constexpr std::size_t block = 4096;
    unsigned char buffer[block];
    std::size_t start = 0;
    for (; count - start >= block; start += block) {
        shifter.Block<block>(in + start, buffer);
        out.append(reinterpret_cast<const char*>(buffer), block);
    }
    // The rest in short pieces; only the last one is copied and padded.
    constexpr std::size_t piece = 64;
    for (; count - start >= piece; start += piece) {
        shifter.Block<piece>(in + start, buffer);
        out.append(reinterpret_cast<const char*>(buffer), piece);
    }
    if (start < count) {
        // The block reads all of its bytes; the padding must be written too.
        std::memcpy(buffer, in + start, count - start);
        std::memset(buffer + (count - start), 'A', piece - (count - start));
        shifter.Block<piece>(buffer, buffer);
        out.append(reinterpret_cast<const char*>(buffer), count - start);
    }
    out.append(cleanText.substr(count));
    return out;
}

} // namespace workbench
