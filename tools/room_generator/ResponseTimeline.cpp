#include "ResponseTimeline.h"

#include "PortableMath.h"

#include <cmath>

namespace roommodel
{

namespace
{
constexpr double halfPi = 1.57079632679489661923;
}

double EarlyToLateCrossfade::earlyGain(double emissionTime) const
{
    if (emissionTime <= start)
        return 1.0;

    if (emissionTime >= end)
        return 0.0;

    return portableCos(halfPi * (emissionTime - start) / (end - start));
}

double EarlyToLateCrossfade::lateGain(double emissionTime) const
{
    if (emissionTime <= start)
        return 0.0;

    if (emissionTime >= end)
        return 1.0;

    return portableSin(halfPi * (emissionTime - start) / (end - start));
}

} // namespace roommodel
