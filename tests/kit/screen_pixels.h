// What a window shows, read back from the screen (not from the kit's canvas).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The top left width x height pixels of the window with this title, row by row, as 0xRRGGBB;
// empty when there is no such window.
std::vector<std::uint32_t> screen_pixels(const std::string& title, int width, int height);
