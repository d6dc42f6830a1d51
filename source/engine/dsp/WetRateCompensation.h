#pragma once

// The room responses are normalised at every rate, so at higher internal rates the wet
// signal comes out louder than at 44.1 kHz; this gain pulls it back. The reference is
// 44000 Hz and the slope 0.56 of the level difference: 0.95244 at 48 kHz, 0.64604 at
// 96 kHz, and 1 (no scaling) at 44.1 kHz and below.
float wetRateCompensationGain(double internalSampleRate) noexcept;

// The fixed +12 dB the wet path gets after the width stage.
constexpr float wetMakeUpGain = 3.9810715f; // exp(1.3815510)
