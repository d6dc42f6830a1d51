#include "engine/dsp/FractionalDelayLine.h"

#include "engine/dsp/AlignedStorage.h"

FractionalDelayLine::FractionalDelayLine(float minimum)
    : minimumDelay(Float4::broadcast(minimum))
{
}

FractionalDelayLine::~FractionalDelayLine()
{
    freeAligned(block);
}

void FractionalDelayLine::resize(int count)
{
    if (storage != nullptr && count == capacity)
    {
        clear();
        return;
    }

    freeAligned(block);
    block = count > 0 ? allocateFloat4Array(static_cast<std::size_t>(count) + 1) : nullptr;
    storage = block != nullptr ? block + 1 : nullptr;
    capacity = storage != nullptr ? count : 0;
    maximumDelay = Float4::broadcast(static_cast<float>(capacity - 1));
    if (storage != nullptr)
        delay = Float4::min(delay, maximumDelay);
    clear();
}

void FractionalDelayLine::clear()
{
    writePosition = 0;
    for (int k = 0; k < 4; ++k)
        readOffset[k] = k;
    if (storage == nullptr)
        return;

    for (int i = 0; i <= capacity; ++i)
        block[i] = Float4::zero();
    setDelay(delay);
}
