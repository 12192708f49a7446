// The window on Windows: the window thread of window_thread.h, with the Win32 calls that make
// the window and show its frame, an event as its wake-up, and the message loop that turns the
// window's messages into input.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The kit's headers before windows.h: its macros would otherwise rename the kit's names.
#include "context.h"
#include "desktop_scale.h"
#include "key_codes_windows.h"
#include "os/fatal.h"
#include "window_thread.h"

#include <windows.h>

namespace kit {

namespace {

constexpr int max_scale = 4;
constexpr DWORD window_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr wchar_t window_class[] = L"kit window";
// Presents while a move of the window runs the system's own message loop.
constexpr UINT_PTR move_timer = 1;

std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring text(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

std::string system_error(DWORD code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message;
}

// The system's DPI / 96, rounded down, from 1 to max_scale.
int system_scale() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return std::clamp(dpi / 96, 1, max_scale);
}

// The system's scale, as far as a window of this inside fits the work area of the screen it
// opens on, with its frame.
int fitting_system_scale(const WindowRequest& request) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, window_style, FALSE, 0);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const bool known =
        GetMonitorInfoW(MonitorFromPoint({request.left, request.top}, MONITOR_DEFAULTTOPRIMARY),
                        &monitor) != 0;
    const RECT& work = monitor.rcWork;
    return fitting_scale(system_scale(), {request.width, request.height},
                         {frame.right - frame.left, frame.bottom - frame.top},
                         known ? Extent{work.right - work.left, work.bottom - work.top} : Extent{});
}

// A top-down 32-bit bitmap whose bytes are 0x00RRGGBB pixels, as the canvas holds them.
HBITMAP pixel_bitmap(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

HICON make_icon(const Icon& icon) {
    if (icon.argb.empty()) return nullptr;
    void* bits = nullptr;
    HBITMAP colour = pixel_bitmap(icon.width, icon.height, &bits);
    if (colour == nullptr) return nullptr;
    std::copy(icon.argb.begin(), icon.argb.end(), static_cast<std::uint32_t*>(bits));
    // The colour bitmap's alpha decides; the mask only has to be there.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>((icon.width + 15) / 16 * 2) *
                                          icon.height);
    HBITMAP mask = CreateBitmap(icon.width, icon.height, 1, 1, clear.data());
    ICONINFO parts{TRUE, 0, 0, mask, colour};
    HICON handle = mask != nullptr ? CreateIconIndirect(&parts) : nullptr;
    DeleteObject(colour);
    if (mask != nullptr) DeleteObject(mask);
    return handle;
}

// The .exe's icon 1, the one Explorer shows, at the square size of the system metric; none
// where the .exe has no icon.
HICON program_icon(int size_metric) {
    const int size = GetSystemMetrics(size_metric);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
}

class Win32Backend final : public WindowThread {
public:
    Win32Backend() : WindowThread(FirstWindow::on_kit_thread) {
        wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (wake_ == nullptr)
            os::fatal("cannot start the window thread: " + system_error(GetLastError()));
    }

    ~Win32Backend() override {
        stop();
        CloseHandle(wake_);
    }

    void sleep(int ms) override {
        if (ms > 0) Sleep(static_cast<DWORD>(ms));
    }

    // Beep plays in the system's own time (and returns at once where no speaker is, as under
    // Wine); the tone takes its time whatever it did.
    void tone(int frequency, int ms) override {
        if (ms <= 0) return;
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        if (frequency > 0) Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(ms));
        std::this_thread::sleep_until(end);
    }

