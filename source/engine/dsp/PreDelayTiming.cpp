#include "engine/dsp/PreDelayTiming.h"

#include <algorithm>
#include <cmath>

const double preDelayNoteBeats[numPreDelayNotes] = {1.0, 0.75, 0.5, 0.375, 0.25, 0.125};

float syncedPreDelaySeconds(int noteIndex, double beatsPerMinute) noexcept
{
    const int note = std::clamp(noteIndex, 0, numPreDelayNotes - 1);
    return static_cast<float>(preDelayNoteBeats[note] * (60.0 / beatsPerMinute));
}

int preDelayLineLength(float sampleRate) noexcept
{
    // The product is rounded to single precision before the ceiling: 92610 at 44100 Hz.
    const float slots = 2.1f * sampleRate;
    return static_cast<int>(std::ceil(slots));
}
