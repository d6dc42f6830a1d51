#pragma once

#include "engine/dsp/LinearRamp.h"

/** Linear ramp of one float control value, stepped once per sample. */
class SmoothedFloat4 : public LinearRamp<float>
{
public:
    explicit SmoothedFloat4(float initialValue = 0.0f, int initialRampLength = 256)
        : LinearRamp(initialValue, initialRampLength)
    {
    }

    /** Restarts the ramp from the current value; an unchanged target leaves a running ramp alone. */
    void setTargetValue(float newTarget)
    {
        if (newTarget != getTargetValue())
            restartTowards(newTarget);
    }
};
