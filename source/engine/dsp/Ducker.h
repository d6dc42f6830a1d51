#pragma once

/**
    Feed-forward gain computer with ratio 2:1 and a hard knee: one mono
    sidechain sample in, one linear gain (0 < gain <= 1) out.
*/
class Ducker
{
public:
    Ducker();

    /** Recomputes both coefficients at the new rate and forgets the reduction. */
    void prepare(float sampleRate);

    void setThreshold(float decibels) { threshold = decibels; }
    void setAttackTime(float seconds);
    void setReleaseTime(float seconds);

    float processSample(float sidechain);

    /** Forgets the reduction, as a preparation does; threshold and times are kept. */
    void clear() { state = 0.0f; }

    float getAttackCoefficient() const { return attackCoefficient; }
    float getReleaseCoefficient() const { return releaseCoefficient; }
    /** Smoothed square of the gain reduction in decibels. */
    float getState() const { return state; }

private:
    float coefficientFor(float seconds) const;

    float sampleRate = 44100.0f;
    float attackTime = 0.005f;
    float releaseTime = 0.02f;
    float attackCoefficient = 0.0f;
    float releaseCoefficient = 0.0f;
    float state = 0.0f;
    float ratio = 2.0f;
    float slope = 1.0f / ratio - 1.0f;
    float threshold = 0.0f;
};
