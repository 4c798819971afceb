/*
 * Makes a uniquely named folder with mkdtemp under std::filesystem's temporary directory, which
 * follows TMPDIR. It removes the whole tree when destroyed. A removal error is reported as a gtest
 * failure rather than thrown.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

TempFolder::TempFolder() {
    // Named after the test program, as QTemporaryDir names its folders.
    std::string pattern =
        (std::filesystem::temp_directory_path() / program_invocation_short_name).native() +
        "-XXXXXX";
    // mkdtemp replaces the XXXXXX in pattern's own buffer, so afterwards pattern holds the real
    // path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " +
                                 std::strerror(errno));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload keeps the destructor from throwing; ADD_FAILURE marks the test
    // failed and lets it go on.
    std::filesystem::remove_all(path_, error);
    if (error)
        ADD_FAILURE() << "cannot remove the temporary folder " << path_.native() << ": "
                      << error.message();
}
