#include <array>
#include <cstdio>

#include "console/internal.h"

namespace console::detail {

namespace {

struct Rgb {
    int r, g, b;
};

// The console's sixteen colours, by hexadecimal digit.
constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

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
    std::snprintf(text, sizeof text, "\x1b]11;rgb:%02x/%02x/%02x\x07\x1b]10;rgb:%02x/%02x/%02x\x07", bg.r,
                  bg.g, bg.b, fg.r, fg.g, fg.b);
    return text;
}

std::string text_colours_sequence(Colours colours) {
    const Rgb bg = palette[colours.background];
    const Rgb fg = palette[colours.foreground];
    char text[64];
    std::snprintf(text, sizeof text, "\x1b[38;2;%d;%d;%d;48;2;%d;%d;%dm", fg.r, fg.g, fg.b, bg.r, bg.g, bg.b);
    return text;
}

}  // namespace console::detail
