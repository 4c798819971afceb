#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The sound of a wave file as interleaved 16-bit stereo at `outputRate` samples per second.
// Plain PCM (8, 16, 24 or 32 bits) and floating-point samples (32 or 64 bits) of any rate and
// channel count are converted here: mono goes to both sides, of more channels the first two
// are kept, other rates are resampled linearly. Data cut short by the end of the file is
// taken as far as it goes.
// Gives nothing for a wave file in another encoding (compressed formats), which the caller
// hands to a fuller decoder. Throws Failure naming `file` when `bytes` are not a wave file,
// lack their format or data, or would give more than ten minutes of sound.
std::optional<std::vector<std::int16_t>> decodeWave(std::string_view bytes, int outputRate,
                                                    const std::filesystem::path& file);
