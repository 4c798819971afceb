#include "platform/whole_file.h"

#include "platform/failure.h"
#include "platform/file_kind.h"
#include "platform/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads into `to` until `size` bytes or the end of the file; gives how many, or -1 (errno).
ssize_t readUpTo(int fd, char* to, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, to + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return ssize_t(got);
}

} // namespace

std::string readWholeFile(const std::filesystem::path& file, std::string_view kind) {
    const auto fail = [&](const std::string& reason) {
        throw Failure("cannot load the " + std::string(kind) + " " + readableName(file) + ": " +
                      reason);
    };
    // Asked before opening, as opening a pipe would wait for a writer and a device may act on
    // being opened.
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0)
        fail(errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno));
    if (const std::string_view why = notAFile(named.st_mode); !why.empty())
        fail(std::string(why));

    // Without waiting, should a pipe have taken the file's place since.
    const OpenFile in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.fd() < 0)
        fail(std::strerror(errno));
    struct stat opened {};
    if (::fstat(in.fd(), &opened) != 0)
        fail(std::strerror(errno));
    if (const std::string_view why = notAFile(opened.st_mode); !why.empty())
        fail(std::string(why));
    const std::uintmax_t size = std::uintmax_t(opened.st_size);
    if (size > kLargestWholeFile)
        fail("too large: " + std::to_string(size) + " bytes, more than " +
             std::to_string(kLargestWholeFile));

    std::string bytes(size, '\0');
    const ssize_t got = readUpTo(in.fd(), bytes.data(), size);
    if (got < 0)
        fail(std::strerror(errno));
    // What was read must be the file as its size said: one that grows or shrinks meanwhile
    // is being written, and a part of it would be taken for the whole.
    const auto changed = [&](const std::string& then) {
        fail("changed size while it was read (" + std::to_string(size) + " bytes, then " + then +
             ")");
    };
    if (std::uintmax_t(got) < size)
        changed(std::to_string(got));
    char more = 0;
    const ssize_t beyond = readUpTo(in.fd(), &more, 1);
    if (beyond < 0)
        fail(std::strerror(errno));
    if (beyond > 0)
        changed("more");
    return bytes;
}
