#pragma once

/** Linear ramp of one float control value, stepped once per sample. */
class SmoothedFloat4
{
public:
    explicit SmoothedFloat4(float initialValue = 0.0f, int initialRampLength = 256)
        : current(initialValue)
        , target(initialValue)
        , rampLength(initialRampLength)
    {
    }

    /** Restarts the ramp from the current value; an unchanged target leaves a running ramp alone. */
    void setTargetValue(float newTarget)
    {
        if (newTarget == target)
            return;
        target = newTarget;
        countdown = rampLength;
        step = (newTarget - current) / static_cast<float>(rampLength);
    }

    float getNextValue()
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
        step = 0.0f;
        countdown = 0;
    }

    bool isRamping() const { return countdown > 0; }
    float getCurrentValue() const { return current; }
    float getTargetValue() const { return target; }

private:
    float current;
    float target;
    float step = 0.0f;
    int countdown = 0;
    int rampLength;
};
