#include <array>
#include <cstdio>

#include "internal.h"

namespace console::detail {

namespace {

struct Rgb {
    int r, g, b;
};

// The console's sixteen colours, by hexadecimal digit.
// clang-format off
constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};
// clang-format on

// The ANSI colour of the same name for each console colour: the console counts blue as 1
// and red as 4, ANSI the other way round.
constexpr std::array<int, 16> ansi_index{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The SGR parameter of ANSI colour `index`: normal from base on, bright from base + 60 on.
int ansi_parameter(int index, int base) { return index < 8 ? base + index : base + 60 + index - 8; }

// Entry 16 to 255 of the xterm palette: a 6x6x6 cube, then a ramp of greys. Its first
// sixteen are not fixed: each terminal gives them colours of its own.
Rgb xterm_colour(int index) {
    constexpr std::array<int, 6> cube_levels{0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        const int grey = 8 + 10 * (index - 232);
        return {grey, grey, grey};
    }
    const int cube = index - 16;
    return {cube_levels[cube / 36], cube_levels[cube / 6 % 6], cube_levels[cube % 6]};
}

int distance(Rgb a, Rgb b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

int nearest_of_256(Rgb rgb) {
    int best = 16;
    for (int index = 17; index < 256; ++index) {
        if (distance(xterm_colour(index), rgb) < distance(xterm_colour(best), rgb)) best = index;
    }
    return best;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Colours> parse_colour_command(std::string_view command) {
    constexpr std::string_view prefix = "color ";
    if (command.size() != prefix.size() + 2 || !command.starts_with(prefix)) return std::nullopt;
    const int background = hex_digit(command[prefix.size()]);
    const int foreground = hex_digit(command[prefix.size() + 1]);
    // The console refuses a foreground equal to the background: text would vanish.
    if (background < 0 || foreground < 0 || background == foreground) return std::nullopt;
    return Colours{background, foreground};
}

unsigned short console_attribute(Colours colours) {
    return static_cast<unsigned short>(colours.background << 4 | colours.foreground);
}

std::string default_colours_sequence(Colours colours) {
    const Rgb bg = palette[colours.background];
    const Rgb fg = palette[colours.foreground];
    char text[64];
    std::snprintf(text, sizeof text, "\x1b]11;rgb:%02x/%02x/%02x\x07\x1b]10;rgb:%02x/%02x/%02x\x07",
                  bg.r, bg.g, bg.b, fg.r, fg.g, fg.b);
    return text;
}

std::string text_colours_sequence(Colours colours, TerminalKind kind) {
    const Rgb bg = palette[colours.background];
    const Rgb fg = palette[colours.foreground];
    char text[64];
    if (kind == TerminalKind::colours256) {
        std::snprintf(text, sizeof text, "\x1b[38;5;%d;48;5;%dm", nearest_of_256(fg),
                      nearest_of_256(bg));
    } else if (kind == TerminalKind::colours16) {
        std::snprintf(text, sizeof text, "\x1b[%d;%dm",
                      ansi_parameter(ansi_index[colours.foreground], 30),
                      ansi_parameter(ansi_index[colours.background], 40));
    } else {
        std::snprintf(text, sizeof text, "\x1b[38;2;%d;%d;%d;48;2;%d;%d;%dm", fg.r, fg.g, fg.b,
                      bg.r, bg.g, bg.b);
    }
    return text;
}

}  // namespace console::detail
