#pragma once

#include <vector>

/** Measurements on a rendered stereo room response, as a room-acoustics analyser would make them. */
namespace roommeasure
{

/** Fourth-order Butterworth octave band around `centre` (band edges centre / sqrt 2 and centre * sqrt 2). */
std::vector<double> octaveBand(const std::vector<double>& signal, double centre, double sampleRate);

/** Schroeder's backward-integrated energy decay curve of the summed channels, in dB relative to its start. */
std::vector<double> energyDecayCurve(const std::vector<std::vector<double>>& channels);

/** Reverberation time from the least-squares slope of the decay curve between -5 and -35 dB (T30),
    extrapolated to 60 dB. Returns 0 when the curve never falls to -35 dB. */
double t30(const std::vector<double>& decayCurveDb, double sampleRate);

/** Energy of the direct sound (from 1 ms before the first arrival to 2.5 ms after it) against all the
    energy that follows, in dB, over both channels. */
double directToReverberantRatio(const std::vector<std::vector<double>>& channels, double sampleRate);

} // namespace roommeasure
