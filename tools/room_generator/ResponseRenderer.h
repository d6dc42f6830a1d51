#pragma once

#include "BandCombiner.h"
#include "ResponseCatalogue.h"
#include "ResponseTimeline.h"

#include <vector>

namespace roommodel
{

struct StereoResponse
{
    std::vector<double> left, right;
};

/** Renders catalogue entries: early reflections and diffuse tail of the entry's room for its microphones
    and placement, exactly numFrames long, fading to zero at the last frame, with its peak at -1 dBFS. The
    result depends on nothing but the entry; the renderer only keeps its working buffers between calls,
    which saves the fresh memory that each response would otherwise need. */
class ResponseRenderer
{
public:
    StereoResponse render(const ResponseEntry& entry);

private:
    StereoBandSignals bandSignals;
    BandCombiner combiner;
};

} // namespace roommodel
