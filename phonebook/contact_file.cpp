#include "phonebook/contact_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "phonebook/contact_text.h"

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

bool writeFully(int fd, const char* from, int count) {
    int done = 0;
    while (done < count) {
        const ssize_t n = write(fd, from + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<int>(n);
    }
    return true;
}

// Files made on Windows end their lines with CR LF; the text sees one "\n".
int joinLineEnds(char* text, int length) {
    if (std::memchr(text, '\r', length) == nullptr) return length;
    int out = 0;
    for (int in = 0; in < length; ++in) {
        if (text[in] == '\r' && in + 1 < length && text[in + 1] == '\n') continue;
        text[out++] = text[in];
    }
    return out;
}

// Makes the durable part of a rename: the directory entry itself.
void syncWorkingDirectory() {
    const int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

// A file size limit raises SIGXFSZ, which would end the program; the write's EFBIG is enough.
class SizeLimitSignalIgnored {
public:
    SizeLimitSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &saved_);
    }
    ~SizeLimitSignalIgnored() { sigaction(SIGXFSZ, &saved_, nullptr); }
    SizeLimitSignalIgnored(const SizeLimitSignalIgnored&) = delete;
    SizeLimitSignalIgnored& operator=(const SizeLimitSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

}  // namespace

ReadStatus readBook(char* text, int& length) {
    length = 0;
    const int fd = open(bookFileName, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const ReadStatus status = errno == ENOENT ? ReadStatus::missing : ReadStatus::openFailed;
        std::memset(text, 0, textSize);
        return status;
    }
    long got = readFully(fd, text, textSize);
    char beyond = 0;
    const bool tooBig = got == textSize && readFully(fd, &beyond, 1) == 1;
    close(fd);
    const bool failed = got < 0;
    if (failed) got = 0;
    length = joinLineEnds(text, static_cast<int>(got));
    std::memset(text + length, 0, textSize - length);
    if (failed) return ReadStatus::readFailed;
    return tooBig ? ReadStatus::tooBig : ReadStatus::read;
}

SaveResult saveBook(const char* text, int length) {
    if (length < 0 || length > textSize) return {SaveStatus::failed, EINVAL};
    struct stat old {};
    const bool hadFile = stat(bookFileName, &old) == 0;
    // A read-only contact file is not replaced behind its owner's back.
    if (hadFile && access(bookFileName, W_OK) != 0) return {SaveStatus::cannotCreate, errno};

    char temporary[64];
    std::snprintf(temporary, sizeof temporary, "%s.%ld.tmp", bookFileName, static_cast<long>(getpid()));
    unlink(temporary);  // left by an earlier save of a process with our number that was killed
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const bool forbidden = errno == EACCES || errno == EPERM || errno == EROFS;
        return {forbidden ? SaveStatus::cannotCreate : SaveStatus::failed, errno};
    }

    const SizeLimitSignalIgnored sizeLimit;
    bool ok = (!hadFile || fchmod(fd, old.st_mode & 07777) == 0) && writeFully(fd, text, length) &&
              fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary, bookFileName) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary);
        return {SaveStatus::failed, error};
    }
    syncWorkingDirectory();
    return {SaveStatus::saved, 0};
}
