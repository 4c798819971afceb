/*
 * Writes the fuzz bytes to an in-memory file and reads it as a kiosk file; a thrown Failure is
 * swallowed, so only other faults end the run.
 */
#include "kiosk/kiosk_file.h"
#include "platform/failure.h"
#include "tests/fuzz/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFile file(data, size);
    if (!file.ok())
        return 0;
    try {
        readKioskFile(file.path());
    } catch (const Failure&) {
    }
    return 0;
}
