// The application icon drawn by the game, and the picture installed beside the desktop entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tictactoe/icon.h"

namespace {

TEST(TicTacToeIcon, RoundedTileWithGridAndMarks) {
    const auto icon = ticTacToeIcon();
    const auto at = [&icon](int x, int y) { return icon[y * iconSize + x]; };
    for (int corner : {0, iconSize - 1}) {
        EXPECT_EQ(at(corner, corner) >> 24, 0u);  // transparent corners
        EXPECT_EQ(at(corner, iconSize - 1 - corner) >> 24, 0u);
    }
    EXPECT_EQ(at(iconSize / 2, 2), 0xFF000080u);  // the blue tile
    int grid = 0, cross = 0, ring = 0;
    for (unsigned int pixel : icon) {
        grid += pixel == 0xFFC0C0C0u;
        cross += pixel == 0xFFFFFF00u;
        ring += pixel == 0xFF00FFFFu;
    }
    EXPECT_GT(grid, 200);
    EXPECT_GT(cross, 50);
    EXPECT_GT(ring, 50);
}

// tictactoe/icon.png must show the same pixels. After a change of the drawing, write the
// pixels as RGBA bytes and run: convert -size 64x64 -depth 8 rgba:pixels.raw tictactoe/icon.png
TEST(TicTacToeIcon, InstalledPictureIsTheWindowIcon) {
    std::string root = __FILE__;
    root.erase(root.rfind("/tests/"));
    FILE* pipe = popen(
        ("convert '" + root + "/tictactoe/icon.png' -depth 8 rgba:- 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string bytes;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        bytes.append(chunk, got);
    if (pclose(pipe) != 0 && bytes.empty())
        GTEST_SKIP() << "ImageMagick's convert is not available";

    std::string expected;
    for (unsigned int p : ticTacToeIcon()) {
        expected += {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p),
                     static_cast<char>(p >> 24)};
    }
    EXPECT_TRUE(bytes == expected) << "tictactoe/icon.png differs from the drawn icon";
}

}  // namespace
