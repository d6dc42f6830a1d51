#include "engine/dsp/PreDelay.h"

PreDelay::PreDelay() = default;

void PreDelay::resize(int count)
{
    line.resize(count);
}

void PreDelay::setDelay(const Float4& d, bool crossfade)
{
    zeroDelay = Float4::allZero(d);

    if (crossfade)
    {
        activeHead = 1 - activeHead;
        headDelay[activeHead] = d;
        headGain[activeHead] = Float4::zero();
        crossfadeCountdown = crossfadeLength;
        return;
    }

    headDelay[activeHead] = d;
    headGain[activeHead] = Float4::one();
    headDelay[1 - activeHead] = d;
    headGain[1 - activeHead] = Float4::zero();
}

void PreDelay::clear()
{
    line.clear();
    output = Float4::zero();
}

Float4 PreDelay::processSample(const Float4& input)
{
    // Without storage (failed allocation) the signal passes undelayed rather
    // than touching a missing block.
    if (!line.hasStorage())
        return input;

    if (crossfadeCountdown > 0)
    {
        --crossfadeCountdown;
        const Float4 fadingOut = Float4::broadcast(static_cast<float>(crossfadeCountdown)) * crossfadeStep;
        headGain[1 - activeHead] = fadingOut;
        headGain[activeHead] = Float4::one() - fadingOut;
    }
    else if (zeroDelay)
    {
        output = headGain[0] * input + headGain[1] * input;
        line.write(input);
        return output;
    }

    line.setDelay(headDelay[0]);
    const Float4 y0 = line.read(input);
    line.setDelay(headDelay[1]);
    const Float4 y1 = line.read(input);
    output = headGain[0] * y0 + headGain[1] * y1;
    line.write(input);
    return output;
}
