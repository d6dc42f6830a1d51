#include "ConvolutionBench.h"
#include "EditorBench.h"
#include "OwnChainBench.h"
#include "ProcessorBench.h"

#include "engine/dsp/Float4.h"
#include "engine/dsp/InstructionSets.h"

#include <juce_events/juce_events.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // The processor is a change broadcaster and needs JUCE's message manager.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    // "--editor": the editor's figures alone, which take seconds rather than minutes.
    if (argc > 1 && juce::String(argv[1]) == "--editor")
    {
        printEditorFigures();
        return 0;
    }

    std::printf("Orvo DSP bench at 48000 Hz, blocks of 512; vector maths: %s%s\n",
                ORVO_FLOAT4_SSE2 ? "SSE2" : "plain four-float (no SIMD)",
                instructionSets::avxEnabled() ? ", hot loops in AVX encoding" : "");

    const OwnChainFigures own = measureOwnChain();
    std::printf("ns per stereo sample:\n");
    std::printf("  pre-delay            %8.2f\n", own.preDelay);
    std::printf("  Fatness              %8.2f\n", own.fatness);
    std::printf("  Spread               %8.2f\n", own.spread);
    std::printf("  ducker               %8.2f\n", own.ducker);
    std::printf("  whole own chain      %8.2f\n", own.wholeChain);

    const double convolution = measureConvolution();
    if (convolution <= 0.0)
    {
        std::printf("  convolution          (response did not load)\n");
        return 1;
    }
    std::printf("  convolution (1.4 s)  %8.2f\n", convolution);

    const double ratio = own.wholeChain / convolution;
    std::printf("own chain / convolution = %.3f (goal <= 0.5: %s)\n", ratio, ratio <= 0.5 ? "met" : "missed");

    std::printf("\n");
    printProcessorFigures();
    printEditorFigures();
    return 0;
}
