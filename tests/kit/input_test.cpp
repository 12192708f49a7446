#include "kit/input.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <thread>
#include <vector>

#include "kit/graphics.h"
#include "kit/key_codes.h"
#include "kit/testing.h"

namespace {

using namespace std::chrono_literals;

TEST(KitInput, KeysComeOutInTheOrderTheyCame) {
    kit::Input in;
    for (const int code : {int{'a'}, 0, 72, 13, int{'b'}}) in.push_key(code);
    std::vector<int> read;
    while (const auto code = in.take_key()) read.push_back(*code);
    EXPECT_EQ(read, (std::vector<int>{'a', 0, 72, 13, 'b'}));
    EXPECT_FALSE(in.take_key());
}

TEST(KitInput, OnePressWaitsPerKindAndANewerOneReplacesIt) {
    kit::Input in;
    in.push_press(WM_LBUTTONDOWN, {1, 2});
    in.push_press(WM_RBUTTONDOWN, {5, 6});
    in.push_press(WM_LBUTTONDOWN, {3, 4});
    EXPECT_EQ(in.take_press(WM_LBUTTONDOWN), (kit::Point{3, 4}));
    EXPECT_FALSE(in.take_press(WM_LBUTTONDOWN));
    EXPECT_FALSE(in.pending(WM_LBUTTONDBLCLK));
    EXPECT_TRUE(in.pending(WM_RBUTTONDOWN));
    EXPECT_EQ(in.take_press(WM_RBUTTONDOWN), (kit::Point{5, 6}));
}

TEST(KitInput, UnknownPressKindsAreIgnored) {
    kit::Input in;
    const auto before = in.pushes();
    in.push_press(512, {1, 1});
    EXPECT_EQ(in.pushes(), before);
    EXPECT_FALSE(in.pending(512));
    EXPECT_FALSE(in.take_press(512));
}

TEST(KitInput, AKeyFromAnotherThreadWakesAWaitingReader) {
    kit::Input in;
    std::thread producer([&] {
        for (int code = 1; code <= 500; ++code) in.push_key(code);
    });
    for (int code = 1; code <= 500; ++code) ASSERT_EQ(in.wait_key(), code);
    producer.join();
}

TEST(KitInput, WaitingForAPressEndsWhenItComesOrAfterTheLimit) {
    kit::Input in;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(in.wait_press_for(WM_LBUTTONDOWN, 10ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10ms);

    std::thread producer([&] {
        std::this_thread::sleep_for(5ms);
        in.push_press(WM_LBUTTONDOWN, {7, 8});
    });
    EXPECT_TRUE(in.wait_press_for(WM_LBUTTONDOWN, 10s));
    producer.join();
}

struct KeyCase {
    SDL_Keycode key;
    std::vector<int> codes;
};

class KitKeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KitKeyCodeTest, KeyGivesItsCodes) {
    EXPECT_EQ(kit::key_codes(GetParam().key), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    KitInput, KitKeyCodeTest,
    ::testing::Values(
        KeyCase{SDLK_BACKSPACE, {8}}, KeyCase{SDLK_TAB, {9}}, KeyCase{SDLK_RETURN, {13}},
        KeyCase{SDLK_KP_ENTER, {13}}, KeyCase{SDLK_ESCAPE, {27}}, KeyCase{SDLK_UP, {0, 72}},
        KeyCase{SDLK_DOWN, {0, 80}}, KeyCase{SDLK_LEFT, {0, 75}}, KeyCase{SDLK_RIGHT, {0, 77}},
        KeyCase{SDLK_HOME, {0, 71}}, KeyCase{SDLK_END, {0, 79}}, KeyCase{SDLK_PAGEUP, {0, 73}},
        KeyCase{SDLK_PAGEDOWN, {0, 81}}, KeyCase{SDLK_INSERT, {0, 82}},
        KeyCase{SDLK_DELETE, {0, 83}}, KeyCase{SDLK_F1, {0, 59}}, KeyCase{SDLK_F10, {0, 68}},
        // typed characters come as text; keys the program cannot read give nothing
        KeyCase{SDLK_a, {}}, KeyCase{SDLK_F11, {}}, KeyCase{SDLK_LSHIFT, {}}));

TEST(KitInput, TypedTextGivesLatin1CodesAndDropsOtherCharacters) {
    EXPECT_EQ(kit::text_codes("aZ 9"), (std::vector<int>{'a', 'Z', ' ', '9'}));
    EXPECT_EQ(kit::text_codes("\xc3\xa9\xc2\xa3"), (std::vector<int>{0xe9, 0xa3}));  // é £
    EXPECT_EQ(kit::text_codes("a\xe2\x82\xac"
                              "b\xf0\x9f\x98\x80"),
              (std::vector<int>{'a', 'b'}));  // € and 😀
    EXPECT_EQ(kit::text_codes("\xc3"
                              "a\x80"),
              (std::vector<int>{'a'}));  // broken sequences
}

TEST(KitInput, MouseButtonsGiveTheirPressKinds) {
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_LEFT, 1), WM_LBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_LEFT, 2), WM_LBUTTONDBLCLK);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_LEFT, 3), WM_LBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_RIGHT, 1), WM_RBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_RIGHT, 2), WM_RBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_MIDDLE, 1), WM_MBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_X1, 1), 0);
}

TEST(KitInput, ProgramReadsKeysAndPressesThroughTheInterface) {
    kit::testing::use_headless();
    initwindow(100, 100);
    kit::testing::press_key('x');
    kit::testing::press_key(0);
    kit::testing::press_key(80);
    kit::testing::press_mouse(WM_LBUTTONDOWN, 10, 20);
    kit::testing::press_mouse(WM_LBUTTONDBLCLK, 11, 21);
    kit::testing::press_mouse(WM_LBUTTONDOWN, 30, 40);

    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'x');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 80);
    int x = 0, y = 0;
    ASSERT_TRUE(ismouseclick(WM_LBUTTONDOWN));
    getmouseclick(WM_LBUTTONDOWN, x, y);
    EXPECT_EQ((kit::Point{x, y}), (kit::Point{30, 40}));
    getmouseclick(WM_LBUTTONDOWN, x, y);
    EXPECT_EQ((kit::Point{x, y}), (kit::Point{-1, -1}));
    ASSERT_TRUE(ismouseclick(WM_LBUTTONDBLCLK));
    getmouseclick(WM_LBUTTONDBLCLK, x, y);
    EXPECT_EQ((kit::Point{x, y}), (kit::Point{11, 21}));
}

}  // namespace
