/*
 * Checks kit::DoubleClick, which is given each press's time in milliseconds and point and answers
 * whether that press completes a double click; one tracker lives through a whole case, so earlier
 * presses shape later answers.
 */
#include "double_click.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct Press {
    std::uint32_t at_ms;
    kit::Point at;
    // The answer press() must give for this press.
    bool second;  // what the press should complete
};

struct DoubleClickCase {
    std::string name;
    std::vector<Press> presses;
};

class KitDoubleClickTest : public ::testing::TestWithParam<DoubleClickCase> {};

TEST_P(KitDoubleClickTest, TellsTheSecondPressOfADoubleClick) {
    kit::DoubleClick clicks;
    for (std::size_t i = 0; i < GetParam().presses.size(); ++i) {
        const Press& p = GetParam().presses[i];
        EXPECT_EQ(clicks.press(p.at_ms, p.at), p.second) << "press " << i;
    }
}

// From the cases: presses 500 ms apart still pair but 501 ms apart do not, up to 4 pixels on each
// axis pairs but 5 does not, and a completed pair starts over. The wrap case is 96 ms to the end
// of the 32-bit clock plus 100 after, 196 ms in all. A press timed earlier than the last does not
// pair, nor do points at opposite ends of the int range.
INSTANTIATE_TEST_SUITE_P(
    KitInput, KitDoubleClickTest,
    ::testing::Values(
        DoubleClickCase{"OnTheSameSpot", {{1000, {50, 60}, false}, {1200, {50, 60}, true}}},
        DoubleClickCase{"AtTheTimeLimit", {{1000, {50, 60}, false}, {1500, {50, 60}, true}}},
        DoubleClickCase{"TooLate", {{1000, {50, 60}, false}, {1501, {50, 60}, false}}},
        DoubleClickCase{"FourPixelsAwayOnBothAxes",
                        {{1000, {50, 60}, false}, {1100, {54, 56}, true}}},
        DoubleClickCase{"FivePixelsRight", {{1000, {50, 60}, false}, {1100, {55, 60}, false}}},
        DoubleClickCase{"FivePixelsUp", {{1000, {50, 60}, false}, {1100, {50, 55}, false}}},
        DoubleClickCase{"OnANeighbouringButton",
                        {{1000, {100, 95}, false}, {1150, {100, 125}, false}}},
        // a missed pair starts a new one at the later press
        DoubleClickCase{"FarThenNear",
                        {{1000, {0, 0}, false}, {1100, {30, 0}, false}, {1200, {31, 1}, true}}},
        DoubleClickCase{"SlowThenQuick",
                        {{1000, {9, 9}, false}, {2000, {9, 9}, false}, {2300, {9, 9}, true}}},
        // a third quick press is a single press again, a fourth completes the next pair
        DoubleClickCase{"FourQuickPresses",
                        {{1000, {9, 9}, false},
                         {1100, {9, 9}, true},
                         {1200, {9, 9}, false},
                         {1300, {9, 9}, true}}},
        DoubleClickCase{"AcrossTheClocksWrap", {{4294967200u, {9, 9}, false}, {100, {9, 9}, true}}},
        DoubleClickCase{"ClockGoingBack", {{1000, {9, 9}, false}, {900, {9, 9}, false}}},
        DoubleClickCase{"AtTheIntRangesEnds",
                        {{1000, {INT_MIN, INT_MAX}, false}, {1100, {INT_MAX, INT_MIN}, false}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
