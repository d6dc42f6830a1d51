#pragma once

#include "engine/Float4.h"

/**
    Linear ramp of four independent lanes. Unlike SmoothedFloat4 every new
    target restarts the ramp, even when it did not change.
*/
class Float4Ramp
{
public:
    explicit Float4Ramp(const Float4& initialValue, int initialRampLength = 256)
        : current(initialValue)
        , target(initialValue)
        , step(Float4::zero())
        , rampLength(initialRampLength)
    {
    }

    void setRampLength(int newRampLength) { rampLength = newRampLength; }

    void setTargetValue(const Float4& newTarget)
    {
        target = newTarget;
        countdown = rampLength;
        step = (newTarget - current) / static_cast<float>(rampLength);
    }

    Float4 getNextValue()
    {
        if (countdown <= 0)
            return target;
        --countdown;
        current += step;
        return current;
    }

    void snapToTarget()
    {
        current = target;
        step = Float4::zero();
        countdown = 0;
    }

    const Float4& getCurrentValue() const { return current; }
    const Float4& getTargetValue() const { return target; }
    int getRampLength() const { return rampLength; }

private:
    Float4 current;
    Float4 target;
    Float4 step;
    int countdown = 0;
    int rampLength;
};
