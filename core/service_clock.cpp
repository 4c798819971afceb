/*
 * Fills the model's service-day time from one reading; updateNowSeconds reads what readClockValues
 * stores, so it must run second.
 */
#include "core/service_clock.h"

void readClockValues(StationModel& model, const ClockReading& reading) {
    // Wall hour 1 is stored as 25.
    model.nowHour = static_cast<std::int16_t>(serviceHour(reading.hour));
    model.nowMinute = static_cast<std::int16_t>(reading.minute);
    model.nowSecond = static_cast<std::int16_t>(reading.second);
}

void updateNowSeconds(StationModel& model) {
    model.nowSeconds = serviceSeconds(model.nowHour, model.nowMinute, model.nowSecond);
}
