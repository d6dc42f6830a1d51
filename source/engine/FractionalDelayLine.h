#pragma once

#include "engine/Float4.h"

/**
    Circular buffer of Float4 slots: four independent delay lines that share one
    write position, each lane with its own fractional, linearly interpolated
    read delay. Per sample the owner calls setDelay (where the delay moves),
    read and write, all with the same input.
*/
class FractionalDelayLine
{
public:
    explicit FractionalDelayLine(float minimumDelay);
    ~FractionalDelayLine();

    FractionalDelayLine(const FractionalDelayLine&) = delete;
    FractionalDelayLine& operator=(const FractionalDelayLine&) = delete;

    /**
        Reallocates to count slots, or only clears when the size is unchanged.
        When the block cannot be allocated the line is left without storage
        (capacity 0) and must not be processed until a later resize succeeds.
    */
    void resize(int count);

    /** Silence in every slot, write position 0; the delay is kept. */
    void clear();

    inline void setDelay(const Float4& newDelay);
    inline Float4 read(const Float4& input) const;
    inline void write(const Float4& input);

    bool hasStorage() const { return storage != nullptr; }
    int getCapacity() const { return capacity; }
    int getWritePosition() const { return writePosition; }
    const Float4& getDelay() const { return delay; }

private:
    Float4* storage = nullptr;
    int capacity = 0;
    Float4 capacityVector = Float4::zero();
    // Memory safety only: no owner asks for more than capacity − 1 samples.
    Float4 maximumDelay = Float4::zero();
    int writePosition = 0;
    Float4 readPosition = Float4::zero();
    Float4 olderSample = Float4::zero();
    Float4 delay = Float4::zero();
    Float4 fraction = Float4::zero();
    Float4 fractionComplement = Float4::one();
    Float4 minimumDelay;
};

inline void FractionalDelayLine::setDelay(const Float4& newDelay)
{
    delay = Float4::min(Float4::max(newDelay, minimumDelay), maximumDelay);

    const Float4 wholeSamples = Float4::truncate(delay);
    readPosition = Float4::broadcast(static_cast<float>(writePosition)) - wholeSamples;
    Float4::wrapBelowZero(readPosition, capacityVector);

    Float4 olderPosition = readPosition - Float4::one();
    Float4::wrapBelowZero(olderPosition, capacityVector);
    olderSample = Float4::gather(storage, olderPosition);

    fraction = delay - wholeSamples;
    fractionComplement = Float4::one() - fraction;
}

inline Float4 FractionalDelayLine::read(const Float4& input) const
{
    // Below one sample the newer neighbour is the sample about to be written.
    Float4 newer = Float4::gather(storage, readPosition);
    Float4::selectIfLess(newer, delay, Float4::one(), input);
    return fraction * olderSample + fractionComplement * newer;
}

inline void FractionalDelayLine::write(const Float4& input)
{
    storage[writePosition] = input;
    if (++writePosition == capacity)
        writePosition = 0;
}
