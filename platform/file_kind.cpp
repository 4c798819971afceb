/*
 * Names why a stat mode is not a readable file; empty for ordinary files.
 */
#include "platform/file_kind.h"

#include <sys/stat.h>

std::string_view notAFile(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (!S_ISREG(mode))
        return "is not an ordinary file";
    return {};
}
