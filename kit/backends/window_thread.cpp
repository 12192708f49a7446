#include "window_thread.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "context.h"
#include "os/fatal.h"
#include "os/quick_exit.h"

namespace kit {

void WindowThread::open(const WindowRequest& request) {
    std::unique_lock lock(mutex_);
    if (!started_) {
        started_ = true;
        start(lock, request);
    } else if (running_) {
        request_ = request;
        send(lock, Command::open);
    }
    if (!error_.empty()) {
        const std::string error = error_;
        lock.unlock();
        os::fatal(error);
    }
}

void WindowThread::close() {
    std::unique_lock lock(mutex_);
    if (!running_) return;
    send(lock, Command::close);
}

void WindowThread::wait_for_input(unsigned long long seen, std::chrono::milliseconds limit) {
    // A program that waits for input longer than a frame has drawn what it means to show:
    // shown now, rather than when the next frame is due (its first menu a frame sooner).
    if (limit > frame_interval) show_now();
    input().wait_for_push(seen, limit);
}

void WindowThread::show_now() {
    {
        std::lock_guard lock(screen().mutex);
        if (!screen().dirty) return;
    }
    show_now_ = true;
    wake();
}

void WindowThread::start(std::unique_lock<std::mutex>& lock, const WindowRequest& request) {
    error_ = start_window_system();
    if (!error_.empty()) return;
    if (first_ == FirstWindow::on_program_thread) {
        error_ = create_window(request);
        if (!error_.empty()) return;
        hand_over_window();
        window_open_ = true;
    }
    running_ = true;
    thread_ = std::thread([this] { run(); });
    // Registered once, at the first start: exit runs the hooks registered after it first.
    static const bool hooked = std::atexit(stop_at_exit) == 0;
    if (hooked) running_instance_ = this;
    if (first_ == FirstWindow::on_kit_thread) {
        request_ = request;
        send(lock, Command::open);
    }
}

// Hands a command to the kit thread and waits until it is done.
void WindowThread::send(std::unique_lock<std::mutex>& lock, Command command) {
    command_ = command;
    wake();
    changed_.wait(lock, [&] { return command_ == Command::none; });
}

void WindowThread::stop() {
    // Xlib ends the process from the kit thread itself when the display is lost, maybe while
    // it serves a command: the thread can neither take the lock again nor wait for its end.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    {
        std::unique_lock lock(mutex_);
        if (!running_) return;
        send(lock, Command::quit);
        running_ = false;
    }
    thread_.join();
    WindowThread* self = this;
    running_instance_.compare_exchange_strong(self, nullptr);
}

// The context, and with it the back end, lives until the process ends (the thread may use it
// during exit), so no destructor stops the thread at exit: this does, before the exit goes on.
void WindowThread::stop_at_exit() {
    if (WindowThread* running = running_instance_.load()) running->stop();
}

void WindowThread::run() {
    for (;;) {
        if (!serve_command()) return;
        present_if_due(show_now_.exchange(false));
        // Right before the sleep, which would not see events already taken from the window
        // system (showing a frame can take some).
        dispatch_events();
        sleep_until_work(frame_due_ms());
    }
}

// Carries out the program's command, if one waits; false once the thread is to end.
bool WindowThread::serve_command() {
    std::unique_lock lock(mutex_);
    const Command command = command_;
    if (command == Command::none) return true;
    destroy_window();
    window_open_ = false;
    if (command == Command::open) {
        error_ = create_window(request_);
        window_open_ = error_.empty();
    }
    command_ = Command::none;
    lock.unlock();
    changed_.notify_all();
    if (command == Command::quit) stop_window_system();
    return command != Command::quit;
}

void WindowThread::show_first_frame() {
    mark_dirty();
    present_frame();
}

void WindowThread::mark_dirty() {
    std::lock_guard lock(screen().mutex);
    screen().dirty = true;
}

void WindowThread::present_if_due(bool at_once) {
    if (!window_open_) return;
    bool due = false;
    {
        std::lock_guard lock(screen().mutex);
        due = screen().dirty && (at_once || Clock::now() >= last_present_ + frame_interval);
    }
    if (due) present_frame();
}

// Copies a changed picture into the frame and shows the frame.
void WindowThread::present_frame() {
    if (const std::string error = prepare_frame(); !error.empty()) os::fatal_quick(error);
    Screen& s = screen();
    {
        std::lock_guard lock(s.mutex);
        if (!s.dirty) return;
        // Cleared before the copy, under the lock that drawing takes: whatever is drawn after
        // the copy marks the picture again (and wakes the thread), so no change stays unshown.
        s.dirty = false;
        copy_frame(s.canvas);
    }
    if (const std::string error = show_frame(); !error.empty()) os::fatal_quick(error);
    last_present_ = Clock::now();
}

// How long until a changed picture is due, in milliseconds; -1 while nothing waits to be shown.
int WindowThread::frame_due_ms() const {
    if (!window_open_) return -1;
    std::lock_guard lock(screen().mutex);
    if (!screen().dirty) return -1;
    return ms_until(last_present_ + frame_interval);
}

int WindowThread::ms_until(Clock::time_point when) {
    const auto left = when - Clock::now();
    return static_cast<int>(
        std::max<long long>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 0));
}

void WindowThread::end_program() {
    std::cout.flush();
    std::fflush(stdout);
    os::quick_exit(0);
}

}  // namespace kit
