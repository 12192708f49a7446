#include "tests/support/scratch_dir.h"

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() : previous_(fs::current_path()) {
    // std::filesystem alone, so that the tests build on Windows too.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("scratch-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) path_ = candidate;
    }
    if (path_.empty()) std::abort();
    fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
    fs::current_path(previous_);
    std::error_code ignored;
    // A test may have made it read-only.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}
