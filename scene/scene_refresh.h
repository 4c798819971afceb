#pragma once

#include "core/station_model.h"
#include "platform/pixel_rect.h"
#include "scene/scene_surfaces.h"

#include <vector>

// The main loop's clear and composition, as far as they can change what is seen: brings the
// back buffer's left `columns` columns (those the scene view shows) up to the current frame,
// clearing and composing only the areas changedAreas names, and returns those areas. A back
// buffer that shows no frame yet is composed whole; one whose frame is still current is not
// touched. The still parts of the frame are drawn with its first composition and again only
// when more than the trains changed; a frame where only trains moved is composed from them.
std::vector<PixelRect> refreshScene(const StationModel& model, SceneSurfaces& surfaces,
                                    int columns);
