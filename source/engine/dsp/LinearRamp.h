#pragma once

/**
    Linear ramp of a control value, stepped once per sample: the shared core of
    SmoothedFloat4 (one float) and Float4Ramp (four lanes). Value needs +, − and
    division by a float.
*/
template <typename Value>
class LinearRamp
{
public:
    Value getNextValue()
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
        step = Value{};
        countdown = 0;
    }

    void setRampLength(int newRampLength) { rampLength = newRampLength; }

    bool isRamping() const { return countdown > 0; }
    const Value& getCurrentValue() const { return current; }
    const Value& getTargetValue() const { return target; }
    int getRampLength() const { return rampLength; }

protected:
    LinearRamp(const Value& initialValue, int initialRampLength)
        : current(initialValue)
        , target(initialValue)
        , step{}
        , rampLength(initialRampLength)
    {
    }

    /** A full-length ramp from the current value to newTarget. */
    void restartTowards(const Value& newTarget)
    {
        target = newTarget;
        countdown = rampLength;
        step = (newTarget - current) / static_cast<float>(rampLength);
    }

private:
    Value current;
    Value target;
    Value step;
    int countdown = 0;
    int rampLength;
};
