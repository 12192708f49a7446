/*
 * Runs test work in a forked child and folds how the child ended into one status number.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

int inChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            _exit(work());
        } catch (...) {
            _exit(125);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A non-root caller succeeds at once, and setgid comes before setuid because a process that has
// already given up root can no longer change its group.
bool dropRoot() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }
