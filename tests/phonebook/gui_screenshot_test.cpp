// Saves a picture of the main menu for the documentation: SCREENSHOT_DIR=docs phonebook_tests
#include <cstdlib>
#include <string>

#include "tests/phonebook/gui_test_support.h"

namespace gui_test {
namespace {

TEST(GuiScreenshot, SavesTheMenuWhenAsked) {
    const char* dir = std::getenv("SCREENSHOT_DIR");
    if (dir == nullptr) GTEST_SKIP() << "SCREENSHOT_DIR is not set";
    kit::testing::use_headless();
    GUI gui;
    gui.windows();
    gui.restore();
    EXPECT_THROW(gui.buttons1(), kit::testing::InputExhausted);  // the menu, waiting for a click
    EXPECT_TRUE(kit::testing::save_png(std::string(dir) + "/phonebook_menu.png"));
}

}  // namespace
}  // namespace gui_test
