/*
 * Places a level stereo capsule pair facing the source. It also supplies the weights the renderers
 * apply: per-arrival directional gain, diffuse-field energy share and inter-capsule coherence.
 */
#include "MicrophonePair.h"

#include "FrequencyBands.h"
#include "PortableMath.h"

#include <cmath>

namespace roommodel
{

namespace
{
constexpr double capsuleSpacing = 0.17;
constexpr double pi = 3.14159265358979323846;
constexpr double splayAngle = 55.0 * pi / 180.0;
} // namespace

std::array<Capsule, 2> capsulePairFacing(Vec3 centre, Vec3 source)
{
    // The height difference is dropped, so the pair stays level and splays in the horizontal plane
    // even when the source is higher or lower.
    const auto toSource = Vec3{source.x - centre.x, source.y - centre.y, 0.0}.normalised();
    const Vec3 toLeft{-toSource.y, toSource.x, 0.0};

    const auto along = toSource * portableCos(splayAngle);
    const auto across = toLeft * portableSin(splayAngle);

    return {{{centre + toLeft * (0.5 * capsuleSpacing), along + across},
             {centre - toLeft * (0.5 * capsuleSpacing), along - across}}};
}

double directionalGain(MicPattern pattern, const Capsule& capsule, Vec3 from)
{
    if (pattern == MicPattern::omni)
        return 1.0;

    const auto cosTheta = (from - capsule.position).normalised().dot(capsule.facing);
    return 0.5 * (1.0 + cosTheta);
}

double diffuseEnergyGain(MicPattern pattern)
{
    return pattern == MicPattern::omni ? 1.0 : 1.0 / 3.0;
}

double diffuseCoherence(double frequency)
{
    const auto kd = 2.0 * pi * frequency * capsuleSpacing / speedOfSound;
    // At 125 Hz, kd is about 0.389 and the coherence about 0.975; it falls towards 0 and
    // oscillates as frequency rises.
    return portableSin(kd) / kd;
}

} // namespace roommodel
