// A full-window bar on the 1000 x 700 canvas against a memset of the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "canvas.h"
#include "kit/graphics.h"
#include "kit/testing.h"
#include "primitives.h"

namespace {

// bytes is 4 × 1000 × 700 = 2,800,000, the size of the canvas's 32-bit pixels, and every benchmark
// here reports it per pass, so that their throughputs compare.
constexpr int width = 1000;
constexpr int height = 700;
constexpr long long bytes = 4LL * width * height;

void BM_memset(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    int value = 0;
    for (auto _ : state) {
        // The fill byte changes each pass, running 1 to 255 and then 0.
        std::memset(pixels.data(), ++value & 0xff, bytes);
        // Without it the compiler could drop writes that nothing reads.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_memset);

void BM_fill_rect(benchmark::State& state) {
    kit::Canvas canvas(width, height);
    std::uint32_t value = 0;
    for (auto _ : state) {
        // The colour value grows each pass, as the memset's byte does.
        kit::fill_rect(canvas, {0, 0, width, height}, kit::Colour{++value});
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_fill_rect);

// The call as a program makes it (lock, style, fill), on the headless back end.
void BM_bar(benchmark::State& state) {
    // The headless back end is chosen before initwindow opens the window.
    kit::testing::use_headless();
    initwindow(width, height, "bench");
    int colour = 0;
    for (auto _ : state) {
        // The colour runs 1 to 15, then 0, through the sixteen colours.
        setfillstyle(SOLID_FILL, ++colour & 15);
        bar(0, 0, width, height);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // The window opened above is closed here, after the loop, so that the next benchmark can open
    // its own.
    closegraph();
}
BENCHMARK(BM_bar);

// Both in turn, each timed on its own, so that the ratio sees the same machine load.
void BM_bar_against_memset(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    kit::testing::use_headless();
    initwindow(width, height, "bench");
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    clock::duration memset_time{}, bar_time{};
    int value = 0;
    for (auto _ : state) {
        // One count for both halves: masked to a byte for memset and to 0–15 for the colour.
        ++value;
        const auto start = clock::now();
        std::memset(pixels.data(), value & 0xff, bytes);
        benchmark::ClobberMemory();
        // middle ends the memset's time and starts the bar's, so the two spans never overlap.
        const auto middle = clock::now();
        setfillstyle(SOLID_FILL, value & 15);
        bar(0, 0, width, height);
        benchmark::ClobberMemory();
        const auto end = clock::now();
        memset_time += middle - start;
        bar_time += end - middle;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["memset_us"] =
        std::chrono::duration<double, std::micro>(memset_time).count() / n;
    state.counters["bar_us"] = std::chrono::duration<double, std::micro>(bar_time).count() / n;
    // Both counts are ticks of the same clock, so their units cancel: 2000 µs of bar against 500
    // µs of memset gives 4.
    state.counters["ratio"] =
        static_cast<double>(bar_time.count()) / static_cast<double>(memset_time.count());
    closegraph();
}
BENCHMARK(BM_bar_against_memset);

}  // namespace
