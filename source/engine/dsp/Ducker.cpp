#include "engine/dsp/Ducker.h"

#include <cmath>

Ducker::Ducker()
    : attackCoefficient(coefficientFor(attackTime))
    , releaseCoefficient(coefficientFor(releaseTime))
{
}

float Ducker::coefficientFor(float seconds) const
{
    return 1.0f - std::exp(-1.0f / (seconds * sampleRate));
}

void Ducker::prepare(float newSampleRate)
{
    sampleRate = newSampleRate;
    attackCoefficient = coefficientFor(attackTime);
    releaseCoefficient = coefficientFor(releaseTime);
    state = 0.0f;
}

void Ducker::setAttackTime(float seconds)
{
    attackTime = seconds;
    attackCoefficient = coefficientFor(seconds);
}

void Ducker::setReleaseTime(float seconds)
{
    releaseTime = seconds;
    releaseCoefficient = coefficientFor(seconds);
}

float Ducker::processSample(float sidechain)
{
    // Silence gives -inf dB, which is below any threshold.
    const float level = 20.0f * std::log10(std::fabs(sidechain));
    const float reduction = level < threshold ? 0.0f : (level - threshold) * slope;

    // Picked by index rather than by a branch, which noisy sidechains mispredict.
    const float target = reduction * reduction;
    const float coefficients[2] = {releaseCoefficient, attackCoefficient};
    const float k = coefficients[target > state ? 1 : 0];
    state = std::fma(k, target, (1.0f - k) * state);

    return std::exp(-std::sqrt(state) * 0.115129255f);
}
