#pragma once

#include "engine/dsp/CrossoverFilterBank.h"
#include "engine/dsp/Float4Ramp.h"
#include "engine/dsp/FractionalDelayLine.h"
#include "engine/dsp/InstructionSets.h"
#include "engine/dsp/SpreadTypeTable.h"

/**
    Band-wise stereo widener behind Spread Mix and Spread Type: each channel is
    split into 16 bands, every band passes its own short delay, level and gain,
    and the bands of each side are summed again.
*/
class SpreadProcessor
{
public:
    static constexpr int lineSize = 20000;
    static constexpr int quadCount = SpreadControls::bandCount / 4;

    SpreadProcessor();

    /** Adopts a new rate above 30 kHz and recomputes both banks' coefficients. */
    void prepare(float sampleRate);

    /** Snaps every ramp to its target and clears the delay lines; the banks keep their state. */
    void reset();

    /** Sets every band ramp's target from controls and mix; call once per block. */
    void updateControls();

    /** Silence in the banks and the delay lines; the ramps go on. */
    void clear();

    /** Takes over a row of spreadTypeTable at once: new targets without ramps, delay lines cleared. */
    void setType(int type);

    /** Lanes 0 and 1 (left, right) are replaced by the Spread output; lanes 2 and 3 are kept. */
    void processSample(Float4& sample);

    SpreadControls controls{};
    float mix = 1.0f;
    CrossoverFilterBank leftBank;
    CrossoverFilterBank rightBank;

    struct BandQuad
    {
        Float4Ramp leftDelayControl{Float4::one()};
        Float4Ramp rightDelayControl{Float4::one()};
        Float4Ramp leftLevel{Float4::one()};
        Float4Ramp rightLevel{Float4::one()};
        Float4Ramp gain{Float4::one()};
        FractionalDelayLine leftLine{1.0f};
        FractionalDelayLine rightLine{1.0f};
    };

    const BandQuad& getQuad(int index) const { return quads[index]; }
    float getSampleRate() const { return rate; }
    int getDelayRampLength() const { return delayRampLength; }

private:
    ORVO_ALWAYS_INLINE void spreadSample(Float4& sample);
    ORVO_TARGET_AVX void spreadSampleAvx(Float4& sample);

    float rate = 0.0f;
    int delayRampLength = 256;
    BandQuad quads[quadCount];
    bool linesAllocated = false;
};
