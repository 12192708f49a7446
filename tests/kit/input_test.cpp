/*
 * Tests kit::Input and the translations from SDL events into the program's codes. Input keeps keys
 * in arrival order and one waiting press per kind, the newest; each accepted push raises a count
 * that wait_for_push compares against, so a reader can sleep until something new arrives or a
 * limit passes, also when another thread pushes. key_codes, text_codes and press_kind turn SDL
 * keys, typed text and buttons into key codes, UTF-8 bytes and press kinds.
 */
#include "input.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <thread>
#include <vector>

#include "key_codes_sdl.h"
#include "kit/graphics.h"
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
    // Replaces the left press at (1, 2); the right press waits apart from it.
    in.push_press(WM_LBUTTONDOWN, {3, 4});
    EXPECT_EQ(in.take_press(WM_LBUTTONDOWN), (kit::Point{3, 4}));
    EXPECT_FALSE(in.take_press(WM_LBUTTONDOWN));
    // A double click is a kind of its own, so the left presses leave nothing pending for it.
    EXPECT_FALSE(in.pending(WM_LBUTTONDBLCLK));
    EXPECT_TRUE(in.pending(WM_RBUTTONDOWN));
    EXPECT_EQ(in.take_press(WM_RBUTTONDOWN), (kit::Point{5, 6}));
}

TEST(KitInput, UnknownPressKindsAreIgnored) {
    kit::Input in;
    const auto before = in.pushes();
    in.push_press(512, {1, 1});
    // An unknown kind is not counted as a push, so it would wake no waiting reader.
    EXPECT_EQ(in.pushes(), before);
    EXPECT_FALSE(in.pending(512));
    EXPECT_FALSE(in.take_press(512));
}

TEST(KitInput, AKeyFromAnotherThreadWakesAWaitingReader) {
    kit::Input in;
    std::thread producer([&] {
        for (int code = 1; code <= 500; ++code) in.push_key(code);
    });
    for (int code = 1; code <= 500;) {
        // The count is read before take_key: a key pushed after an empty take makes it differ, so
        // the wait below returns instead of missing that key.
        const auto seen = in.pushes();
        if (const auto key = in.take_key()) {
            ASSERT_EQ(*key, code++);
            continue;
        }
        in.wait_for_push(seen, std::chrono::milliseconds::max());
    }
    producer.join();
}

TEST(KitInput, WaitingForInputEndsWhenAnyComesOrAfterTheLimit) {
    kit::Input in;
    in.push_key('a');  // already there before the wait began: it does not end the wait
    const auto start = std::chrono::steady_clock::now();
    in.wait_for_push(in.pushes(), 10ms);
    // Nothing new came after the count was read, so the wait runs its whole limit.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10ms);

    // A press of any kind ends it, well before the limit.
    const auto seen = in.pushes();
    std::thread producer([&] {
        std::this_thread::sleep_for(5ms);
        in.push_press(WM_RBUTTONDOWN, {7, 8});
    });
    in.wait_for_push(seen, 10s);
    // Measured from before the first wait, so the bound only shows that the push ended the wait
    // long before 10 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(in.pending(WM_RBUTTONDOWN));
    producer.join();
}

struct KeyCase {
    SDL_Keycode key;
    Uint16 modifiers;
    std::vector<int> codes;
};

class KitKeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KitKeyCodeTest, KeyGivesItsCodes) {
    EXPECT_EQ(kit::key_codes(GetParam().key, GetParam().modifiers), GetParam().codes);
}

