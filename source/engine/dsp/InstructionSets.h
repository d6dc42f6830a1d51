#pragma once

#include "engine/dsp/Float4.h"

// The x86-64 build targets plain SSE2 so that it runs on every 64-bit PC. The
// hottest DSP loops are also compiled a second time for AVX and chosen at run
// time: the same SSE operations in the same order, so the output is bit for bit
// the same, but with the three-operand VEX encoding, which drops most of the
// register copies the two-operand SSE forms need. No FMA is used, since a fused
// product would round differently.
#if ORVO_FLOAT4_SSE2 && (defined(__GNUC__) || defined(__clang__))
#define ORVO_AVX_DISPATCH 1
#define ORVO_TARGET_AVX __attribute__((target("avx")))
#define ORVO_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define ORVO_AVX_DISPATCH 0
#define ORVO_TARGET_AVX
#define ORVO_ALWAYS_INLINE inline
#endif

namespace instructionSets
{
/** True where the processor and the operating system support AVX. */
bool avxSupported();

/** True when the AVX forms of the DSP loops are to be used: avxSupported() unless switched off. */
bool avxEnabled();

/** Switches the AVX forms off or back on (where supported); lets tests compare both forms. */
void allowAvx(bool allowed);
} // namespace instructionSets
