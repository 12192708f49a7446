#include "desktop_scale.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char* gdk_scale;
    const char* resources;
    int scale;
};

class KitDesktopScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(KitDesktopScale, FollowsGdkScaleThenXftDpi) {
    EXPECT_EQ(kit::desktop_scale(GetParam().gdk_scale, GetParam().resources), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, KitDesktopScale,
    ::testing::Values(ScaleCase{nullptr, nullptr, 1},
                      ScaleCase{"2", "Xft.dpi:\t96\n", 2},                     // GDK_SCALE first
                      ScaleCase{"3", nullptr, 3}, ScaleCase{"9", nullptr, 4},  // at most 4
                      ScaleCase{"0", "Xft.dpi:\t192\n", 2},  // not a scale: the dpi counts
                      ScaleCase{"1.5", "Xft.dpi:\t96\n", 1}, ScaleCase{"", "Xft.dpi: 288\n", 3},
                      ScaleCase{nullptr, "Xft.antialias:\t1\nXft.dpi:\t191\n", 1},  // rounded down
                      ScaleCase{nullptr, "Xft.dpi:\t192.5\nXft.hinting:\t1\n", 2},
                      ScaleCase{nullptr, "Xft.dpi:\t960\n", 4},
                      ScaleCase{nullptr, "Xft.dpi:\t99999999999\n", 1},  // no real dpi
                      ScaleCase{nullptr, "Xft.dpi:\tlarge\n", 1},
                      ScaleCase{nullptr, "xterm*Xft.dpi:\t192\n", 1}));  // another program's

struct FitCase {
    int wanted;
    kit::Extent inside, frame, room;
    int scale;
};

TEST(KitFittingScale, IsTheLargestUpToTheDesktopsThatFitsTheWorkArea) {
    const FitCase cases[] = {
        {2, {1000, 700}, {0, 0}, {1280, 1024}, 1},    // 200 % on 1280 x 1024: 2000 x 1400
        {2, {1000, 700}, {0, 0}, {2560, 1400}, 2},    // exactly the work area
        {2, {1000, 700}, {16, 39}, {2560, 1400}, 1},  // not with the title bar
        {4, {500, 400}, {16, 39}, {1920, 1040}, 2},   // the game's Look window at 400 %
        {3, {640, 480}, {0, 0}, {3840, 2160}, 3},     // room to spare: the desktop's own
        {1, {1000, 700}, {0, 0}, {800, 600}, 1},      // never below 1
        {3, {1000, 700}, {0, 0}, {0, 0}, 3},          // no work area known
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.wanted << " in " << c.room.width << "x" << c.room.height);
        EXPECT_EQ(kit::fitting_scale(c.wanted, c.inside, c.frame, c.room), c.scale);
    }
}

}  // namespace
