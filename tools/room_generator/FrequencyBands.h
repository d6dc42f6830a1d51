#pragma once

#include <array>

namespace roommodel
{

/** The model works in eight octave bands, 125 Hz to 16 kHz; absorption, air loss and decay are per band. */
constexpr int numBands = 8;

using BandValues = std::array<double, numBands>;

constexpr BandValues bandCentreFrequencies{125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0, 16000.0};

/** Crossover k (k = 0..6) separates band k from band k + 1, at the geometric mean of their centres. */
constexpr int numCrossovers = numBands - 1;

constexpr std::array<double, numCrossovers> crossoverFrequencies{176.78,  353.55,  707.11,  1414.21,
                                                                 2828.43, 5656.85, 11313.71};

/** Energy attenuation of air per metre (20 degrees C, 50 % relative humidity), per band. */
constexpr BandValues airAttenuationPerMetre{0.0001, 0.0003, 0.0006, 0.0011, 0.0023, 0.0076, 0.027, 0.085};

constexpr double speedOfSound = 343.0;
constexpr double sampleRate = 44100.0;

} // namespace roommodel
