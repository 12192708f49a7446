#include "kit/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string_view>
#include <thread>

#include "kit/fatal.h"
#include "kit/input.h"
#include "kit/key_codes.h"
#include "kit/screen.h"

namespace kit::sdl {

namespace {

// Presents at most this often: about the display's rate.
constexpr auto frame_interval = std::chrono::milliseconds(16);
// For this long after an event the thread also wakes at frame rate, for work that SDL defers
// to its next look at the window system (focus changes, input methods); then it sleeps.
constexpr auto settle_time = std::chrono::seconds(1);

// Only this thread calls SDL, and it never sleeps in SDL's own event wait: that wait arms a
// wake-up which SDL sends to the waiting window over a second X connection with the next
// event, and when the window was closed right after, the server's BadWindow answer waited in
// that connection until SDL closed it at exit and ended the program with status 1. The thread
// sleeps on the window system's connection and on a descriptor of ours instead.

enum class Command { none, open, close, quit };

// Everything the program's thread and the kit thread share about the window.
struct Kit {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool ready = false;  // the attempt to start SDL's video is over
    bool video = false;  // and it succeeded: the kit thread serves commands
    std::string error;   // why the last attempt to open a window failed
    Command command = Command::none;
    int wake_fd = -1;  // the program's wake-up for the kit thread
    WindowRequest request;
    int scale = 0;
    int icon_width = 0, icon_height = 0;
    std::vector<unsigned int> icon;
    std::thread thread;
};

Kit& kit() {
    static Kit* const instance = new Kit;  // outlives the kit thread at exit
    return *instance;
}

// What the kit thread alone touches.
struct Window {
    SDL_Window* window = nullptr;
    int connection = -1;  // the window system's descriptor, when SDL tells it
    bool closeflag = true;
    std::chrono::steady_clock::time_point last_present{};
    std::chrono::steady_clock::time_point last_event{};
};

void wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(kit().wake_fd, &one, sizeof one);
}

[[noreturn]] void end_program() {
    std::cout.flush();
    std::fflush(stdout);
    std::quick_exit(0);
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("cannot open a window on display ") + (display ? display : "") + ": " +
               SDL_GetError();
    }
    // SDL falls back to drivers that show nothing when there is no display.
    const std::string_view driver =
        SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return no_display;
    }
    return {};
}

void present(Window& w) {
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (surface == nullptr) return;
    Screen& s = screen();
    {
        std::lock_guard lock(s.mutex);
        if (!s.dirty) return;
        s.dirty = false;
        const int width = std::min(s.canvas.width(), surface->w);
        const int height = std::min(s.canvas.height(), surface->h);
        if (width <= 0 || height <= 0) return;
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, s.canvas.data(),
                          s.canvas.width() * 4, surface->format->format, surface->pixels,
                          surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurface(w.window);
    w.last_present = std::chrono::steady_clock::now();
}

void mark_dirty() {
    std::lock_guard lock(screen().mutex);
    screen().dirty = true;
}

int ms_until(std::chrono::steady_clock::time_point when) {
    const auto left = when - std::chrono::steady_clock::now();
    return static_cast<int>(
        std::max<long long>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 0));
}

// How long the thread may sleep, in milliseconds, or -1 for as long as nothing comes.
int sleep_limit_ms(const Window& w) {
    if (w.window == nullptr) return -1;
    int limit = -1;
    const auto now = std::chrono::steady_clock::now();
    if (w.connection < 0 || now - w.last_event < settle_time) limit = ms_until(now + frame_interval);
    std::lock_guard lock(screen().mutex);
    if (screen().dirty) {
        const int due = ms_until(w.last_present + frame_interval);
        limit = limit < 0 ? due : std::min(limit, due);
    }
    return limit;
}

void present_if_due(Window& w) {
    if (w.window == nullptr) return;
    bool due = false;
    {
        std::lock_guard lock(screen().mutex);
        due = screen().dirty &&
              std::chrono::steady_clock::now() >= w.last_present + frame_interval;
    }
    if (due) present(w);
}

// Sleeps until the window system or the program has something for the thread, or the limit.
void sleep_until_work(const Window& w) {
    pollfd fds[2] = {{kit().wake_fd, POLLIN, 0}, {w.window ? w.connection : -1, POLLIN, 0}};
    if (::poll(fds, 2, sleep_limit_ms(w)) > 0 && (fds[0].revents & POLLIN) != 0) {
        std::uint64_t wakes = 0;
        [[maybe_unused]] const auto read = ::read(kit().wake_fd, &wakes, sizeof wakes);
    }
}

