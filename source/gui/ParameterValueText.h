#pragma once

#include <juce_core/juce_core.h>

/** The text a value readout shows for a parameter at a normalised value (0 to 1), in the unit of
    the parameter's row in the parameter table: "-24.0 dB", "2.5 ms", "25%", "Mono", or a plain
    number for the switch, choice and room rows. Dry Mix and Wet Mix go through their mix law
    first. Single precision throughout, as the processor computes the same values. */
juce::String parameterValueText(int parameterIndex, float normalised);

/** A fraction (0 to 1) as a percentage: two decimals below 1%, one below 10%, whole percent
    (truncated) above; only exactly 1 reads "100%". */
juce::String formatPercent(float fraction);

/** A frequency: nearest half hertz below 100 Hz, whole hertz below 1 kHz, kilohertz with two
    decimals above. */
juce::String formatFrequency(float hertz);

/** A linear peak or gain in decibels for the meters, with a floor of -100 dB at or below 1e-5. */
float gainToDecibelsForMeter(float gain);
