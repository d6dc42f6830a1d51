#pragma once

#include "Geometry.h"
#include "ResponseCatalogue.h"

#include <array>

namespace roommodel
{

struct Capsule
{
    Vec3 position;
    Vec3 facing; // unit vector of the capsule's main axis
};

/** A near-coincident stereo pair: capsules 17 cm apart, level, across the line to the source, each turned
    55 degrees outwards. Element 0 is the left capsule as seen from the pair looking at the source. */
std::array<Capsule, 2> capsulePairFacing(Vec3 centre, Vec3 source);

/** Amplitude weight of an arrival from the point `from`: 1 for omni, 0.5 (1 + cos theta) for cardioid. */
double directionalGain(MicPattern pattern, const Capsule& capsule, Vec3 from);

/** Share of a diffuse field's energy a capsule picks up: 1 for omni, 1/3 for cardioid (the mean of the
    squared cardioid weight over the sphere). */
double diffuseEnergyGain(MicPattern pattern);

/** Diffuse-field coherence of two omni capsules at the pair's spacing, at frequency f. */
double diffuseCoherence(double frequency);

} // namespace roommodel
