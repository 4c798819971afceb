#include "platform/whole_file.h"

#include "platform/failure.h"
#include "platform/file_names.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

std::string readWholeFile(const std::filesystem::path& file, std::string_view kind) {
    const auto fail = [&](const std::string& reason) {
        throw Failure("cannot load the " + std::string(kind) + " " + readableName(file) + ": " +
                      reason);
    };
    // Asked before opening, as opening a pipe would wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        fail("no such file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        fail(error.message());

    std::ifstream in(file, std::ios::binary);
    if (!in)
        fail(std::strerror(errno));
    std::string bytes(size, '\0');
    in.read(bytes.data(), std::streamsize(size));
    if (in.bad())
        fail(std::strerror(errno));
    // A file cut short since its size was taken is read as far as it goes.
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}
