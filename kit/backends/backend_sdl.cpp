// The window on Linux: an SDL window served by a kit thread that owns every SDL video call.
// It shows the screen's picture when it changed and turns the window's events into input.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend.h"
#include "context.h"
#include "desktop_scale.h"
#include "double_click.h"
#include "os/fatal.h"
#include "key_codes_sdl.h"
#include "tone_sdl.h"

namespace kit {

namespace {

using Clock = std::chrono::steady_clock;

// Presents at most this often: about the display's rate.
constexpr auto frame_interval = std::chrono::milliseconds(16);
// For this long after an event the thread also wakes at frame rate, for work that SDL defers
// to its next look at the window system (focus changes, input methods); then it sleeps.
constexpr auto settle_time = std::chrono::seconds(1);

// SDL's video starts, and the first window opens, on the program's thread (see start()).
// From then on only the kit thread calls SDL's video, and it never sleeps in SDL's own event
// wait: that wait arms a wake-up which SDL sends to the waiting window over a second X
// connection with the next event, and when the window was closed right after, the server's
// BadWindow answer waited in that connection until SDL closed it at exit and ended the
// program with status 1. The thread sleeps on the window system's connection and on a
// descriptor of ours instead.

enum class Command { none, open, close, quit };

[[noreturn]] void end_program() {
    std::cout.flush();
    std::fflush(stdout);
    std::quick_exit(0);
}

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
    if (init_video_subsystem() != 0) {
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

int ms_until(Clock::time_point when) {
    const auto left = when - Clock::now();
    return static_cast<int>(
        std::max<long long>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 0));
}

// Copies the canvas into the window's surface, each pixel as a scale x scale block.
void copy_scaled(const Canvas& canvas, SDL_Surface* surface, int scale) {
    const int width = std::min(canvas.width(), surface->w / scale);
    const int height = std::min(canvas.height(), surface->h / scale);
    if (width <= 0 || height <= 0) return;
    if (scale == 1) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, canvas.data(), canvas.width() * 4,
                          surface->format->format, surface->pixels, surface->pitch);
        return;
    }
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width) * scale);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const int bytes = width * scale * surface->format->BytesPerPixel;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = canvas.data() + static_cast<std::size_t>(y) * canvas.width();
        for (int x = 0; x < width; ++x) std::fill_n(row.begin() + x * scale, scale, source[x]);
        std::uint8_t* first = pixels + static_cast<std::size_t>(y) * scale * surface->pitch;
        SDL_ConvertPixels(width * scale, 1, SDL_PIXELFORMAT_RGB888, row.data(),
                          width * scale * 4, surface->format->format, first, surface->pitch);
        for (int k = 1; k < scale; ++k) std::memcpy(first + k * surface->pitch, first, bytes);
    }
}

class SdlBackend : public Backend {
public:
    SdlBackend() {
        wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_fd_ < 0) os::fatal(std::string("cannot start the window thread: ") + std::strerror(errno));
        instance_ = this;
    }

    void open(const WindowRequest& request) override {
        std::unique_lock lock(mutex_);
        if (!started_) {
            start(request);
        } else if (video_) {
            request_ = request;
            send(lock, Command::open);
        }
        if (!error_.empty()) {
            const std::string error = error_;
            lock.unlock();
            os::fatal(error);
        }
    }

    void close() override {
        std::unique_lock lock(mutex_);
        if (!video_) return;
        send(lock, Command::close);
    }

    void present() override { wake(); }

    void wait_for_input(unsigned long long seen, std::chrono::milliseconds limit) override {
        // A program that waits for input longer than a frame has drawn what it means to show:
        // shown now, rather than when the next frame is due (its first menu a frame sooner).
        if (limit > frame_interval) show_now();
        input().wait_for_push(seen, limit);
    }

    void delay(int ms) override { sleep(ms); }

    void sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    void tone(int frequency, int ms) override { sdl_tone(frequency, ms); }

