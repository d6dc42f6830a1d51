#pragma once

#include "engine/dsp/FractionalDelayLine.h"

/**
    Stereo pre-delay of the wet path: one delay line read by two heads, so that
    a new delay time fades over 4096 samples from the old head to the new one.
    Lanes 0 and 1 carry left and right.
*/
class PreDelay
{
public:
    static constexpr int crossfadeLength = 4096;

    PreDelay();

    /** Sizes the line; called when the processor is prepared. */
    void resize(int count);

    /** d in samples, the same in all lanes; crossfade fades to it from the current time. */
    void setDelay(const Float4& d, bool crossfade);

    Float4 processSample(const Float4& input);

    /** Silence in the line; the delay time and a running crossfade go on. */
    void clear();

    bool hasStorage() const { return line.hasStorage(); }
    int getCapacity() const { return line.getCapacity(); }
    int getActiveHead() const { return activeHead; }
    int getCrossfadeCountdown() const { return crossfadeCountdown; }

private:
    FractionalDelayLine line{0.0f};
    Float4 output = Float4::zero();
    Float4 headDelay[2] = {Float4::zero(), Float4::zero()};
    Float4 headGain[2] = {Float4::one(), Float4::zero()};
    int activeHead = 0;
    int crossfadeCountdown = 0;
    Float4 crossfadeStep = Float4::broadcast(1.0f / crossfadeLength);
    bool zeroDelay = false;
};
