// The window on Linux: the kit thread of window_thread.h serving an SDL window, with SDL's
// video calls (every one of them on that thread once it runs), a descriptor as its wake-up,
// and the translation of the window's events into input.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client-core.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "context.h"
#include "desktop_scale.h"
#include "double_click.h"
#include "frame_sdl.h"
#include "key_codes_sdl.h"
#include "os/fatal.h"
#include "tone_sdl.h"
#include "window_thread.h"

namespace kit {

namespace {

// For this long after an event the thread also wakes at frame rate, for work that SDL defers
// to its next look at the window system (focus changes, input methods); then it sleeps.
constexpr auto settle_time = std::chrono::seconds(1);

// SDL's video starts, and the first window opens, on the program's thread (see
// start_window_system()). From then on only the kit thread calls SDL's video, and it never
// sleeps in SDL's own event wait: that wait arms a wake-up which SDL sends to the waiting window
// over a second X connection with the next event, and when the window was closed right after,
// the server's BadWindow answer waited in that connection until SDL closed it at exit and ended
// the program with status 1. The thread sleeps on the window system's connection and on a
// descriptor of ours instead.

// libdbus finds a session bus by its address or at $XDG_RUNTIME_DIR/bus; without either it
// would launch one.
bool session_bus_known() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return runtime != nullptr && ::stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 &&
           S_ISSOCK(bus.st_mode);
}

// SDL's start connects to the session bus, and where there is none libdbus runs dbus-launch:
// a fork and an exec before the window opens, and a bus daemon left running where it is
// installed. Nothing the kit uses needs a bus then, so an address that opens nothing stands
// in while SDL starts (on the program's only thread; no child ever sees it).
int init_video_subsystem() {
    const bool no_bus = !session_bus_known();
    if (no_bus) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (no_bus) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    return status;
}

std::string init_video() {
    constexpr const char* no_display = "cannot open a window: no display (is DISPLAY set?)";
    const char* display = std::getenv("DISPLAY");
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (display == nullptr && !wayland) return no_display;
    // Without Wayland, trying its driver only adds a stray line on standard error.
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C and the like stay the program's
    // An ordinary desktop window: it neither holds off the screen saver nor asks to bypass
    // the compositor.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front counts, as on Windows: without this SDL
    // drops a press that comes within 10 ms of the window taking the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (init_video_subsystem() != 0) {
        return std::string("cannot open a window on display ") + (display ? display : "") + ": " +
               SDL_GetError();
    }
    // SDL falls back to drivers that show nothing when there is no display.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return no_display;
    }
    return {};
}

// What the kit needs of the window system behind a window: the descriptor its events come
// on, and on X11 the window itself and the server's resources (Xft.dpi, the desktop's scale).
struct WindowSystem {
    int connection = -1;
    Display* x11_display = nullptr;
    ::Window x11_window = 0;
    const char* resources = nullptr;
};

WindowSystem window_system(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return {};
    switch (info.subsystem) {
        case SDL_SYSWM_X11: {
            Display* display = info.info.x11.display;
            return {ConnectionNumber(display), display, info.info.x11.window,
                    XResourceManagerString(display)};
        }
        case SDL_SYSWM_WAYLAND: return {wl_display_get_fd(info.info.wl.display)};
        default: return {};
    }
}

// The desktop's room for windows on the window's screen (its panels aside); nothing when SDL
// cannot tell. The window manager's frame is not known before the window shows.
Extent work_area(SDL_Window* window) {
    SDL_Rect room{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &room) != 0) return {};
    return {room.w, room.h};
}

// Asks the window manager to show the window without giving it the keyboard focus: on X11 a
// user time of 0 set before the window is mapped (EWMH). Wayland has no such request.
void show_without_focus(const WindowSystem& system) {
    if (system.x11_display == nullptr) return;
    const long never = 0;
    XChangeProperty(system.x11_display, system.x11_window,
                    XInternAtom(system.x11_display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&never), 1);
}

class SdlBackend final : public WindowThread {
public:
    SdlBackend() : WindowThread(FirstWindow::on_program_thread) {
        wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_fd_ < 0)
            os::fatal(std::string("cannot start the window thread: ") + std::strerror(errno));
    }

    ~SdlBackend() override {
        stop();
        ::close(wake_fd_);
    }

    void sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    void tone(int frequency, int ms) override { sdl_tone(frequency, ms); }

