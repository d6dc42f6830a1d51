#pragma once

/**
    Nanoseconds per stereo sample of a default-constructed juce::dsp::Convolution
    running a 1.4 s stereo response in blocks of 512; negative when the response
    never finished loading.
*/
double measureConvolution();
