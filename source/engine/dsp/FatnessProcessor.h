#pragma once

#include "engine/dsp/FractionalDelayLine.h"
#include "engine/dsp/InstructionSets.h"
#include "engine/dsp/SmoothedFloat4.h"

/**
    Stereo doubler behind Fatness Mix: three voices per channel, each a tap of a
    short delay line moved by the average of a slow and a fast sine LFO. The
    right line's delays are (1 + rightDelayRatio) times the left line's.
*/
class FatnessProcessor
{
public:
    static constexpr int lfoTableSize = 4096;
    static constexpr int lineSize = 4096;

    FatnessProcessor();
    ~FatnessProcessor();

    FatnessProcessor(const FatnessProcessor&) = delete;
    FatnessProcessor& operator=(const FatnessProcessor&) = delete;

    /** Clears the lines and snaps every control to its target; the LFO keeps its phase. */
    void prepare(float sampleRate);

    /**
        Targets of the controls the plug-in runs Fatness with: LFOs at 0.1 and 1 Hz,
        depth 0.22, the right line twice as long as the left, unity output. Only the mix
        follows a parameter.
    */
    void setPlugInControlTargets();

    /** In place; one Float4 per sample, left in lane 0 and right in lane 1. */
    void process(Float4* samples, int count);

    /** Silence in both lines; the controls and the LFO go on. */
    void clear();

    SmoothedFloat4 slowRate{0.6f};
    SmoothedFloat4 fastRate{6.0f};
    SmoothedFloat4 depth{0.2f};
    SmoothedFloat4 rightDelayRatio{0.5f};
    SmoothedFloat4 mix{0.5f};
    SmoothedFloat4 outputGain{1.0f};

    const Float4* getLfoTable() const { return lfoTable; }
    const Float4& getMaximumDepth() const { return maximumDepth; }
    const Float4& getPhase() const { return phase; }
    const Float4& getIncrement() const { return increment; }
    const FractionalDelayLine& getLeftLine() const { return leftLine; }
    const FractionalDelayLine& getRightLine() const { return rightLine; }

private:
    ORVO_ALWAYS_INLINE void processStretches(Float4* samples, int count);
    ORVO_TARGET_AVX void processStretchesAvx(Float4* samples, int count);
    ORVO_ALWAYS_INLINE Float4 readLfo(const Float4& offset) const;
    /** Steps the LFO and the rate, depth and ratio controls; the voices' delays per sample. */
    ORVO_ALWAYS_INLINE void modulateDelays(Float4* leftDelays, Float4* rightDelays, int count);
    /** Steps the lines and the mix and gain controls. */
    ORVO_ALWAYS_INLINE void runVoices(Float4* samples, const Float4* leftDelays, const Float4* rightDelays,
                                      int count);
    void updateIncrement(float slow, float fast);

    Float4 rate = Float4::broadcast(44100.0f);
    FractionalDelayLine leftLine{0.0f};
    FractionalDelayLine rightLine{0.0f};
    Float4 maximumDepth;
    Float4* lfoTable = nullptr;
    Float4 phase = Float4::zero();
    Float4 increment = Float4::zero();
    Float4 lfoLength = Float4::broadcast(static_cast<float>(lfoTableSize));
};
