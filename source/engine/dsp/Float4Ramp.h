#pragma once

#include "engine/dsp/Float4.h"
#include "engine/dsp/LinearRamp.h"

/**
    Linear ramp of four independent lanes. Unlike SmoothedFloat4 every new
    target restarts the ramp, even when it did not change.
*/
class Float4Ramp : public LinearRamp<Float4>
{
public:
    explicit Float4Ramp(const Float4& initialValue, int initialRampLength = 256)
        : LinearRamp(initialValue, initialRampLength)
    {
    }

    void setTargetValue(const Float4& newTarget) { restartTowards(newTarget); }
};