void handle(Window& w, const SDL_Event& e) {
    w.last_event = std::chrono::steady_clock::now();
    switch (e.type) {
        case SDL_QUIT:
            if (w.closeflag) end_program();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && w.closeflag) end_program();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                mark_dirty();
            break;
        case SDL_KEYDOWN:
            for (const int code : key_codes(e.key.keysym.sym)) input().push_key(code);
            break;
        case SDL_TEXTINPUT:
            for (const int code : text_codes(e.text.text)) input().push_key(code);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (const int kind = press_kind(e.button.button, e.button.clicks); kind != 0)
                input().push_press(kind, {e.button.x, e.button.y});
            break;
        default: break;
    }
}

void open(Window& w, const WindowRequest& request, const std::vector<unsigned int>& icon,
          int icon_width, int icon_height) {
    w.window = SDL_CreateWindow(request.title.c_str(), request.left, request.top, request.width,
                                request.height, SDL_WINDOW_SHOWN);
    if (w.window == nullptr) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    w.connection = SDL_GetWindowWMInfo(w.window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11
                       ? ConnectionNumber(info.info.x11.display)
                       : -1;
    w.last_event = std::chrono::steady_clock::now();
    w.closeflag = request.closeflag;
    if (!icon.empty()) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<unsigned int*>(icon.data()), icon_width, icon_height, 32, icon_width * 4,
            SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) {
            SDL_SetWindowIcon(w.window, surface);
            SDL_FreeSurface(surface);
        }
    }
    SDL_StartTextInput();
    mark_dirty();
    present(w);
}

void close(Window& w) {
    if (w.window == nullptr) return;
    SDL_DestroyWindow(w.window);
    w.window = nullptr;
}

// Carries out the program's command, if one waits; false once the thread is to end.
bool serve_command(Window& w) {
    Kit& k = kit();
    std::unique_lock lock(k.mutex);
    const Command command = k.command;
    if (command == Command::none) return true;
    if (command == Command::open) {
        close(w);
        open(w, k.request, k.icon, k.icon_width, k.icon_height);
        k.error = w.window == nullptr ? std::string("cannot open a window: ") + SDL_GetError() : "";
    } else {
        close(w);
    }
    k.command = Command::none;
    lock.unlock();
    k.changed.notify_all();
    if (command == Command::quit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return command != Command::quit;
}

void run() {
    Kit& k = kit();
    {
        std::string error = init_video();
        std::lock_guard lock(k.mutex);
        k.video = error.empty();
        k.error = std::move(error);
        k.ready = true;
    }
    k.changed.notify_all();
    if (!k.video) return;

    Window w;
    for (;;) {
        if (!serve_command(w)) return;
        present_if_due(w);
        // Showing a frame can read events into Xlib's queue, where the sleep would not see them.
        for (SDL_Event e; SDL_PollEvent(&e) != 0;) handle(w, e);
        sleep_until_work(w);
    }
}

// Hands a command to the kit thread and waits until it is done.
void send(std::unique_lock<std::mutex>& lock, Command command) {
    Kit& k = kit();
    k.command = command;
    wake();
    k.changed.wait(lock, [&] { return k.command == Command::none; });
}

void stop_at_exit() {
    Kit& k = kit();
    // Xlib ends the process from the kit thread itself when the display is lost.
    if (std::this_thread::get_id() == k.thread.get_id()) return;
    {
        std::unique_lock lock(k.mutex);
        k.changed.wait(lock, [&] { return k.ready; });
        if (k.video) send(lock, Command::quit);
    }
    k.thread.join();
}

}  // namespace

void start() {
    Kit& k = kit();
    std::lock_guard lock(k.mutex);
    if (k.started) return;
    k.started = true;
    k.wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (k.wake_fd < 0) fatal(std::string("cannot start the window thread: ") + std::strerror(errno));
    {
        std::lock_guard screen_lock(screen().mutex);
        screen().on_change = wake;
    }
    k.thread = std::thread(run);
    std::atexit(stop_at_exit);
}

void open_window(const WindowRequest& request) {
    start();
    Kit& k = kit();
    std::unique_lock lock(k.mutex);
    k.changed.wait(lock, [&] { return k.ready; });
    if (k.video) {
        k.request = request;
        send(lock, Command::open);
    }
    if (!k.error.empty()) {
        const std::string error = k.error;
        lock.unlock();
        fatal(error);
    }
}

void close_window() {
    Kit& k = kit();
    std::unique_lock lock(k.mutex);
    if (!k.ready || !k.video) return;
    send(lock, Command::close);
}

void set_icon(int width, int height, std::vector<unsigned int> argb) {
    Kit& k = kit();
    std::lock_guard lock(k.mutex);
    k.icon_width = width;
    k.icon_height = height;
    k.icon = std::move(argb);
}

void set_scale(int factor) {
    Kit& k = kit();
    std::lock_guard lock(k.mutex);
    k.scale = factor;
}

}  // namespace kit::sdl
