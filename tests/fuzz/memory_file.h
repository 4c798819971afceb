/*
 * Copies the fuzz input into an anonymous memfd so that readers which take a path can open it
 * through /proc/self/fd. The descriptor lives as long as the object, which is why copying is
 * deleted.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

// The fuzz input as a file that the readers open by path, kept in memory.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : fd_(memfd_create("input", 0)) {
        std::size_t written = 0;
        while (fd_ >= 0 && written < size) {
            ssize_t n = ::write(fd_, data + written, size - written);
            // A failed or zero-byte write stops the copy and leaves the file short; ok() reports
            // only whether the descriptor opened.
            if (n <= 0)
                break;
            written += std::size_t(n);
        }
    }
    ~MemoryFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    std::filesystem::path path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};
