/*
 * The constructor sets SIGXFSZ to ignored and keeps the old action in saved_; the destructor puts
 * that action back.
 */
#include "os/size_limit_posix.h"

namespace os {

SizeLimitSignalIgnored::SizeLimitSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved_);
}

SizeLimitSignalIgnored::~SizeLimitSignalIgnored() { sigaction(SIGXFSZ, &saved_, nullptr); }

}  // namespace os
