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

}  // namespace
