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

TEST(Win32KeyCodes, CharactersGiveTheirLatin1CodeAndControlCharactersNothing) {
    const struct {
        unsigned unit;
        std::optional<int> code;
        // clang-format off
    } cases[] = {
        {'a', 'a'}, {' ', ' '}, {'~', '~'}, {0xe9, 0xe9}, {0xff, 0xff},
        // The keys above give these; Ctrl with a letter or Backspace types the rest.
        {8, std::nullopt}, {9, std::nullopt}, {13, std::nullopt}, {27, std::nullopt},
        {1, std::nullopt}, {10, std::nullopt}, {127, std::nullopt},
        // Beyond Latin-1: the euro sign, half of a surrogate pair.
        {0x20ac, std::nullopt}, {0xd83d, std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(kit::character_code(c.unit), c.code) << c.unit;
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
