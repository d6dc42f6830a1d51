#pragma once

/** The largest magnitude the input stage takes as audio: +60 dBFS. Far above anything a
    converter or a sane plug-in delivers, yet even with the full input gain and every gain of
    the wet chain at its maximum it stays far from overflowing any stage's arithmetic. */
constexpr float largestInputSample = 1000.0f;

/** Sets every sample above the bound in magnitude, and every NaN, to 0 and leaves every other
    sample untouched, so that audio passes bit for bit. Returns whether it set any.

    A value far beyond audio overflows somewhere in the wet chain; the resulting infinity or
    NaN would settle for good in every recursive state it reached and silence the room. A
    plug-in in front whose filter runs away climbs through such values before it reaches
    infinity, so the input stage takes all of them as silence rather than clamping them: a
    clamped run would still ring the room at +60 dBFS for seconds. A clean block costs one
    vectorised pass of integer operations per channel. */
bool silenceSamplesBeyond(float bound, float* const* channels, int numChannels, int numSamples) noexcept;

/** silenceSamplesBeyond for NaN and the infinities alone: for the output of a stage that
    should never make one, so that the output stays finite and the stage can be cleared. */
bool silenceNonFiniteSamples(float* const* channels, int numChannels, int numSamples) noexcept;