private:
    // What the kit thread alone touches once it runs.
    struct Window {
        SDL_Window* window = nullptr;
        int connection = -1;  // the window system's descriptor, when SDL tells it
        int scale = 1;
        bool closeflag = true;
        DoubleClick left_presses;
        Clock::time_point last_present{};
        Clock::time_point last_event{};
    };

    // The first window opens on the program's thread, while that is the only one: Xlib reads
    // its input-method tables with stdio, which otherwise locks the file at every character,
    // and the first frame waits for no other thread. Then the kit thread takes the window over.
    void start(const WindowRequest& request) {
        started_ = true;
        error_ = init_video();
        if (!error_.empty()) return;
        Window w;
        open_window(w, request);
        if (w.window == nullptr) return;
        video_ = true;
        thread_ = std::thread([this, w] { run(w); });
        std::atexit([] { instance_->stop_at_exit(); });
    }

    void show_now() {
        {
            std::lock_guard lock(screen().mutex);
            if (!screen().dirty) return;
        }
        show_now_ = true;
        wake();
    }

    void wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_fd_, &one, sizeof one);
    }

    // Hands a command to the kit thread and waits until it is done.
    void send(std::unique_lock<std::mutex>& lock, Command command) {
        command_ = command;
        wake();
        changed_.wait(lock, [&] { return command_ == Command::none; });
    }

    void stop_at_exit() {
        // Xlib ends the process from the kit thread itself when the display is lost.
        if (std::this_thread::get_id() == thread_.get_id()) return;
        {
            std::unique_lock lock(mutex_);
            send(lock, Command::quit);
        }
        thread_.join();
    }

    void run(Window w) {
        for (;;) {
            if (!serve_command(w)) return;
            present_if_due(w);
            // Showing a frame can read events into Xlib's queue, where the sleep would not see
            // them; so the queue is emptied right before the sleep.
            for (SDL_Event e; SDL_PollEvent(&e) != 0;) handle(w, e);
            sleep_until_work(w);
        }
    }

    // Carries out the program's command, if one waits; false once the thread is to end.
    bool serve_command(Window& w) {
        std::unique_lock lock(mutex_);
        const Command command = command_;
        if (command == Command::none) return true;
        destroy(w);
        if (command == Command::open) open_window(w, request_);
        command_ = Command::none;
        lock.unlock();
        changed_.notify_all();
        if (command == Command::quit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return command != Command::quit;
    }

    void open_window(Window& w, const WindowRequest& request) {
        create(w, request);
        error_ = w.window == nullptr ? std::string("cannot open a window: ") + SDL_GetError() : "";
    }

    void create(Window& w, const WindowRequest& request) {
        // Hidden first: the desktop's scale is known only once SDL has the display open.
        w.window = SDL_CreateWindow(request.title.c_str(), request.left, request.top,
                                    request.width, request.height, SDL_WINDOW_HIDDEN);
        if (w.window == nullptr) return;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const bool x11 = SDL_GetWindowWMInfo(w.window, &info) == SDL_TRUE &&
                         info.subsystem == SDL_SYSWM_X11;
        w.connection = x11 ? ConnectionNumber(info.info.x11.display) : -1;
        w.scale = request.scale > 0
                      ? request.scale
                      : desktop_scale(std::getenv("GDK_SCALE"),
                                      x11 ? XResourceManagerString(info.info.x11.display) : nullptr);
        if (w.scale > 1) SDL_SetWindowSize(w.window, request.width * w.scale, request.height * w.scale);
        w.closeflag = request.closeflag;
        w.left_presses = DoubleClick{};
        w.last_event = Clock::now();
        if (!request.icon.argb.empty()) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint32_t*>(request.icon.argb.data()), request.icon.width,
                request.icon.height, 32, request.icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
            if (surface != nullptr) {
                SDL_SetWindowIcon(w.window, surface);
                SDL_FreeSurface(surface);
            }
        }
        SDL_ShowWindow(w.window);
        SDL_StartTextInput();
        mark_dirty();
        present(w);
    }

    static void destroy(Window& w) {
        if (w.window == nullptr) return;
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
    }

    static void mark_dirty() {
        std::lock_guard lock(screen().mutex);
        screen().dirty = true;
    }

    static void present(Window& w) {
        SDL_Surface* surface = SDL_GetWindowSurface(w.window);
        if (surface == nullptr) return;
        Screen& s = screen();
        {
            std::lock_guard lock(s.mutex);
            if (!s.dirty) return;
            s.dirty = false;
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
            copy_scaled(s.canvas, surface, w.scale);
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        }
        SDL_UpdateWindowSurface(w.window);
        w.last_present = Clock::now();
    }

    void present_if_due(Window& w) {
        const bool asked = show_now_.exchange(false);
        if (w.window == nullptr) return;
        bool due = false;
        {
            std::lock_guard lock(screen().mutex);
            due = screen().dirty && (asked || Clock::now() >= w.last_present + frame_interval);
        }
        if (due) present(w);
    }

    // How long the thread may sleep, in milliseconds, or -1 for as long as nothing comes.
    static int sleep_limit_ms(const Window& w) {
        if (w.window == nullptr) return -1;
        int limit = -1;
        const auto now = Clock::now();
        if (w.connection < 0 || now - w.last_event < settle_time) limit = ms_until(now + frame_interval);
        std::lock_guard lock(screen().mutex);
        if (screen().dirty) {
            const int due = ms_until(w.last_present + frame_interval);
            limit = limit < 0 ? due : std::min(limit, due);
        }
        return limit;
    }

    // Sleeps until the window system or the program has something for the thread, or the limit.
    void sleep_until_work(const Window& w) {
        pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {w.window ? w.connection : -1, POLLIN, 0}};
        if (::poll(fds, 2, sleep_limit_ms(w)) > 0 && (fds[0].revents & POLLIN) != 0) {
            std::uint64_t wakes = 0;
            [[maybe_unused]] const auto read = ::read(wake_fd_, &wakes, sizeof wakes);
        }
    }

    static void handle(Window& w, const SDL_Event& e) {
        w.last_event = Clock::now();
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
                for (const int code : key_codes(e.key.keysym.sym, e.key.keysym.mod))
                    input().push_key(code);
                break;
            case SDL_TEXTINPUT:
                for (const int code : text_codes(e.text.text)) input().push_key(code);
                break;
            case SDL_MOUSEBUTTONDOWN: {
                // In the window's own pixels, as the program sees them.
                const Point at{e.button.x / w.scale, e.button.y / w.scale};
                const bool second = e.button.button == SDL_BUTTON_LEFT &&
                                    w.left_presses.press(e.button.timestamp, at);
                if (const int kind = press_kind(e.button.button, second); kind != 0)
                    input().push_press(kind, at);
                break;
            }
            default: break;
        }
    }

    static inline SdlBackend* instance_ = nullptr;  // lives until the process ends

    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool video_ = false;  // SDL's video and the first window are up: the kit thread serves commands
    std::string error_;   // why the last attempt to open a window failed
    Command command_ = Command::none;
    WindowRequest request_;
    int wake_fd_ = -1;    // the program's wake-up for the kit thread
    std::atomic<bool> show_now_ = false;  // the program waits: present without waiting for a frame
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Backend> platform_backend() { return std::make_unique<SdlBackend>(); }

}  // namespace kit
