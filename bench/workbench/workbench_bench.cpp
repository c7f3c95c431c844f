// Throughput of cleaning, shifting and the frequency analysis on German
// prose, beside the literal pass-by-pass cleaning (whose cost grows with the
// square of the length) and a plain memcpy for scale.
#include "literal_clean.h"
#include "workbench/workbench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::int64_t KB = 1024;
constexpr std::int64_t MB = 1024 * KB;

// The source is UTF-8; the program works on Windows-1252 bytes. Every
// non-ASCII letter used below lies in U+00C0..U+00FF, a two-byte sequence
// starting with 0xC3 whose code is also its Windows-1252 byte.
std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (static_cast<unsigned char>(utf8[i]) == 0xC3 && i + 1 < utf8.size()) {
            out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        } else {
            out += utf8[i];
        }
    }
    return out;
}

std::vector<std::string> Words() {
    const std::string all = ToWindows1252(
        "Der Fußball über die Straße Mädchen schön Äpfel Öl Übung grüßen und wir Brücke König "
        "heiß Zeitung am 1848 7 Bären Café lächelt 2024 im Jahr 0815 aß");
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t blank = all.find(' '); start < all.size(); blank = all.find(' ', start)) {
        blank = blank == std::string::npos ? all.size() : blank;
        words.push_back(all.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

// German prose in Windows-1252: umlauts and sharp s in both cases, digits,
// punctuation and CR LF line breaks. A fixed pseudo-random sequence keeps
// every run on the same bytes.
std::string GermanProse(std::size_t size) {
    static const std::vector<std::string> words = Words();
    static const std::array<std::string_view, 8> gaps = {" ",  " ",  " ",  ", ",
                                                         ". ", "! ", "? ", "\r\n"};
    std::string text;
    text.reserve(size + 32);
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    while (text.size() < size) {
        text += words[next() % words.size()];
        text += gaps[next() % gaps.size()];
    }
    text.resize(size);
    return text;
}

// A cleaned text of exactly `size` letters, the shift's real input.
std::string CleanLetters(std::size_t size) {
    std::string letters = workbench::CleanInput(GermanProse(size)).text;
    while (letters.size() < size) {
        letters += letters;
    }
    letters.resize(size);
    return letters;
}

// 1 MB and 8 MB show whether the cost grows linearly.
void SizeArgs(benchmark::internal::Benchmark* b) {
    b->Arg(KB)->Arg(MB)->Arg(8 * MB)->Arg(10 * MB)->Unit(benchmark::kMicrosecond);
}

void BM_Clean(benchmark::State& state) {
    const std::string text = GermanProse(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(workbench::CleanInput(text));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Clean)->Apply(SizeArgs);

void BM_CleanCountingPasses(benchmark::State& state) {
    const std::string text = GermanProse(static_cast<std::size_t>(state.range(0)));
    std::int64_t passes = 0;
    const workbench::CleanObserver count = [&passes](const workbench::CleanProgress&) { ++passes; };
    for (auto _ : state) {
        passes = 0;
        benchmark::DoNotOptimize(workbench::CleanInput(text, count));
    }
    state.counters["passes"] = static_cast<double>(passes);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CleanCountingPasses)->Apply(SizeArgs);

void BM_Shift(benchmark::State& state) {
    const std::string letters = CleanLetters(static_cast<std::size_t>(state.range(0)));
    const auto length = static_cast<std::int32_t>(letters.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            workbench::ShiftText(letters, length, 13, workbench::Direction::Encrypt));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Shift)->Apply(SizeArgs);

void BM_ShiftDecrypt(benchmark::State& state) {
    const std::string letters = CleanLetters(static_cast<std::size_t>(state.range(0)));
    const auto length = static_cast<std::int32_t>(letters.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            workbench::ShiftText(letters, length, 3, workbench::Direction::Decrypt));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShiftDecrypt)->Apply(SizeArgs);

// The literal passes without recording them: the string edits alone already
// make the cost quadratic.
void BM_LiteralClean(benchmark::State& state) {
    const std::string text = GermanProse(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(oracle::LiteralClean(text, false));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LiteralClean)
    ->Arg(10 * KB)
    ->Arg(30 * KB)
    ->Arg(100 * KB)
    ->Arg(300 * KB)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

// The frequency analysis of a cleaned text: one count, then 25 scores from
// the counts. The window's whole analysis of 10 MB must stay below 200 ms.
void BM_Analyse(benchmark::State& state) {
    const std::string letters = CleanLetters(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(workbench::AnalyseFrequencies(letters));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Analyse)->Apply(SizeArgs);

// What the analysis window does with a pasted text: clean it, count it, rank
// the keys and decrypt the first 40 letters with each.
void BM_CleanAndAnalyse(benchmark::State& state) {
    const std::string text = GermanProse(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::string clean = workbench::CleanInput(text).text;
        const auto analysis = workbench::AnalyseFrequencies(clean);
        for (const auto& key : analysis.ranking) {
            benchmark::DoNotOptimize(workbench::DecryptedStart(clean, key.offset));
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CleanAndAnalyse)->Apply(SizeArgs);

// The same bytes copied and nothing else: the ceiling for any pass over them.
void BM_Memcpy(benchmark::State& state) {
    const std::string text = GermanProse(static_cast<std::size_t>(state.range(0)));
    std::vector<char> out(text.size());
    for (auto _ : state) {
        std::memcpy(out.data(), text.data(), text.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Memcpy)->Arg(MB)->Arg(10 * MB)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
