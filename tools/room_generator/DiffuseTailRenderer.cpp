#include "DiffuseTailRenderer.h"

#include "Random.h"
#include "ReverberationModel.h"

#include <algorithm>
#include <cmath>

namespace roommodel
{

void addDiffuseTail(const Room& room, MicPattern pattern, const ResponseTimeline& timeline,
                    const EarlyToLateCrossfade& crossfade, std::uint64_t seed, StereoBandSignals& signals)
{
    constexpr double pi = 3.14159265358979323846;
    constexpr double unitVarianceScale =
        1.7320508075688772; // sqrt 3: uniform noise in [-1, 1) has variance 1/3

    const auto reverberationTimes = predictReverberationTimes(room);
    const auto level =
        std::sqrt(4.0 * pi * speedOfSound / (room.volume() * sampleRate) * diffuseEnergyGain(pattern));

    BandValues amplitudeDecayRate, sharedShare, ownShare;

    for (int b = 0; b < numBands; ++b)
    {
        // Energy falls by 60 dB in T, so the amplitude falls by 3 ln 10 per T.
        amplitudeDecayRate[(size_t) b] = 3.0 * std::log(10.0) / reverberationTimes[(size_t) b];
        sharedShare[(size_t) b] = diffuseCoherence(bandCentreFrequencies[(size_t) b]);
        ownShare[(size_t) b] = std::sqrt(1.0 - sharedShare[(size_t) b] * sharedShare[(size_t) b]);
    }

    Random random(seed);
    const auto firstIndex = std::max(0, (int) std::floor(timeline.positionOf(crossfade.start)));

    for (int i = firstIndex; i < timeline.workingLength(); ++i)
    {
        const auto time = timeline.emissionTimeAt(i);
        const auto gain = level * crossfade.lateGain(time);
        const auto leftNoise = unitVarianceScale * random.nextBipolar();
        const auto otherNoise = unitVarianceScale * random.nextBipolar();

        for (int b = 0; b < numBands; ++b)
        {
            const auto envelope = gain * std::exp(-amplitudeDecayRate[(size_t) b] * time);
            const auto rightNoise = sharedShare[(size_t) b] * leftNoise + ownShare[(size_t) b] * otherNoise;

            signals[0][(size_t) b][(size_t) i] += envelope * leftNoise;
            signals[1][(size_t) b][(size_t) i] += envelope * rightNoise;
        }
    }
}

} // namespace roommodel
