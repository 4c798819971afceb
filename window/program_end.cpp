/*
 * Flushes standard output and error, then exits with status 0.
 */
#include "window/program_end.h"

#include <cstdio>
#include <cstdlib>

void endProgram() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
