// The Windows window's keys and presses give the codes the Linux one gives.
#include "key_codes_windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <windows.h>

namespace {

TEST(Win32KeyCodes, KeysGiveTheirCodesAndExtendedKeysZeroFirst) {
    const struct {
        unsigned key;
        std::vector<int> codes;
        // clang-format off
    } cases[] = {
        {VK_BACK, {8}},        {VK_TAB, {9}},         {VK_RETURN, {13}},     {VK_ESCAPE, {27}},
        {VK_UP, {0, 72}},      {VK_DOWN, {0, 80}},    {VK_LEFT, {0, 75}},    {VK_RIGHT, {0, 77}},
        {VK_HOME, {0, 71}},    {VK_END, {0, 79}},     {VK_PRIOR, {0, 73}},   {VK_NEXT, {0, 81}},
        {VK_INSERT, {0, 82}},  {VK_DELETE, {0, 83}},  {VK_CLEAR, {0, 76}},   {VK_F1, {0, 59}},
        {VK_F10, {0, 68}},     {VK_F11, {0, 133}},    {VK_F12, {0, 134}},
        // These come as characters, or not at all.
        {'A', {}},             {VK_SPACE, {}},        {VK_NUMPAD5, {}},      {VK_SHIFT, {}},
        {VK_F13, {}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(kit::virtual_key_codes(c.key), c.codes) << c.key;
}

TEST(Win32KeyCodes, CharactersGiveTheirUtf8BytesAndControlCharactersNothing) {
    const struct {
        std::vector<unsigned> units;
        std::vector<int> codes;
        // clang-format off
    } cases[] = {
        {{'a', ' ', '~'}, {'a', ' ', '~'}},
        {{0xe9, 0x141}, {0xc3, 0xa9, 0xc5, 0x81}},               // é Ł
        {{0x20ac}, {0xe2, 0x82, 0xac}},                          // €: the program decides
        {{0xd83d, 0xde00}, {0xf0, 0x9f, 0x98, 0x80}},            // 😀, a surrogate pair
        {{0xd83d, 'a'}, {'a'}},                                  // half a pair left alone
        {{0xde00, 'b'}, {'b'}},
        // The keys above give these; Ctrl with a letter or Backspace types the rest.
        {{8, 9, 13, 27, 1, 10, 127, 0x85}, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        kit::TypedCharacters typed;
        std::vector<int> codes;
        for (const unsigned unit : c.units)
            for (const int code : typed.codes(unit)) codes.push_back(code);
        EXPECT_EQ(codes, c.codes) << testing::PrintToString(c.units);
    }
}

TEST(Win32KeyCodes, OnlyTheLeftButtonHasADoubleClick) {
    EXPECT_EQ(kit::message_press_kind(WM_LBUTTONDOWN), 513);
    EXPECT_EQ(kit::message_press_kind(WM_LBUTTONDBLCLK), 515);
    EXPECT_EQ(kit::message_press_kind(WM_RBUTTONDOWN), 516);
    EXPECT_EQ(kit::message_press_kind(WM_RBUTTONDBLCLK), 516);
    EXPECT_EQ(kit::message_press_kind(WM_MBUTTONDOWN), 519);
    EXPECT_EQ(kit::message_press_kind(WM_MBUTTONDBLCLK), 519);
    EXPECT_EQ(kit::message_press_kind(WM_LBUTTONUP), 0);
    EXPECT_EQ(kit::message_press_kind(WM_MOUSEMOVE), 0);
}

}  // namespace
