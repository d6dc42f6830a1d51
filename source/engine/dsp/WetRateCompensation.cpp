#include "engine/dsp/WetRateCompensation.h"

#include <algorithm>
#include <cmath>

float wetRateCompensationGain(double internalSampleRate) noexcept
{
    if (!(internalSampleRate > 44100.0))
        return 1.0f;

    const double levelDifference = std::max(-100.0, 20.0 * std::log10(44000.0 / internalSampleRate));
    return static_cast<float>(std::pow(10.0, 0.56 * levelDifference / 20.0));
}
