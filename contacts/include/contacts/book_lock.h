// The lock that makes each change of the contact file one step, from its read to its save, so
// that two phone books on one folder never save over each other's changes.
#pragma once
#include <cstdint>

// An advisory lock on a companion file beside the contact file ("Phone book.txt.lock", beside
// the file that its links lead to); where that cannot be made (a read-only folder, whose saves
// rewrite the file in place), on the contact file itself. It dies with its holder, so a phone
// book killed during a save never blocks another. Readers need none: a save renames a whole
// new file into place.
class BookLock {
public:
    // Waits up to lockWaitMs for a change that another phone book is making.
    BookLock();
    ~BookLock();
    BookLock(const BookLock&) = delete;
    BookLock& operator=(const BookLock&) = delete;

    // Another phone book kept the file longer than the wait: change nothing.
    bool busy() const { return busy_; }

private:
    std::intptr_t handle_;
    bool busy_ = false;
};

constexpr int lockWaitMs = 5000;

// The companion file that carries the lock of the contact file at path.
constexpr const char* lockSuffix = ".lock";
