#include "ReverberationModel.h"

#include "PortableMath.h"

#include <algorithm>
#include <cmath>

namespace roommodel
{

BandValues meanAbsorption(const Room& room)
{
    BandValues weighted{};

    for (int face = 0; face < numFaces; ++face)
    {
        const auto absorption = room.surfaces[(size_t) face].absorption();
        const auto area = room.faceArea(face);

        for (int b = 0; b < numBands; ++b)
            weighted[(size_t) b] += area * absorption[(size_t) b];
    }

    const auto totalArea = room.totalSurfaceArea();

    for (auto& value : weighted)
        value /= totalArea;

    return weighted;
}

BandValues predictReverberationTimes(const Room& room)
{
    // 24 ln 10 / c: the decay constant that turns absorption area into seconds to -60 dB.
    const auto sabineConstant = 24.0 * portableLog(10.0) / speedOfSound;
    const auto volume = room.volume();
    const auto area = room.totalSurfaceArea();
    const auto alpha = meanAbsorption(room);

    BandValues times{};

    for (int b = 0; b < numBands; ++b)
    {
        // An open doorway absorbs everything, so a whole face of them would make the logarithm infinite.
        const auto surfaceLoss = -area * portableLog(std::max(1.0 - alpha[(size_t) b], 1.0e-9));
        const auto airLoss = 4.0 * airAttenuationPerMetre[(size_t) b] * volume;
        times[(size_t) b] = sabineConstant * volume / (surfaceLoss + airLoss);
    }

    return times;
}

double meanFreePath(const Room& room)
{
    return 4.0 * room.volume() / room.totalSurfaceArea();
}

double midBandAverage(const BandValues& values)
{
    return 0.5 * (values[2] + values[3]);
}

} // namespace roommodel
