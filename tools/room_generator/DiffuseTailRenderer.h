#pragma once

#include "MicrophonePair.h"
#include "ResponseTimeline.h"
#include "Rooms.h"

#include <cstdint>

namespace roommodel
{

/** Adds the late diffuse field from the start of the crossfade to the end of the working buffers: noise
    whose energy per sample in band b is 4 pi c / (V fs) times exp(-13.8 t / T_b), which is the mean energy
    the image sources of the same room deliver per sample at time t, so the tail continues the early part
    at its level and decays at the room's predicted rate. The two channels share the low bands as a
    spaced pair in a diffuse field does and are independent above. */
void addDiffuseTail(const Room& room, MicPattern pattern, const ResponseTimeline& timeline,
                    const EarlyToLateCrossfade& crossfade, std::uint64_t seed, StereoBandSignals& signals);

} // namespace roommodel
