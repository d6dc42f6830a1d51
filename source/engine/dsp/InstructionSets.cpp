#include "engine/dsp/InstructionSets.h"

#include <atomic>

namespace
{
bool detectAvx()
{
#if ORVO_AVX_DISPATCH
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
#else
    return false;
#endif
}

// Decided when the library is loaded, so that the audio thread only reads a flag.
const bool avxDetected = detectAvx();
std::atomic<bool> avxAllowed{true};
} // namespace

namespace instructionSets
{
bool avxSupported()
{
    return avxDetected;
}

bool avxEnabled()
{
    return avxDetected && avxAllowed.load(std::memory_order_relaxed);
}

void allowAvx(bool allowed)
{
    avxAllowed.store(allowed, std::memory_order_relaxed);
}
} // namespace instructionSets
