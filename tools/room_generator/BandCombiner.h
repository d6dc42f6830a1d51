#pragma once

#include "ResponseTimeline.h"

#include <vector>

namespace roommodel
{

/** Sums the band signals, each limited to its own band: band b of the result is band b of signal b.
    The bands come from zero-phase (forward and backward) Butterworth low-passes at the crossover
    frequencies, taken as differences, so they add up exactly to the input: a signal that is the same in
    every band comes out unchanged. The combiner keeps its buffers from one call to the next. */
class BandCombiner
{
public:
    const std::vector<double>& combine(const BandSignals& bands);

private:
    std::vector<double> result, difference;
};

} // namespace roommodel
