// Colour commands: which are accepted and what the terminal is sent for them.
#include <gtest/gtest.h>

#include <utility>

#include "internal.h"

namespace {

using console::detail::parse_colour_command;

TEST(ConsoleColours, CommandsTakeTwoHexDigits) {
    struct Case {
        const char* command;
        int background;  // -1: not a colour command
        int foreground;
    };
    const Case cases[] = {
        {"color 1e", 1, 14}, {"color 0c", 0, 12},  {"color 9a", 9, 10}, {"color 7E", 7, 14},
        {"color 1", -1, 0},  {"color 1ef", -1, 0}, {"color g1", -1, 0}, {"colour 1e", -1, 0},
        {"color 11", -1, 0},  // the same colour twice would hide the text: refused
    };
    for (const Case& c : cases) {
        const auto colours = parse_colour_command(c.command);
        if (c.background < 0) {
            EXPECT_FALSE(colours) << c.command;
            continue;
        }
        ASSERT_TRUE(colours) << c.command;
        EXPECT_EQ(colours->background, c.background) << c.command;
        EXPECT_EQ(colours->foreground, c.foreground) << c.command;
    }
}

TEST(ConsoleColours, SequencesSetTerminalDefaultsOrTextColours) {
    // Blue background (0, 0, 128), light yellow text (255, 255, 0).
    EXPECT_EQ(console::detail::default_colours_sequence({1, 14}),
              "\x1b]11;rgb:00/00/80\x07\x1b]10;rgb:ff/ff/00\x07");
    EXPECT_EQ(console::detail::default_colours_sequence({7, 8}),
              "\x1b]11;rgb:c0/c0/c0\x07\x1b]10;rgb:80/80/80\x07");
}

// Text colours as near as the terminal goes: exact, the nearest of the xterm palette's fixed
// colours, or the ANSI colour of the same name.
TEST(ConsoleColours, TextColoursFollowTheTerminalsDepth) {
    using console::detail::TerminalKind;
    struct Case {
        console::detail::Colours colours;
        TerminalKind kind;
        const char* sequence;
    };
    const Case cases[] = {
        {{1, 14}, TerminalKind::direct_colour, "\x1b[38;2;255;255;0;48;2;0;0;128m"},
        {{7, 8}, TerminalKind::direct_colour, "\x1b[38;2;128;128;128;48;2;192;192;192m"},
        // The cube's (255, 255, 0) and (0, 0, 135); the grey ramp's 128 and 188.
        {{1, 14}, TerminalKind::colours256, "\x1b[38;5;226;48;5;18m"},
        {{7, 8}, TerminalKind::colours256, "\x1b[38;5;244;48;5;250m"},
        {{2, 10}, TerminalKind::colours256, "\x1b[38;5;46;48;5;28m"},
        // Blue and red swap places between the console's numbers and ANSI's.
        {{1, 14}, TerminalKind::colours16, "\x1b[93;44m"},
        {{4, 9}, TerminalKind::colours16, "\x1b[94;41m"},
        {{7, 8}, TerminalKind::colours16, "\x1b[90;47m"},
        {{0, 15}, TerminalKind::colours16, "\x1b[97;40m"},
        {{3, 5}, TerminalKind::colours16, "\x1b[35;46m"},
        {{6, 12}, TerminalKind::colours16, "\x1b[91;43m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(console::detail::text_colours_sequence(c.colours, c.kind), c.sequence)
            << c.colours.background << ' ' << c.colours.foreground << ' '
            << static_cast<int>(c.kind);
    }
}

// The colour query's answers: an OSC 11 answer before the DA1 answer means the terminal has
// default colours to set.
TEST(ConsoleColours, TerminalAnswersTellWhetherDefaultsCanBeSet) {
    struct Case {
        const char* name;
        std::string answer;
        bool default_colours;
        bool device_attributes;
    };
    const Case cases[] = {
        {"xterm, ended by ST", "\x1b]11;rgb:ffff/ffff/dddd\x1b\\\x1b[?64;1;2;6;22c", true, true},
        {"ended by BEL", "\x1b]11;rgb:0000/0000/0000\x07\x1b[?1;2c", true, true},
        {"attributes only", "\x1b[?1;2c", false, true},
        {"OSC answer after the attributes", "\x1b[?1;2c\x1b]11;rgb:0000/0000/0000\x07", false,
         true},
        {"keys typed meanwhile", "k\x1b[A\x1b[?62c", false, true},
        {"OSC answer, attributes still coming", "\x1b]11;rgb:0000/0000/0000\x07\x1b[?6", true,
         false},
        {"OSC answer cut short", "\x1b]11;rgb:00", false, false},
        {"nothing yet", "", false, false},
    };
    for (const Case& c : cases) {
        const auto answer = console::detail::parse_terminal_answer(c.answer);
        EXPECT_EQ(answer.default_colours, c.default_colours) << c.name;
        EXPECT_EQ(answer.device_attributes, c.device_attributes) << c.name;
    }
}

// The Windows console takes a colour command's digits as one attribute: background high.
TEST(ConsoleColours, WindowsAttributeHasTheCommandsDigits) {
    const std::pair<const char*, unsigned short> cases[] = {
        {"color 1e", 0x1e}, {"color 0c", 0x0c}, {"color f0", 0xf0}, {"color 7E", 0x7e}};
    for (const auto& [command, attribute] : cases) {
        const auto colours = parse_colour_command(command);
        ASSERT_TRUE(colours) << command;
        EXPECT_EQ(console::detail::console_attribute(*colours), attribute) << command;
    }
}

}  // namespace
