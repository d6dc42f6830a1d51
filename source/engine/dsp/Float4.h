#pragma once

// Four single-precision lanes computed together. Every operation is lane-wise
// and gives the same IEEE single-precision result on the SSE2 path and on the
// plain four-float path, so the DSP sounds identical on every platform.

#if !defined(ORVO_FLOAT4_SCALAR) && (defined(__x86_64__) || defined(_M_X64) || defined(_M_AMD64))
#define ORVO_FLOAT4_SSE2 1
#include <emmintrin.h>
#else
#define ORVO_FLOAT4_SSE2 0
#endif

#include <cstdint>

struct alignas(16) Float4
{
#if ORVO_FLOAT4_SSE2
    __m128 v;
#else
    float v[4];
#endif

    static inline Float4 zero();
    static inline Float4 one();
    static inline Float4 broadcast(float s);
    static inline Float4 make(float l0, float l1, float l2, float l3);

    /** One lane, for handing results to scalar code outside the vector paths. */
    inline float lane(int index) const;

    static inline Float4 halfOf(const Float4& s);
    static inline Float4 multiplyAdd(const Float4& x, const Float4& y, const Float4& w);
    static inline Float4 min(const Float4& a, const Float4& b);
    static inline Float4 max(const Float4& a, const Float4& b);
    static inline void clamp(Float4& x, const Float4& lo, const Float4& hi);
    static inline void selectIfNegative(Float4& x, const Float4& v, const Float4& y);
    static inline void selectIfLess(Float4& x, const Float4& p, const Float4& q, const Float4& y);
    static inline void selectIfLessOrEqual(Float4& x, const Float4& p, const Float4& q, const Float4& y);
    static inline bool allZero(const Float4& a);
    static inline Float4 truncate(const Float4& a);
    static inline Float4 duplicateLow(const Float4& a);
    static inline Float4 duplicateHigh(const Float4& a);
    static inline Float4 rotate(const Float4& a);
    /** {a[i0], a[i1], b[j2], b[j3]}: one shuffle for lane moves the rows above do not cover. */
    template <int i0, int i1, int j2, int j3>
    static inline Float4 shuffle(const Float4& a, const Float4& b);
    static inline void wrapBelowZero(Float4& x, const Float4& period);
    static inline void wrapAtPeriod(Float4& x, const Float4& period);
    static inline Float4 gather(const Float4* array, const Float4& index);
    /** (a0 + a1) + (a2 + a3): the value that the vector form leaves in lane 0. */
    static inline float horizontalSum(const Float4& a);
    /** horizontalSum of l in lanes 0 and 2 and of r in lanes 1 and 3, computed side by side. */
    static inline Float4 horizontalSums(const Float4& l, const Float4& r);

    // Cephes single-precision polynomials; see VectorMaths.cpp.
    static Float4 tan(const Float4& a);
    static void sinCos(Float4& a, Float4& sine, Float4& cosine);
    static Float4 log(const Float4& a);
};

/** exp(dB × ln10/20): the linear gain of a level in decibels. */
float decibelsToGain(float decibels);

// Constant vectors, filled when the library is loaded and read-only afterwards.
extern const Float4 float4Zero;
extern const Float4 float4One;
extern const Float4 float4Half;
extern const Float4 float4Two;
extern const Float4 float4Pi;
extern const Float4 float4SqrtHalf;

#if ORVO_FLOAT4_SSE2
#include "engine/dsp/Float4Sse2.inl"
#else
#include "engine/dsp/Float4Scalar.inl"
#endif

inline Float4 operator-(const Float4& a, float s)
{
    return a - Float4::broadcast(s);
}

inline Float4 operator*(const Float4& a, float s)
{
    return a * Float4::broadcast(s);
}

inline Float4 operator/(const Float4& a, float s)
{
    return a / Float4::broadcast(s);
}

inline Float4& operator+=(Float4& a, const Float4& b)
{
    a = a + b;
    return a;
}

inline Float4& operator*=(Float4& a, const Float4& b)
{
    a = a * b;
    return a;
}

inline Float4 Float4::halfOf(const Float4& s)
{
    return s * 0.5f;
}

inline Float4 Float4::multiplyAdd(const Float4& x, const Float4& y, const Float4& w)
{
    return x * y + w;
}

inline void Float4::clamp(Float4& x, const Float4& lo, const Float4& hi)
{
    x = min(max(x, lo), hi);
}

inline Float4 Float4::horizontalSums(const Float4& l, const Float4& r)
{
    const Float4 pairs = shuffle<0, 2, 0, 2>(l, r) + shuffle<1, 3, 1, 3>(l, r);
    return shuffle<0, 2, 0, 2>(pairs, pairs) + shuffle<1, 3, 1, 3>(pairs, pairs);
}

inline void Float4::wrapBelowZero(Float4& x, const Float4& period)
{
    selectIfLess(x, x, zero(), x + period);
}

inline void Float4::wrapAtPeriod(Float4& x, const Float4& period)
{
    selectIfLessOrEqual(x, period, x, x - period);
}
