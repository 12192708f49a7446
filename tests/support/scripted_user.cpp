/*
 * Drives the program from the kit's idle hook: each time the program waits and no input is queued,
 * the front queued step runs. Steps are queued with then or its typing and clicking shortcuts.
 */
#include "tests/support/scripted_user.h"

#include <utility>

#include "kit/graphics.h"
#include "kit/testing.h"

ScriptedUser::ScriptedUser() { attach(); }

// Clearing the idle handler keeps the kit from calling back into a destroyed object.
ScriptedUser::~ScriptedUser() { kit::testing::on_idle({}); }

void ScriptedUser::attach() {
    kit::testing::on_idle([this] { takeStep(); });
}

void ScriptedUser::type(const std::string& keys) {
    for (unsigned char key : keys) kit::testing::press_key(key);
}

void ScriptedUser::click(int x, int y) { kit::testing::press_mouse(WM_LBUTTONDOWN, x, y); }

void ScriptedUser::then(std::function<void()> step) { steps_.push_back(std::move(step)); }

void ScriptedUser::thenType(const std::string& keys) {
    then([keys] { type(keys); });
}

void ScriptedUser::thenClick(int x, int y) {
    then([x, y] { click(x, y); });
}

bool ScriptedUser::waitsPastScript(const std::function<void()>& program) {
    try {
        program();
    } catch (const kit::testing::InputExhausted&) {
        // Running past the script counts as the expected outcome; other exceptions pass through.
        return true;
    }
    return false;
}

void ScriptedUser::takeStep() {
    if (steps_.empty()) return;
    // Taken off first: a step may add steps of its own.
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
}
