#pragma once

#include "core/station_model.h"

// The seconds at which a stopped train's doors change: its door picture shows from
// T - L + R + 10, and the doors close at T - 4. Each is a Double sum taken left to right, as the
// runner's other bounds are. The runner changes the picture on these seconds and the start-up
// placement shows what lies between them, so a start and a running station agree.
struct DoorSeconds {
    double open;
    double close;
};

inline DoorSeconds doorSeconds(double T, double L, double R) {
    return {T - L + R + 10, T - 4};
}

// Whether a train of `type` stands with its doors open at `now`: only "開" opens them.
inline bool doorsOpenAt(const TrainType& type, DoorSeconds doors, double now) {
    return type.doorMode == "開" && doors.open <= now && now < doors.close;
}