// Extended keys give 0 and then a second code. Of the modifiers shown, only NumLock changes a
// result, and only for the keypad's digits and period, which then give nothing here.
INSTANTIATE_TEST_SUITE_P(
    KitInput, KitKeyCodeTest,
    ::testing::Values(
        KeyCase{SDLK_BACKSPACE, KMOD_NONE, {8}}, KeyCase{SDLK_TAB, KMOD_NONE, {9}},
        KeyCase{SDLK_RETURN, KMOD_NONE, {13}}, KeyCase{SDLK_KP_ENTER, KMOD_NUM, {13}},
        KeyCase{SDLK_KP_ENTER, KMOD_NONE, {13}}, KeyCase{SDLK_ESCAPE, KMOD_NONE, {27}},
        KeyCase{SDLK_UP, KMOD_NONE, {0, 72}}, KeyCase{SDLK_DOWN, KMOD_NONE, {0, 80}},
        KeyCase{SDLK_LEFT, KMOD_NONE, {0, 75}}, KeyCase{SDLK_RIGHT, KMOD_NONE, {0, 77}},
        KeyCase{SDLK_HOME, KMOD_NONE, {0, 71}}, KeyCase{SDLK_END, KMOD_NONE, {0, 79}},
        KeyCase{SDLK_PAGEUP, KMOD_NONE, {0, 73}}, KeyCase{SDLK_PAGEDOWN, KMOD_NONE, {0, 81}},
        KeyCase{SDLK_INSERT, KMOD_NONE, {0, 82}}, KeyCase{SDLK_DELETE, KMOD_NONE, {0, 83}},
        KeyCase{SDLK_UP, KMOD_NUM, {0, 72}}, KeyCase{SDLK_F1, KMOD_NONE, {0, 59}},
        KeyCase{SDLK_F10, KMOD_NONE, {0, 68}}, KeyCase{SDLK_F11, KMOD_NONE, {0, 133}},
        KeyCase{SDLK_F12, KMOD_NUM, {0, 134}},
        // the keypad without NumLock is a second cursor block, its 5 a key of its own
        KeyCase{SDLK_KP_8, KMOD_NONE, {0, 72}}, KeyCase{SDLK_KP_2, KMOD_NONE, {0, 80}},
        KeyCase{SDLK_KP_4, KMOD_NONE, {0, 75}}, KeyCase{SDLK_KP_6, KMOD_NONE, {0, 77}},
        KeyCase{SDLK_KP_7, KMOD_NONE, {0, 71}}, KeyCase{SDLK_KP_1, KMOD_NONE, {0, 79}},
        KeyCase{SDLK_KP_9, KMOD_LSHIFT, {0, 73}}, KeyCase{SDLK_KP_3, KMOD_NONE, {0, 81}},
        KeyCase{SDLK_KP_0, KMOD_NONE, {0, 82}}, KeyCase{SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
        KeyCase{SDLK_KP_5, KMOD_NONE, {0, 76}},
        // with NumLock on they come as text, as do typed characters; keys the program cannot
        // read give nothing
        KeyCase{SDLK_KP_8, KMOD_NUM, {}}, KeyCase{SDLK_KP_5, KMOD_NUM | KMOD_CAPS, {}},
        KeyCase{SDLK_KP_PERIOD, KMOD_NUM, {}}, KeyCase{SDLK_KP_PLUS, KMOD_NONE, {}},
        KeyCase{SDLK_a, KMOD_NONE, {}}, KeyCase{SDLK_LSHIFT, KMOD_NONE, {}},
        KeyCase{SDLK_F13, KMOD_NONE, {}}));

// Only complete UTF-8 sequences survive: a lead byte without its continuation, a stray
// continuation byte, the C1 control U+0085 and DEL are dropped, while the bytes of other
// characters pass through.
TEST(KitInput, TypedTextGivesItsUtf8BytesWithoutControlsOrBrokenSequences) {
    const struct {
        // The broken-sequence case splits its literal after \xc3 so the hex escape does not take
        // in the 'a' that follows.
        const char* text;
        std::vector<int> codes;
    } cases[] = {
        {"aZ 9", {'a', 'Z', ' ', '9'}},
        {"\xc3\xa9\xc5\x81", {0xc3, 0xa9, 0xc5, 0x81}},  // é Ł
        {"a\xe2\x82\xac", {'a', 0xe2, 0x82, 0xac}},      // €: the program decides
        {"\xf0\x9f\x98\x80", {0xf0, 0x9f, 0x98, 0x80}},  // 😀
        {"\xc3"
         "a\x80",
         {'a'}},                   // broken sequences
        {"\xc2\x85x\x7f", {'x'}},  // C1 and DEL controls
    };
    for (const auto& c : cases) EXPECT_EQ(kit::text_codes(c.text), c.codes) << c.text;
}

TEST(KitInput, MouseButtonsGiveTheirPressKinds) {
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_LEFT, false), WM_LBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_LEFT, true), WM_LBUTTONDBLCLK);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_RIGHT, false), WM_RBUTTONDOWN);
    // Only the left button has a double-click kind: the right one's double press is a plain press.
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_RIGHT, true), WM_RBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_MIDDLE, false), WM_MBUTTONDOWN);
    EXPECT_EQ(kit::press_kind(SDL_BUTTON_X1, false), 0);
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
    // The second left press replaced the first, and once it is taken none is left, which reads as
    // (-1, -1).
    getmouseclick(WM_LBUTTONDOWN, x, y);
    EXPECT_EQ((kit::Point{x, y}), (kit::Point{-1, -1}));
    // The double click waited apart from the left presses and is still there.
    ASSERT_TRUE(ismouseclick(WM_LBUTTONDBLCLK));
    getmouseclick(WM_LBUTTONDBLCLK, x, y);
    EXPECT_EQ((kit::Point{x, y}), (kit::Point{11, 21}));
}

}  // namespace
