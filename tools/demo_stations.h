#pragma once

#include "core/station_model.h"
#include "tools/demo_scenes.h"

#include <string>
#include <vector>

// The demo stations: a "左空" city station and a "右空" station among birches, each with two
// timetables from 04:00 to 01:59 and twenty train types per timetable.
struct DemoStation {
    std::string fileName; // in the station folder
    StationModel model;   // as the station file holds it, before the fix-ups
    DemoScene scene;
};

// Every train type enters out of sight, and its run-in is calibrated with the train runner so
// that a train arriving while the station runs brakes down to its creep and stands within
// kStopTolerance of where the start-up placement puts it, however the seconds reach the main
// loop, and its doors open before they close (run-in + 10 < lead - 4). Throws Failure when a
// design cannot be calibrated.
std::vector<DemoStation> demoStations();
