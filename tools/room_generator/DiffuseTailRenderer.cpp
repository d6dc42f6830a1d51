/*
 * Adds the late reverberant tail as band-split stereo noise, from the crossfade start to the end
 * of the working buffers. The room's predicted reverberation times set one exponential amplitude
 * envelope per band, stepped by a constant factor each sample. The level depends on room volume
 * and the microphone pattern, and the crossfade's late gain fades the tail in under the early
 * reflections.
 */
#include "DiffuseTailRenderer.h"

#include "PortableMath.h"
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
    // Uniform noise in [-1, 1) has a variance of 1/3.
    constexpr double unitVarianceScale = 1.7320508075688772;

    const auto reverberationTimes = predictReverberationTimes(room);
    const auto level =
        std::sqrt(4.0 * pi * speedOfSound / (room.volume() * sampleRate) * diffuseEnergyGain(pattern));

    Random random(seed);
    // Starts at the sample holding the crossfade start, clamped to 0 if that lies before the
    // buffer, and each envelope begins at that sample's emission time.
    const auto firstIndex = std::max(0, (int) std::floor(timeline.positionOf(crossfade.start)));

    // Decay envelopes step from sample to sample by a constant factor per band.
    BandValues envelope, decayPerSample, sharedShare, ownShare;

    for (int b = 0; b < numBands; ++b)
    {
        // Energy falls by 60 dB in T, so the amplitude falls by 3 ln 10 per T.
        const auto amplitudeDecayRate = 3.0 * portableLog(10.0) / reverberationTimes[(size_t) b];
        envelope[(size_t) b] = portableExp(-amplitudeDecayRate * timeline.emissionTimeAt(firstIndex));
        decayPerSample[(size_t) b] = portableExp(-amplitudeDecayRate / sampleRate);
        sharedShare[(size_t) b] = diffuseCoherence(bandCentreFrequencies[(size_t) b]);
        // sharedShare squared plus ownShare squared is 1, so the right noise keeps unit variance
        // and correlates with the left by sharedShare, the band's coherence.
        ownShare[(size_t) b] = std::sqrt(1.0 - sharedShare[(size_t) b] * sharedShare[(size_t) b]);
    }

    for (int i = firstIndex; i < timeline.workingLength(); ++i)
    {
        const auto gain = level * crossfade.lateGain(timeline.emissionTimeAt(i));
        const auto leftNoise = unitVarianceScale * random.nextBipolar();
        // Both draws serve every band of this sample, so the bands carry the same noise and differ
        // only in envelope and stereo mix.
        const auto otherNoise = unitVarianceScale * random.nextBipolar();

        for (int b = 0; b < numBands; ++b)
        {
            const auto amplitude = gain * envelope[(size_t) b];
            const auto rightNoise = sharedShare[(size_t) b] * leftNoise + ownShare[(size_t) b] * otherNoise;

            signals[0][(size_t) b][(size_t) i] += amplitude * leftNoise;
            signals[1][(size_t) b][(size_t) i] += amplitude * rightNoise;
            envelope[(size_t) b] *= decayPerSample[(size_t) b];
        }
    }
}

} // namespace roommodel
