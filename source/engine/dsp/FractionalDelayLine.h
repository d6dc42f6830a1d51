#pragma once

#include "engine/dsp/Float4.h"

/**
    Circular buffer of Float4 slots: four independent delay lines that share one
    write position, each lane with its own fractional, linearly interpolated
    read delay. Per sample the owner calls setDelay (where the delay moves),
    read and write, in this order and all with the same input: read takes both
    neighbours as they are before the write.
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
    // One slot more than capacity is allocated: block[0] mirrors the last slot,
    // and storage points at block[1]. The slot before any read position is then
    // storage[readSlot - 1] without a wrap, so that read takes both neighbours
    // with the same offsets.
    Float4* block = nullptr;
    Float4* storage = nullptr;
    int capacity = 0;
    // Memory safety only: no owner asks for more than capacity − 1 samples.
    Float4 maximumDelay = Float4::zero();
    int writePosition = 0;
    // Read position per lane, kept as the float offset of the lane in storage
    // (4 × slot + lane) so that reads address the slot directly.
    alignas(16) int readOffset[4] = {0, 1, 2, 3};
    Float4 delay = Float4::zero();
    Float4 fraction = Float4::zero();
    Float4 fractionComplement = Float4::one();
    Float4 minimumDelay;
};

inline void FractionalDelayLine::setDelay(const Float4& newDelay)
{
    delay = Float4::min(Float4::max(newDelay, minimumDelay), maximumDelay);

    // Slot positions are whole numbers far below 2^24, so integer arithmetic
    // gives exactly the positions that float arithmetic would.
#if ORVO_FLOAT4_SSE2
    const __m128i wholeSamples = _mm_cvttps_epi32(delay.v);
    __m128i readSlot = _mm_sub_epi32(_mm_set1_epi32(writePosition), wholeSamples);
    readSlot = _mm_add_epi32(
        readSlot, _mm_and_si128(_mm_cmplt_epi32(readSlot, _mm_setzero_si128()), _mm_set1_epi32(capacity)));
    _mm_store_si128(reinterpret_cast<__m128i*>(readOffset), float4_detail::laneOffsets(readSlot));
    fraction = delay - Float4{_mm_cvtepi32_ps(wholeSamples)};
#else
    const Float4 wholeSamples = Float4::truncate(delay);
    for (int k = 0; k < 4; ++k)
    {
        int readSlot = writePosition - static_cast<int>(wholeSamples.v[k]);
        if (readSlot < 0)
            readSlot += capacity;
        readOffset[k] = 4 * readSlot + k;
    }
    fraction = delay - wholeSamples;
#endif
    fractionComplement = Float4::one() - fraction;
}

inline Float4 FractionalDelayLine::read(const Float4& input) const
{
    const auto* newerSlots = reinterpret_cast<const float*>(storage);
    const auto* olderSlots = reinterpret_cast<const float*>(storage - 1);
    const Float4 older = Float4::make(olderSlots[readOffset[0]], olderSlots[readOffset[1]],
                                      olderSlots[readOffset[2]], olderSlots[readOffset[3]]);
    Float4 newer = Float4::make(newerSlots[readOffset[0]], newerSlots[readOffset[1]],
                                newerSlots[readOffset[2]], newerSlots[readOffset[3]]);
    // Below one sample the newer neighbour is the sample about to be written.
    Float4::selectIfLess(newer, delay, Float4::one(), input);
    return fraction * older + fractionComplement * newer;
}

inline void FractionalDelayLine::write(const Float4& input)
{
    storage[writePosition] = input;
    if (++writePosition == capacity)
    {
        block[0] = input;
        writePosition = 0;
    }
}
