// The application icon, drawn here rather than shipped as an image.
#pragma once
#include <array>

constexpr int iconSize = 64;

// 0xAARRGGBB pixels row by row: a blue tile with the grid, crosses and circles.
std::array<unsigned int, iconSize * iconSize> ticTacToeIcon();
