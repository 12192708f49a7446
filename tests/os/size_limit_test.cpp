// Writing under a file-size limit: EFBIG while the guard lives, the earlier action after it.
#include "os/size_limit_posix.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "tests/support/child_process.h"
#include "tests/support/scratch_dir.h"

namespace {

volatile std::sig_atomic_t signalsSeen = 0;

void countSignal(int) { signalsSeen = signalsSeen + 1; }

struct sigaction actionNow() {
    struct sigaction now {};
    sigaction(SIGXFSZ, nullptr, &now);
    return now;
}

// A write at the limit fails with EFBIG alone while the guard lives, under the default action
// (which would end the child) and under a handler of the child's own; after the guard, that
// action is back as it was.
TEST(SizeLimit, WritePastTheLimitFailsQuietlyAndTheEarlierActionComesBack) {
    ScratchDir dir;
    const int status = inChild([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit fileSize{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 2;
        const int fd = open("file", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return 3;
        const char bytes[150] = {};
        {
            const os::SizeLimitSignalIgnored guard;
            if (write(fd, bytes, sizeof bytes) != 100) return 4;  // up to the limit
            if (write(fd, bytes, 1) != -1 || errno != EFBIG) return 5;
        }
        if (actionNow().sa_handler != SIG_DFL) return 6;

        struct sigaction handler {};
        handler.sa_handler = countSignal;
        handler.sa_flags = SA_RESTART;
        sigaction(SIGXFSZ, &handler, nullptr);
        {
            const os::SizeLimitSignalIgnored guard;
            if (write(fd, bytes, 1) != -1 || errno != EFBIG || signalsSeen != 0) return 7;
        }
        const struct sigaction after = actionNow();
        if (after.sa_handler != countSignal || (after.sa_flags & SA_RESTART) == 0) return 8;
        if (write(fd, bytes, 1) != -1 || errno != EFBIG || signalsSeen != 1) return 9;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
