// Writing under a file-size limit: past the limit a write raises SIGXFSZ, whose default action
// ends the program, where the write's EFBIG alone lets the caller report the failure.
#pragma once
#include <csignal>

namespace os {

// Ignores SIGXFSZ while it lives, so that a write past the limit fails with EFBIG; puts back
// the action that was set before.
class SizeLimitSignalIgnored {
public:
    SizeLimitSignalIgnored();
    ~SizeLimitSignalIgnored();
    SizeLimitSignalIgnored(const SizeLimitSignalIgnored&) = delete;
    SizeLimitSignalIgnored& operator=(const SizeLimitSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

}  // namespace os
