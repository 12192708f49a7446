#include "contacts/contact_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "book_bytes.h"
#include "contacts/contact_text.h"
#include "link_target.h"
#include "os/size_limit_posix.h"

namespace {

// Reads until count bytes or the end of the file; -1 on an error.
long readFully(int fd, char* to, long count) {
    long got = 0;
    while (got < count) {
        const ssize_t n = read(fd, to + got, count - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        got += n;
    }
    return got;
}

// Writes from the start of the file; returns how many bytes got there (count, or fewer with
// errno telling why).
int writeFully(int fd, const char* from, int count) {
    int done = 0;
    while (done < count) {
        const ssize_t n = pwrite(fd, from + done, count - done, done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<int>(n);
    }
    return done;
}

// Makes the durable part of a rename: the entry in the directory of path.
void syncDirectoryOf(const char* path) {
    char directory[PATH_MAX];
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        std::strcpy(directory, ".");
    else
        std::snprintf(directory, sizeof directory, "%.*s",
                      std::max(1, static_cast<int>(slash - path)),
                      path);  // "/" for a file in the root
    const int dir = TEMP_FAILURE_RETRY(open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

// The new file takes the old one's permission bits, and its owner and group where we may give
// it away: root may, an ordinary user only to a group of their own (and otherwise keeps theirs).
// The owner goes first: a change of owner clears the set-user-ID and set-group-ID bits.
bool keepOwnerAndMode(int fd, const struct stat& old) {
    return (fchown(fd, old.st_uid, old.st_gid) == 0 || errno == EPERM) &&
           fchmod(fd, old.st_mode & 07777) == 0;
}

// The file's first bookBytesSize bytes, all that any reader looks at; -1 when it cannot be
// read. A rewrite in place that fails puts them back.
long readBackup(const char* path, char* to) {
    const int fd = TEMP_FAILURE_RETRY(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd < 0) return -1;
    const long got = readFully(fd, to, bookBytesSize);
    close(fd);
    return got;
}

// Where no file can be made beside the contact file (a read-only folder with a writable file),
// the file is rewritten in place; a write that fails puts the old text back, or removes the file
// when it made it.
SaveResult rewriteInPlace(const char* path, const char* text, int length, bool hadFile) {
    const int fd =
        TEMP_FAILURE_RETRY(open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd < 0) return {SaveStatus::cannotCreate, errno};
    struct stat before {};
    if (fstat(fd, &before) == 0 && !S_ISREG(before.st_mode)) {
        close(fd);
        return {SaveStatus::notRegularFile, 0};
    }
    char old[bookBytesSize];
    const long oldLength = readBackup(path, old);
    if (oldLength < 0 || fstat(fd, &before) != 0) {
        const int error = errno;
        close(fd);
        return {SaveStatus::failed, error};
    }

    const os::SizeLimitSignalIgnored sizeLimit;
    const int written = writeFully(fd, text, length);
    const bool ok = written == length && ftruncate(fd, length) == 0 && fsync(fd) == 0;
    const int error = ok ? 0 : errno;
    if (!ok && hadFile) {
        writeFully(fd, old, static_cast<int>(oldLength));
        ftruncate(fd, before.st_size);
        fsync(fd);
    }
    close(fd);
    if (!ok && !hadFile) unlink(path);
    return {ok ? SaveStatus::saved : SaveStatus::failed, error};
}

}  // namespace

ReadStatus readBook(char* text, int& length) {
    length = 0;
    // A signal can interrupt the open of a slow file (a network file): it is tried again.
    const int fd = TEMP_FAILURE_RETRY(open(bookFileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd < 0) {
        const ReadStatus status = errno == ENOENT ? ReadStatus::missing : ReadStatus::openFailed;
        std::memset(text, 0, textSize);
        return status;
    }
    // A pipe is not waited on (the open above does not wait either), and a device not read.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        std::memset(text, 0, textSize);
        return ReadStatus::readFailed;
    }
    char bytes[bookBytesSize];
    const long got = readFully(fd, bytes, bookBytesSize);
    close(fd);
    if (got < 0) {
        std::memset(text, 0, textSize);
        return ReadStatus::readFailed;
    }
    return textOfBookBytes(bytes, got, text, length);
}

SaveResult saveBook(const char* text, int length) {
    if (length < 0 || length > textSize) return {SaveStatus::failed, EINVAL};
    // A linked contact file (in a synced folder, say) is saved where the link leads.
    char path[PATH_MAX];
    if (!linkTarget(bookFileName, path, sizeof path)) return {SaveStatus::cannotCreate, errno};
    struct stat old {};
    const bool hadFile = stat(path, &old) == 0;
    // A device or a pipe is never replaced by a plain file.
    if (hadFile && !S_ISREG(old.st_mode)) return {SaveStatus::notRegularFile, 0};
    // A read-only contact file is not replaced behind its owner's back.
    if (hadFile && access(path, W_OK) != 0) return {SaveStatus::cannotCreate, errno};

    // One name for every save: the next save clears what a killed one left (under the lock).
    char temporary[PATH_MAX];
    const bool named = std::snprintf(temporary, sizeof temporary, "%s.tmp", path) <
                       static_cast<int>(sizeof temporary);
    if (named) unlink(temporary);
    const int fd = named
                       ? TEMP_FAILURE_RETRY(open(
                             temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666))
                       : -1;
    if (fd < 0) return rewriteInPlace(path, text, length, hadFile);

    const os::SizeLimitSignalIgnored sizeLimit;
    bool ok = (!hadFile || keepOwnerAndMode(fd, old)) && writeFully(fd, text, length) == length &&
              fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary, path) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary);
        return {SaveStatus::failed, error};
    }
    syncDirectoryOf(path);
    return {SaveStatus::saved, 0};
}
