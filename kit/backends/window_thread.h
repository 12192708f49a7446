// What the window back ends of both platforms share: a kit thread that owns the window, serves
// the program's commands (open, close, quit) with a handshake, shows the screen's picture at
// most at frame rate, ends the program when the window asks it to, and one life cycle. A
// platform's back end derives from it and adds only what is its own: the window system's calls,
// its wake-up for the kit thread, and the translation of its events into input.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "backend.h"
#include "canvas.h"

namespace kit {

class WindowThread : public Backend {
public:
    using Clock = std::chrono::steady_clock;
    // Presents at most this often: about the display's rate.
    static constexpr auto frame_interval = std::chrono::milliseconds(16);

    // Where the first window opens. Later windows all open on the kit thread.
    enum class FirstWindow {
        on_program_thread,  // before the kit thread exists, which then takes the window over
        on_kit_thread,      // as every later one: a window system may tie a window to its thread
    };

    // The kit thread is started at the first open and stopped once, by stop(): at exit (see
    // stop()) or when the back end goes, whichever comes first.
    ~WindowThread() override = default;

    // The program's side, on its own thread.
    void open(const WindowRequest& request) final;
    void close() final;
    void present() final { wake(); }
    void wait_for_input(unsigned long long seen, std::chrono::milliseconds limit) final;
    void delay(int ms) final { sleep(ms); }

protected:
    explicit WindowThread(FirstWindow first) : first_(first) {}

    // Tells the kit thread to quit and waits until it has ended; nothing once it has. A back
    // end's destructor calls it first, while all that the thread uses is still there. The exit
    // of the process calls it too, from a hook registered at the first start: the thread has
    // closed the window system before the exit goes on to what was set up before it.
    void stop();

    // What the platform provides. On the program's thread, at the first open, before the kit
    // thread exists: starts the window system; why it could not, or nothing.
    virtual std::string start_window_system() = 0;
    // Opens the window asked for (on the thread FirstWindow says for the first, then on the kit
    // thread); why it could not, or nothing. It calls show_first_frame() once the window is up.
    virtual std::string create_window(const WindowRequest& request) = 0;
    // Program's thread, once it opened the first window: lets go of what ties the window to
    // this thread (a renderer's context), for the kit thread to take it up.
    virtual void hand_over_window() {}
    // Kit thread: closes the window, if one is open.
    virtual void destroy_window() = 0;
    // Kit thread, last: after the quit was served and the program's thread let go.
    virtual void stop_window_system() {}
    // Kit thread: gets the window's frame ready to take a picture; why it cannot, or nothing.
    virtual std::string prepare_frame() = 0;
    // Copies the canvas into the frame, under the screen's lock.
    virtual void copy_frame(const Canvas& canvas) = 0;
    // Puts the frame on the screen; why it could not, or nothing. A window that cannot show
    // its picture ends the program with that line: never a retry at full speed.
    virtual std::string show_frame() = 0;
    // Handles every event that waits, turning the window's into input.
    virtual void dispatch_events() = 0;
    // Sleeps until wake() or the window system has something for the thread, or for limit_ms
    // milliseconds (-1: no limit).
    virtual void sleep_until_work(int limit_ms) = 0;
    // Any thread: ends the kit thread's sleep_until_work.
    virtual void wake() = 0;

    // For the platform's window, on the thread that serves it.
    // Shows the picture of a window just made, drawn or not.
    void show_first_frame();
    // Shows a changed picture once a frame is due, or at once.
    void present_if_due(bool at_once = false);
    // The window shows something the picture must cover again (exposed, restored).
    static void mark_dirty();
    // Ends the program as its window's close box asks: standard output flushed, then the
    // quick exit (os/quick_exit.h), which runs the console layer's restore but neither atexit
    // handlers nor static destructors: the program's thread may still be drawing or waiting.
    [[noreturn]] static void end_program();
    // Whole milliseconds until `when`, rounded up; 0 when it has passed.
    static int ms_until(Clock::time_point when);

private:
    enum class Command { none, open, close, quit };

    void start(std::unique_lock<std::mutex>& lock, const WindowRequest& request);
    void send(std::unique_lock<std::mutex>& lock, Command command);
    static void stop_at_exit();
    void show_now();

    void run();
    bool serve_command();
    void present_frame();
    int frame_due_ms() const;

    const FirstWindow first_;

    // Shared by both threads, under mutex_.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool running_ = false;  // the kit thread serves commands until it quits
    std::string error_;     // why the last attempt to open a window failed
    Command command_ = Command::none;
    WindowRequest request_;
    std::thread thread_;

    std::atomic<bool> show_now_ = false;  // the program waits: present without waiting for a frame

    // The kit thread's own (the program's thread's while it opens the first window).
    bool window_open_ = false;
    Clock::time_point last_present_{};

    static inline std::atomic<WindowThread*> running_instance_ = nullptr;  // stopped at exit
};

}  // namespace kit
