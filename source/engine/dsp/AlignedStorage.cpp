#include "engine/dsp/AlignedStorage.h"

#include "engine/dsp/Float4.h"

#include <new>

namespace
{
constexpr std::align_val_t blockAlignment{16};
}

void* allocateAligned(std::size_t byteCount)
{
    return ::operator new(byteCount, blockAlignment, std::nothrow);
}

Float4* allocateFloat4Array(std::size_t count)
{
    if (count > static_cast<std::size_t>(-1) / sizeof(Float4))
        return nullptr;
    return static_cast<Float4*>(allocateAligned(count * sizeof(Float4)));
}

void freeAligned(void* block)
{
    ::operator delete(block, blockAlignment);
}
