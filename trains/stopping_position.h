#pragma once

#include "core/station_model.h"

#include <optional>
#include <string>

// Whether the station's platform flag names a platform with a table of stopping positions:
// "左空" or "右空", as exact text.
bool namesPlatform(const std::string& platformFlag);

// The x at which a train of `type` stands at the platform named by `platformFlag`. Nothing
// when the flag names no platform or its table has no row for the type's top speed (0).
std::optional<double> stoppingPosition(const std::string& platformFlag, const TrainType& type);
