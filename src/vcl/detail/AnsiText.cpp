#include "vcl/detail/AnsiText.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vcl {
namespace {

// Code points of the bytes 0x80..0x9F. The five bytes the code page leaves
// undefined keep the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a code point above 0xFF that the code page holds, or 0.
char FromHighCodePoint(char16_t unit) {
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) {
            return static_cast<char>(0x80 + i);
        }
    }
    return 0;
}

// A pasted or computed text runs to megabytes, and nearly all of it is
// plain: sixteen bytes (or eight code units) at a time where the processor
// allows, one at a time wherever something is to be done.
#if defined(__SSE2__)
constexpr std::size_t kBytesAtOnce = 16;
constexpr std::size_t kUnitsAtOnce = 8;

__m128i Units(const char16_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// All ones in the units that are CR or LF.
__m128i CrOrLf(__m128i units) {
    return _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u'\n')),
                        _mm_cmpeq_epi16(units, _mm_set1_epi16(u'\r')));
}

// True where none of the sixteen bytes is 0x80..0x9F, the bytes that map to
// code points of their own: each then widens to the code point of its value.
bool WidenPlain(const char* in, QChar* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    // As signed bytes, exactly 0x80..0x9F lie below 0xA0 (-96).
    const __m128i mapped = _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xA0)));
    if (_mm_movemask_epi8(mapped) != 0) {
        return false;
    }
    const __m128i zero = _mm_setzero_si128();
    auto* to = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(to, _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(to + 1, _mm_unpackhi_epi8(bytes, zero));
    return true;
}

// True where the eight units are ASCII without CR or LF, written as bytes.
bool NarrowPlain(const char16_t* in, char* out) {
    const __m128i units = Units(in);
    const __m128i ascii = _mm_cmpeq_epi16(
        _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))), _mm_setzero_si128());
    if (_mm_movemask_epi8(_mm_andnot_si128(CrOrLf(units), ascii)) != 0xFFFF) {
        return false;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
    return true;
}

// True where all eight units are below U+0100.
bool AllLatin1(const char16_t* in) {
    const __m128i high = _mm_and_si128(Units(in), _mm_set1_epi16(static_cast<short>(0xFF00)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF;
}

// True where none of the eight units is a line break.
bool NoBreak(const char16_t* in) {
    const __m128i units = Units(in);
    const __m128i breaks = _mm_or_si128(
        CrOrLf(units),
        _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(0x2028))),
                     _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(0x2029)))));
    return _mm_movemask_epi8(breaks) == 0;
}
#else
constexpr std::size_t kBytesAtOnce = 1;
constexpr std::size_t kUnitsAtOnce = 1;
bool WidenPlain(const char*, QChar*) {
    return false;
}
bool NarrowPlain(const char16_t*, char*) {
    return false;
}
bool AllLatin1(const char16_t*) {
    return false;
}
bool NoBreak(const char16_t*) {
    return false;
}
#endif

} // namespace

QString AnsiToQString(std::string_view text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in != end) {
        if (static_cast<std::size_t>(end - in) >= kBytesAtOnce && WidenPlain(in, out)) {
            in += kBytesAtOnce;
            out += kBytesAtOnce;
            continue;
        }
        const auto byte = static_cast<unsigned char>(*in++);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return result;
}

namespace {

// Below U+0300 every text is already composed: those characters neither
// combine nor decompose into anything that composes differently. Nor do the
// separators that stand between a memo's paragraphs.
bool MayNeedComposing(QStringView text) {
    const char16_t* units = text.utf16();
    const auto n = static_cast<std::size_t>(text.size());
    for (std::size_t i = 0; i < n;) {
        if (n - i >= kUnitsAtOnce && AllLatin1(units + i)) {
            i += kUnitsAtOnce;
            continue;
        }
        const char16_t unit = units[i++];
        if (unit >= 0x0300 && unit != QChar::ParagraphSeparator && unit != QChar::LineSeparator) {
            return true;
        }
    }
    return false;
}

bool IsLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n' || unit == 0x2028 || unit == 0x2029;
}

// Every line break becomes CR LF, a CR LF pair staying one. Written into
// storage sized beforehand, since a pasted text may be megabytes long.
std::string ToAnsi(QStringView text) {
    const char16_t* units = text.utf16();
    const auto n = static_cast<std::size_t>(text.size());
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < n;) {
        if (n - i >= kUnitsAtOnce && NoBreak(units + i)) {
            i += kUnitsAtOnce;
            continue;
        }
        breaks += IsLineBreak(units[i++]) ? 1 : 0;
    }
    std::string result(n + breaks, '\0'); // a break takes at most two bytes
    char* out = result.data();
    for (std::size_t i = 0; i < n; ++i) {
        if (n - i >= kUnitsAtOnce && NarrowPlain(units + i, out)) {
            i += kUnitsAtOnce - 1;
            out += kUnitsAtOnce;
            continue;
        }
        const char16_t unit = units[i];
        if (unit < 0x80 && unit != u'\r' && unit != u'\n') [[likely]] {
            *out++ = static_cast<char>(unit);
        } else if (IsLineBreak(unit)) {
            if (unit == u'\r' && i + 1 < n && units[i + 1] == u'\n') {
                ++i;
            }
            *out++ = '\r';
            *out++ = '\n';
        } else if (unit >= 0xA0 && unit <= 0xFF) {
            *out++ = static_cast<char>(unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < n &&
                   QChar::isLowSurrogate(units[i + 1])) {
            ++i; // one code point outside the code page
            *out++ = '?';
        } else if (const char byte = FromHighCodePoint(unit); byte != 0) {
            *out++ = byte;
        } else {
            *out++ = '?';
        }
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

} // namespace

std::string AnsiToUtf8(std::string_view text) {
    return AnsiToQString(text).toUtf8().toStdString();
}

std::string WithCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            result += "\r\n";
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

std::string QStringToAnsi(QStringView text) {
    // A letter typed or pasted as base plus combining mark is the same letter
    // as its precomposed form, and the code page holds only the latter.
    if (MayNeedComposing(text)) {
        return ToAnsi(text.toString().normalized(QString::NormalizationForm_C));
    }
    return ToAnsi(text);
}

} // namespace vcl
