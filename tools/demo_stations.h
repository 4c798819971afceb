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

// Every train type's run-in and entry distance are calibrated so that a train arriving at 100
// passes a second stands where the start-up placement puts it, and its doors open before they
// close (run-in + 10 < lead - 4). Throws Failure when a design cannot be calibrated.
std::vector<DemoStation> demoStations();
