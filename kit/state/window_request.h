// A window as the program asks for it, and what the kit records of the one it opened.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

struct Icon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, row by row
};

struct WindowRequest {
    int width = 0, height = 0;
    std::string title;
    int left = 0, top = 0;
    bool closeflag = true;  // the close box ends the program with status 0
    Icon icon;
    int scale = 0;  // each pixel shown scale x scale; 0 for the desktop's scale
    bool takes_focus = true;  // false: shown without taking the keyboard focus
};

struct WindowInfo {
    bool open = false;
    int width = 0, height = 0, left = 0, top = 0;
    std::string title;
    int opened = 0;  // windows opened since the kit's state was last reset
    bool takes_focus = true;
};

}  // namespace kit
