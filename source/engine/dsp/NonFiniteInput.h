#pragma once

/** Sets every NaN and infinite sample of the channels to 0 and leaves every other sample
    untouched, so that finite input passes bit for bit.

    One NaN or infinity from upstream would settle for good in every recursive state it reached
    (the Spread's crossover filters, the ducker, the cut filters) and silence the room; the
    engine's input stage takes it as silence before anything sees it. A clean block costs one
    vectorised pass of integer operations per channel. */
void silenceNonFiniteSamples(float* const* channels, int numChannels, int numSamples) noexcept;
