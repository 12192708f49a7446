// The copy of the picture into a window's frame, which both window back ends show.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

constexpr std::uint32_t untouched = 0xdeadbeef;

// A 3 x 2 canvas whose pixels are 'a' to 'f', row by row.
kit::Canvas lettered() {
    kit::Canvas canvas(3, 2);
    for (int i = 0; i < 6; ++i)
        canvas.set(i % 3, i / 3, kit::Colour{static_cast<std::uint32_t>('a' + i)});
    return canvas;
}

// The frame's rows as letters, '.' where the copy wrote nothing, '|' past its width (padding).
std::vector<std::string> rows(const std::vector<std::uint32_t>& pixels, int width, int stride) {
    std::vector<std::string> out;
    for (std::size_t start = 0; start < pixels.size(); start += stride) {
        std::string row;
        for (int x = 0; x < stride; ++x) {
            const std::uint32_t p = pixels[start + x];
            if (x >= width)
                row += p == untouched ? '|' : '!';
            else
                row += p == untouched ? '.' : static_cast<char>(p);
        }
        out.push_back(row);
    }
    return out;
}

struct CopyCase {
    const char* name;
    int width, height, stride, scale;
    std::vector<std::string> expected;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class KitCopyScaled : public ::testing::TestWithParam<CopyCase> {};

TEST_P(KitCopyScaled, CopiesBlocksAsFarAsBothReachAndLeavesTheRest) {
    const CopyCase& c = GetParam();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.stride) * c.height, untouched);
    kit::copy_scaled(lettered(), {pixels.data(), c.width, c.height, c.stride}, c.scale);
    EXPECT_EQ(rows(pixels, c.width, c.stride), c.expected);
}

const std::vector<std::string> tripled = {"aaabbbccc|", "aaabbbccc|", "aaabbbccc|",
                                          "dddeeefff|", "dddeeefff|", "dddeeefff|"};

INSTANTIATE_TEST_SUITE_P(
    Frames, KitCopyScaled,
    ::testing::Values(CopyCase{"same_size", 3, 2, 3, 1, {"abc", "def"}},
                      CopyCase{"padded_rows_and_larger", 4, 3, 5, 1, {"abc.|", "def.|", "....|"}},
                      CopyCase{"doubled", 6, 4, 6, 2, {"aabbcc", "aabbcc", "ddeeff", "ddeeff"}},
                      CopyCase{"tripled_into_padded_rows", 9, 6, 10, 3, tripled},
                      // Only whole blocks: a canvas pixel that does not fit whole is left out.
                      CopyCase{"smaller_than_the_blocks", 5, 3, 5, 2, {"aabb.", "aabb.", "....."}},
                      CopyCase{"no_scale", 3, 2, 3, 0, {"...", "..."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
