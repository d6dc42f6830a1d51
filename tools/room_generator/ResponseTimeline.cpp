/*
 * Clamps emission time to a progress from 0 to 1 between start and end, then turns it into cosine
 * and sine gains whose squares sum to one; halfway through, both are about 0.707.
 */
#include "ResponseTimeline.h"

#include "PortableMath.h"

#include <cmath>

namespace roommodel
{

namespace
{
constexpr double halfPi = 1.57079632679489661923;
}

double EarlyToLateCrossfade::progress(double emissionTime) const
{
    if (emissionTime <= start)
        return 0.0;

    if (emissionTime >= end)
        return 1.0;

    return (emissionTime - start) / (end - start);
}

double EarlyToLateCrossfade::earlyGain(double emissionTime) const
{
    return portableCos(halfPi * progress(emissionTime));
}

double EarlyToLateCrossfade::lateGain(double emissionTime) const
{
    return portableSin(halfPi * progress(emissionTime));
}

} // namespace roommodel
