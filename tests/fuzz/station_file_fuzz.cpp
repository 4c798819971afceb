/*
 * Runs the station file reader, the data fix-up and the schedule-hour check, in that order, on the
 * fuzz input held as a file, and ignores Failure exceptions.
 */
#include "core/station_file.h"
#include "platform/failure.h"
#include "tests/fuzz/memory_file.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFile file(data, size);
    if (!file.ok())
        return 0;
    auto model = std::make_unique<StationModel>();
    try {
        readStationFile(*model, file.path());
        fixUpStationData(*model);
        checkScheduleHours(*model, file.path());
    } catch (const Failure&) {
    }
    return 0;
}
