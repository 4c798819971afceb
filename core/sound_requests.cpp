/*
 * Keeps the bank places requested on this pass and on the last, for the second held in
 * requests.second.
 */
#include "core/sound_requests.h"

void beginSoundPass(StationModel& model) {
    SoundRequests& requests = model.soundRequests;
    // Within one second the last pass's requests carry over; a new second drops them, so its rules
    // play again.
    if (model.nowSeconds == requests.second)
        requests.lastPass = requests.thisPass;
    else
        requests.lastPass.reset();
    requests.thisPass.reset();
    requests.second = model.nowSeconds;
}

void requestSound(StationModel& model, int place) {
    SoundRequests& requests = model.soundRequests;
    requests.thisPass.set(std::size_t(place));
    if (requests.lastPass.test(std::size_t(place)))
        return;
    if (const auto& buffer = model.soundBank[place])
        buffer->play();
}