private:
    // What the window thread alone touches.
    struct Window {
        HWND handle = nullptr;
        HDC frame_dc = nullptr;  // holds the frame's bitmap
        HBITMAP frame = nullptr;
        HGDIOBJ frame_dc_bitmap = nullptr;
        std::uint32_t* pixels = nullptr;
        int frame_width = 0, frame_height = 0;
        POINT outer{0, 0};  // the window's size with its frame
        TypedCharacters typed;
        HICON icon = nullptr;
        int scale = 1;
        bool closeflag = true;
    };

    // The class and the DPI awareness are the process's: registered on the program's thread,
    // for the windows that the window thread makes (a window belongs to the thread that made
    // it, which alone gets its messages).
    std::string start_window_system() override {
        // Our windows are drawn pixel for pixel; the system must not stretch them.
        SetProcessDPIAware();
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.style = CS_DBLCLKS;
        c.lpfnWndProc = window_procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        // For the title bar and the task bar; a window given an icon of its own shows that.
        c.hIcon = program_icon(SM_CXICON);
        c.hIconSm = program_icon(SM_CXSMICON);
        c.lpszClassName = window_class;
        if (RegisterClassExW(&c) == 0)
            return "cannot open a window: " + system_error(GetLastError());
        return {};
    }

    std::string create_window(const WindowRequest& request) override {
        w_.scale = request.scale > 0 ? std::min(request.scale, max_scale)
                                     : fitting_system_scale(request);
        w_.closeflag = request.closeflag;
        w_.frame_width = request.width * w_.scale;
        w_.frame_height = request.height * w_.scale;
        void* pixels = nullptr;
        w_.frame = pixel_bitmap(w_.frame_width, w_.frame_height, &pixels);
        if (w_.frame == nullptr) return "cannot open a window: " + system_error(GetLastError());
        w_.pixels = static_cast<std::uint32_t*>(pixels);
        w_.frame_dc = CreateCompatibleDC(nullptr);
        w_.frame_dc_bitmap = SelectObject(w_.frame_dc, w_.frame);

        // The client area, not the frame around it, sits where asked.
        RECT bounds{request.left, request.top, request.left + w_.frame_width,
                    request.top + w_.frame_height};
        AdjustWindowRectEx(&bounds, window_style, FALSE, 0);
        // A window that leaves the focus elsewhere never takes it, for a window manager under
        // Wine too, which would hand it over at the window's mapping; it keeps its task bar
        // button.
        const DWORD extended = request.takes_focus ? 0 : WS_EX_NOACTIVATE | WS_EX_APPWINDOW;
        w_.handle = CreateWindowExW(extended, window_class, wide(request.title).c_str(),
                                    window_style, bounds.left, bounds.top,
                                    bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr,
                                    nullptr, GetModuleHandleW(nullptr), this);
        if (w_.handle == nullptr) {
            const std::string error = "cannot open a window: " + system_error(GetLastError());
            destroy_window();
            return error;
        }
        // Windows cuts a new window to the screen before it knows it (see WM_GETMINMAXINFO):
        // a scale the user gave is shown whole.
        w_.outer = {bounds.right - bounds.left, bounds.bottom - bounds.top};
        SetWindowPos(w_.handle, nullptr, 0, 0, w_.outer.x, w_.outer.y,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        w_.icon = make_icon(request.icon);
        if (w_.icon != nullptr) {
            SendMessageW(w_.handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(w_.icon));
            SendMessageW(w_.handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(w_.icon));
        }
        show_first_frame();
        if (request.takes_focus) {
            ShowWindow(w_.handle, SW_SHOWNORMAL);
            SetForegroundWindow(w_.handle);
        } else {
            ShowWindow(w_.handle, SW_SHOWNOACTIVATE);
        }
        UpdateWindow(w_.handle);
        return {};
    }

    void destroy_window() override {
        if (w_.handle != nullptr) DestroyWindow(w_.handle);
        if (w_.frame_dc != nullptr) {
            SelectObject(w_.frame_dc, w_.frame_dc_bitmap);
            DeleteDC(w_.frame_dc);
        }
        if (w_.frame != nullptr) DeleteObject(w_.frame);
        if (w_.icon != nullptr) DestroyIcon(w_.icon);
        w_ = Window{};
    }

    // The frame lives as long as the window.
    std::string prepare_frame() override { return {}; }

    void copy_frame(const Canvas& canvas) override {
        GdiFlush();  // the frame's bits are ours only once GDI is done with them
        copy_scaled(canvas, {w_.pixels, w_.frame_width, w_.frame_height, w_.frame_width}, w_.scale);
    }

    // A blit that fails (a locked desktop) is made good by WM_PAINT when the window shows
    // again: no reason to end the program.
    std::string show_frame() override {
        if (w_.handle == nullptr) return {};
        if (HDC dc = GetDC(w_.handle); dc != nullptr) {
            BitBlt(dc, 0, 0, w_.frame_width, w_.frame_height, w_.frame_dc, 0, 0, SRCCOPY);
            ReleaseDC(w_.handle, dc);
        }
        return {};
    }

    void dispatch_events() override {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0;) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void sleep_until_work(int limit_ms) override {
        const DWORD limit = limit_ms < 0 ? INFINITE : static_cast<DWORD>(limit_ms);
        MsgWaitForMultipleObjectsEx(1, &wake_, limit, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }

    void wake() override { SetEvent(wake_); }

    static LRESULT CALLBACK window_procedure(HWND handle, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
        if (message == WM_NCCREATE) {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
            SetWindowLongPtrW(handle, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        }
        auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
        if (self == nullptr) return DefWindowProcW(handle, message, wparam, lparam);
        return self->handle(handle, message, wparam, lparam);
    }

    LRESULT handle(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            case WM_CLOSE:
                if (w_.closeflag) end_program();
                return 0;
            case WM_ERASEBKGND: return 1;  // the frame covers it all
            case WM_GETMINMAXINFO: {
                POINT& largest = reinterpret_cast<MINMAXINFO*>(lparam)->ptMaxTrackSize;
                largest.x = std::max(largest.x, w_.outer.x);
                largest.y = std::max(largest.y, w_.outer.y);
                return 0;
            }
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(handle, &paint);
                BitBlt(dc, 0, 0, w_.frame_width, w_.frame_height, w_.frame_dc, 0, 0, SRCCOPY);
                EndPaint(handle, &paint);
                return 0;
            }
            case WM_ENTERSIZEMOVE: SetTimer(handle, move_timer, 16, nullptr); return 0;
            case WM_EXITSIZEMOVE: KillTimer(handle, move_timer); return 0;
            case WM_TIMER:
                if (wparam == move_timer) present_if_due();
                return 0;
            case WM_SYSKEYDOWN:
                // F10 alone is a key of the program's; with Alt, keys belong to the system.
                if (wparam != VK_F10 || (lparam & (1 << 29)) != 0) break;
                [[fallthrough]];
            case WM_KEYDOWN:
                for (const int code : virtual_key_codes(static_cast<unsigned>(wparam)))
                    input().push_key(code);
                return 0;
            case WM_CHAR:
                for (const int code : w_.typed.codes(static_cast<unsigned>(wparam)))
                    input().push_key(code);
                return 0;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDOWN:
            case WM_MBUTTONDBLCLK: {
                // In the window's own pixels, as the program sees them.
                const Point at{static_cast<short>(LOWORD(lparam)) / w_.scale,
                               static_cast<short>(HIWORD(lparam)) / w_.scale};
                input().push_press(message_press_kind(message), at);
                return 0;
            }
            default: break;
        }
        return DefWindowProcW(handle, message, wparam, lparam);
    }

    HANDLE wake_ = nullptr;  // the program's wake-up for the window thread
    Window w_;
};

}  // namespace

std::unique_ptr<Backend> platform_backend() { return std::make_unique<Win32Backend>(); }

}  // namespace kit