private:
    // What the kit thread alone touches once it runs.
    struct Window {
        SDL_Window* window = nullptr;
        int connection = -1;  // the window system's descriptor
        int scale = 1;
        bool closeflag = true;
        DoubleClick left_presses;
        Clock::time_point last_event{};
    };

    // The first window opens on the program's thread, while that is the only one: Xlib reads
    // its input-method tables with stdio, which otherwise locks the file at every character,
    // and the first frame waits for no other thread. Then the kit thread takes the window over.
    std::string start_window_system() override { return init_video(); }

    std::string create_window(const WindowRequest& request) override {
        // Hidden first: the desktop's scale is known only once SDL has the display open, and a
        // renderer may make SDL remake the window.
        w_.window = SDL_CreateWindow(request.title.c_str(), request.left, request.top,
                                     request.width, request.height, SDL_WINDOW_HIDDEN);
        if (w_.window == nullptr) return std::string("cannot open a window: ") + SDL_GetError();
        if (std::string error = frame_.attach(w_.window); !error.empty()) return error;
        const WindowSystem system = window_system(w_.window);
        w_.connection = system.connection;
        w_.scale = request.scale > 0
                       ? request.scale
                       : fitting_scale(desktop_scale(std::getenv("GDK_SCALE"), system.resources),
                                       {request.width, request.height}, {}, work_area(w_.window));
        if (w_.scale > 1)
            SDL_SetWindowSize(w_.window, request.width * w_.scale, request.height * w_.scale);
        w_.closeflag = request.closeflag;
        w_.left_presses = DoubleClick{};
        w_.last_event = Clock::now();
        if (!request.icon.argb.empty()) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint32_t*>(request.icon.argb.data()), request.icon.width,
                request.icon.height, 32, request.icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
            if (surface != nullptr) {
                SDL_SetWindowIcon(w_.window, surface);
                SDL_FreeSurface(surface);
            }
        }
        if (!request.takes_focus) show_without_focus(system);
        SDL_ShowWindow(w_.window);
        SDL_StartTextInput();
        show_first_frame();
        return {};
    }

    void hand_over_window() override { frame_.release_thread(); }

    void destroy_window() override {
        if (w_.window == nullptr) return;
        frame_.detach();
        SDL_DestroyWindow(w_.window);
        w_.window = nullptr;
    }

    void stop_window_system() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    std::string prepare_frame() override { return frame_.prepare(); }
    void copy_frame(const Canvas& canvas) override { frame_.copy(canvas, w_.scale); }
    std::string show_frame() override { return frame_.show(); }

    // Showing a frame can read events into Xlib's queue, where the sleep would not see them.
    void dispatch_events() override {
        for (SDL_Event e; SDL_PollEvent(&e) != 0;) handle(e);
    }

    void sleep_until_work(int limit_ms) override {
        // A window system whose descriptor SDL does not tell is looked at at frame rate.
        if (w_.window != nullptr &&
            (w_.connection < 0 || Clock::now() - w_.last_event < settle_time)) {
            const int settle = ms_until(Clock::now() + frame_interval);
            limit_ms = limit_ms < 0 ? settle : std::min(limit_ms, settle);
        }
        pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {w_.window ? w_.connection : -1, POLLIN, 0}};
        if (::poll(fds, 2, limit_ms) > 0 && (fds[0].revents & POLLIN) != 0) {
            std::uint64_t wakes = 0;
            [[maybe_unused]] const auto read = ::read(wake_fd_, &wakes, sizeof wakes);
        }
    }

    void wake() override {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_fd_, &one, sizeof one);
    }

    void handle(const SDL_Event& e) {
        w_.last_event = Clock::now();
        switch (e.type) {
            case SDL_QUIT:
                if (w_.closeflag) end_program();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE && w_.closeflag) end_program();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    mark_dirty();
                break;
            case SDL_KEYDOWN:
                for (const int code : key_codes(e.key.keysym.sym, e.key.keysym.mod))
                    input().push_key(code);
                break;
            case SDL_TEXTINPUT:
                for (const int code : text_codes(e.text.text)) input().push_key(code);
                break;
            case SDL_MOUSEBUTTONDOWN: {
                // In the window's own pixels, as the program sees them.
                const Point at{e.button.x / w_.scale, e.button.y / w_.scale};
                const bool second = e.button.button == SDL_BUTTON_LEFT &&
                                    w_.left_presses.press(e.button.timestamp, at);
                if (const int kind = press_kind(e.button.button, second); kind != 0)
                    input().push_press(kind, at);
                break;
            }
            default: break;
        }
    }

    int wake_fd_ = -1;  // the program's wake-up for the kit thread
    Window w_;
    SdlFrame frame_;
};

}  // namespace

std::unique_ptr<Backend> platform_backend() { return std::make_unique<SdlBackend>(); }

}  // namespace kit
