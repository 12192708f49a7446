/*
 * Looks up a window by its title, maps its client area's top-left corner to screen coordinates and
 * copies width x height screen pixels from there into a 32-bit top-down DIB section, returning
 * them as 0xRRGGBB. A failed title conversion, a missing window, or a failed bitmap or blit gives
 * an empty vector.
 */
#include <windows.h>

#include "os/utf16_windows.h"
#include "screen_pixels.h"

std::vector<std::uint32_t> screen_pixels(const std::string& title, int width, int height) {
    wchar_t wide_title[256];
    if (!os::to_utf16(title.c_str(), wide_title, 256)) return {};
    HWND window = FindWindowW(nullptr, wide_title);
    if (window == nullptr) return {};
    POINT corner{0, 0};
    // Maps the client origin to screen coordinates, so the copy reads under the client area rather
    // than the window frame.
    ClientToScreen(window, &corner);
    // The screen's pixels where the window's client area lies, copied into 32-bit top-down rows.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so bits begin with the top row, matching the row
    // order promised by the header.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<std::uint32_t> pixels;
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, corner.x, corner.y, SRCCOPY)) {
            GdiFlush();
            const auto* row = static_cast<const std::uint32_t*>(bits);
            for (int i = 0; i < width * height; ++i) pixels.push_back(row[i] & 0xFFFFFF);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}
