#include "link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

constexpr int linkLimit = 40;  // as many links as the kernel follows in one path

}  // namespace

bool linkTarget(const char* name, char* path, int size) {
    if (static_cast<int>(std::strlen(name)) >= size) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::strcpy(path, name);
    for (int links = 0;; ++links) {
        struct stat st {};
        // Whatever is not a link (a missing file included) is where the chain ends.
        if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (links == linkLimit) {
            errno = ELOOP;
            return false;
        }
        // A relative target replaces the link's own name within the link's directory.
        const char* slash = std::strrchr(path, '/');
        const int kept = slash == nullptr ? 0 : static_cast<int>(slash - path) + 1;
        char target[PATH_MAX];
        const ssize_t n = readlink(path, target, sizeof target);
        if (n < 0) return false;
        const int start = target[0] == '/' ? 0 : kept;
        if (n == static_cast<ssize_t>(sizeof target) || start + n >= size) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::memcpy(path + start, target, n);
        path[start + n] = 0;
    }
}
