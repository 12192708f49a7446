// Work that must not touch the test's own process: limits, lost privileges, endings.
#pragma once
#include <functional>

// Runs work in a child process; its exit status, or 128 + the signal that ended it. The
// child never returns into the test, not even by an exception (status 125).
int inChild(const std::function<int()>& work);

// Gives up root's right to ignore permissions (for the child of inChild): root becomes nobody.
bool dropRoot();
