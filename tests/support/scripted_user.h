// A user who acts when the program waits: each time it waits for input and none is queued,
// the next step of the script runs (typing, clicking, looking at the window). When no step
// is left the waiting call throws kit::testing::InputExhausted.
#pragma once
#include <deque>
#include <functional>
#include <string>

class ScriptedUser {
public:
    // Takes over the idle handler of the kit as it is now.
    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Takes over the idle handler again: kit::testing::use_headless forgets it.
    void attach();

    // Input queued at once, before the program asks for it.
    static void type(const std::string& keys);
    static void click(int x, int y);

    // Steps taken one at each wait, in order.
    void then(std::function<void()> step);
    void thenType(const std::string& keys);
    void thenClick(int x, int y);

    // Runs the program's code; true when it waited for input the script no longer had.
    bool waitsPastScript(const std::function<void()>& program);
    bool done() const { return steps_.empty(); }
    void forget() { steps_.clear(); }  // the steps not taken

private:
    void takeStep();

    std::deque<std::function<void()>> steps_;
};
