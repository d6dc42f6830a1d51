#pragma once

#include "MicrophonePair.h"
#include "ResponseTimeline.h"
#include "Rooms.h"

#include <cstdint>

namespace roommodel
{

/** Adds the direct sound and the specular reflections of the box room, up to the end of the crossfade,
    to each capsule's band signals. Each reflection off a face scales the pressure in band b by
    sqrt(1 - alpha_b); air, distance and the capsule's direction weight every arrival. Image positions
    after the direct sound are displaced by a few centimetres from `seed`, which breaks the perfectly
    periodic echo pattern a mathematically exact box would give. */
void addEarlyReflections(const Room& room, MicPattern pattern, const std::array<Capsule, 2>& capsules,
                         const ResponseTimeline& timeline, const EarlyToLateCrossfade& crossfade,
                         std::uint64_t seed, StereoBandSignals& signals);

} // namespace roommodel
