#pragma once

#include "FrequencyBands.h"
#include "Rooms.h"

namespace roommodel
{

/** Area-weighted mean absorption coefficient of the room's surfaces, per band. */
BandValues meanAbsorption(const Room& room);

/** Eyring's reverberation time (seconds to decay by 60 dB) per band, with air absorption. This is the
    decay the diffuse tail is given, and the figure the rendered responses are measured against. */
BandValues predictReverberationTimes(const Room& room);

/** Mean free path 4V/S in metres: the average distance sound travels between two reflections. */
double meanFreePath(const Room& room);

/** Mean of the 500 Hz and 1 kHz bands, the usual single figure for a room's reverberation time. */
double midBandAverage(const BandValues& values);

} // namespace roommodel
