#include "contacts/book_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "contacts/contact_file.h"
#include "link_target.h"

namespace {

constexpr int retryMs = 5;

// The descriptor that carries the lock, or -1 when there is nothing that could.
int openLockCarrier() {
    char book[PATH_MAX];
    char lock[PATH_MAX + 8];
    if (!linkTarget(bookFileName, book, sizeof book)) return -1;
    std::snprintf(lock, sizeof lock, "%s%s", book, lockSuffix);
    // Never through a link planted in its place, and never waiting on a pipe.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = TEMP_FAILURE_RETRY(open(lock, O_RDWR | O_CREAT | flags, 0666));
    if (fd < 0) fd = TEMP_FAILURE_RETRY(open(lock, O_RDONLY | flags));  // made by another user
    if (fd < 0) fd = TEMP_FAILURE_RETRY(open(book, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return fd;
}

}  // namespace

BookLock::BookLock() : handle_(openLockCarrier()) {
    const int fd = static_cast<int>(handle_);
    if (fd < 0) return;  // no file and no folder to write to: the save fails on its own
    for (int waited = 0;; waited += retryMs) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        // A file system without locks cannot be locked; its saves stay whole all the same.
        if (errno != EWOULDBLOCK) return;
        if (waited >= lockWaitMs) {
            busy_ = true;
            return;
        }
        usleep(retryMs * 1000);
    }
}

BookLock::~BookLock() {
    if (handle_ >= 0) close(static_cast<int>(handle_));
}
