#include "engine/dsp/Float4.h"

#include <cmath>
#include <cstring>

// Constant-initialised, so they are in place as soon as the library is loaded,
// before any static constructor (and so before any processor) can read them.
// clang-format off
const Float4 float4Zero = {{0.0f, 0.0f, 0.0f, 0.0f}};
const Float4 float4One = {{1.0f, 1.0f, 1.0f, 1.0f}};
const Float4 float4Half = {{0.5f, 0.5f, 0.5f, 0.5f}};
const Float4 float4Two = {{2.0f, 2.0f, 2.0f, 2.0f}};
const Float4 float4Pi = {{3.1415927f, 3.1415927f, 3.1415927f, 3.1415927f}};
const Float4 float4SqrtHalf = {{0.70710677f, 0.70710677f, 0.70710677f, 0.70710677f}};
// clang-format on

float decibelsToGain(float decibels)
{
    return std::exp(decibels * 0.115129255f);
}

namespace
{
// Cephes single-precision constants.
constexpr float fourOverPi = 1.2732395f;
constexpr float piOver4Part1 = 0.78515625f;
constexpr float piOver4Part2 = 0.00024187565f;
constexpr float piOver4Part3 = 3.774895e-8f;
constexpr float cosine0 = 2.4433157e-5f;
constexpr float cosine1 = -0.0013887316f;
constexpr float cosine2 = 0.041666646f;
constexpr float sine0 = -0.00019515296f;
constexpr float sine1 = 0.008332161f;
constexpr float sine2 = -0.16666655f;

constexpr float smallestNormal = 1.1754944e-38f;
constexpr float logSqrtHalf = 0.70710677f;
constexpr float logPolynomial[] = {0.070376836f, -0.1151461f, 0.116769984f, -0.12420141f, 0.14249323f,
                                   -0.16668057f, 0.20000714f, -0.24999994f, 0.3333333f};
constexpr float logExponentLow = -0.00021219444f;
constexpr float logExponentHigh = 0.6933594f;

#if ORVO_FLOAT4_SSE2

__m128 broadcast(float value)
{
    return _mm_set1_ps(value);
}

__m128 intBitsAsFloat(int bits)
{
    return _mm_castsi128_ps(_mm_set1_epi32(bits));
}

/** Signed sine and cosine of every lane; the reduced argument goes to reduced. */
void sineAndCosine(__m128 x, __m128& sine, __m128& cosine, __m128& reduced)
{
    const __m128 signMask = intBitsAsFloat(INT32_MIN);
    const __m128 a = _mm_andnot_ps(signMask, x);

    __m128i j = _mm_cvttps_epi32(_mm_mul_ps(a, broadcast(fourOverPi)));
    j = _mm_add_epi32(j, _mm_set1_epi32(1));
    j = _mm_and_si128(j, _mm_set1_epi32(~1));
    const __m128 y = _mm_cvtepi32_ps(j);

    __m128 r = _mm_sub_ps(a, _mm_mul_ps(y, broadcast(piOver4Part1)));
    r = _mm_sub_ps(r, _mm_mul_ps(y, broadcast(piOver4Part2)));
    r = _mm_sub_ps(r, _mm_mul_ps(y, broadcast(piOver4Part3)));
    const __m128 z = _mm_mul_ps(r, r);

    __m128 cp = _mm_add_ps(_mm_mul_ps(z, broadcast(cosine0)), broadcast(cosine1));
    cp = _mm_add_ps(_mm_mul_ps(cp, z), broadcast(cosine2));
    cp = _mm_mul_ps(_mm_mul_ps(cp, z), z);
    cp = _mm_sub_ps(cp, _mm_mul_ps(z, broadcast(0.5f)));
    cp = _mm_add_ps(cp, broadcast(1.0f));

    __m128 sp = _mm_add_ps(_mm_mul_ps(z, broadcast(sine0)), broadcast(sine1));
    sp = _mm_add_ps(_mm_mul_ps(sp, z), broadcast(sine2));
    sp = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(sp, z), r), r);

    const __m128 exchange =
        _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(j, _mm_set1_epi32(2)), _mm_set1_epi32(2)));
    const __m128 sineResult = _mm_or_ps(_mm_and_ps(exchange, cp), _mm_andnot_ps(exchange, sp));
    const __m128 cosineResult = _mm_or_ps(_mm_and_ps(exchange, sp), _mm_andnot_ps(exchange, cp));

    const __m128 sineSign = _mm_xor_ps(
        _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(j, _mm_set1_epi32(4)), 29)), _mm_and_ps(x, signMask));
    const __m128i shifted = _mm_sub_epi32(j, _mm_set1_epi32(2));
    const __m128 cosineSign =
        _mm_castsi128_ps(_mm_slli_epi32(_mm_andnot_si128(shifted, _mm_set1_epi32(4)), 29));

    sine = _mm_xor_ps(sineResult, sineSign);
    cosine = _mm_xor_ps(cosineResult, cosineSign);
    reduced = r;
}

__m128 naturalLog(__m128 x)
{
    const __m128 invalid = _mm_cmple_ps(x, _mm_setzero_ps());
    x = _mm_max_ps(x, broadcast(smallestNormal));

    const __m128i exponentBits = _mm_srli_epi32(_mm_castps_si128(x), 23);
    __m128 e = _mm_cvtepi32_ps(_mm_sub_epi32(exponentBits, _mm_set1_epi32(127)));
    e = _mm_add_ps(e, broadcast(1.0f));

    __m128 m = _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(~0x7f800000)));
    m = _mm_or_ps(m, broadcast(0.5f));

    const __m128 belowSqrtHalf = _mm_cmplt_ps(m, broadcast(logSqrtHalf));
    e = _mm_sub_ps(e, _mm_and_ps(belowSqrtHalf, broadcast(1.0f)));
    const __m128 doubled = _mm_sub_ps(_mm_mul_ps(m, broadcast(2.0f)), broadcast(1.0f));
    m = _mm_or_ps(_mm_and_ps(belowSqrtHalf, doubled),
                  _mm_andnot_ps(belowSqrtHalf, _mm_sub_ps(m, broadcast(1.0f))));

    const __m128 mSquared = _mm_mul_ps(m, m);
    __m128 p = broadcast(logPolynomial[0]);
    for (int i = 1; i < 9; ++i)
        p = _mm_add_ps(_mm_mul_ps(p, m), broadcast(logPolynomial[i]));
    p = _mm_mul_ps(_mm_mul_ps(p, m), mSquared);

    p = _mm_add_ps(p, _mm_mul_ps(e, broadcast(logExponentLow)));
    p = _mm_sub_ps(p, _mm_mul_ps(mSquared, broadcast(0.5f)));
    __m128 result = _mm_add_ps(m, p);
    result = _mm_add_ps(result, _mm_mul_ps(e, broadcast(logExponentHigh)));
    return _mm_or_ps(result, invalid);
}

#else

std::uint32_t bitsOf(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits)
{
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

void sineAndCosineLane(float x, float& sine, float& cosine, float& reduced)
{
    const float a = floatOf(bitsOf(x) & 0x7fffffffu);
    int j = float4_detail::truncateLane(a * fourOverPi);
    j = static_cast<int>((static_cast<std::uint32_t>(j) + 1u) & ~1u);
    const float y = static_cast<float>(j);

    float r = a - y * piOver4Part1;
    r = r - y * piOver4Part2;
    r = r - y * piOver4Part3;
    const float z = r * r;

    float cp = z * cosine0 + cosine1;
    cp = cp * z + cosine2;
    cp = cp * z * z;
    cp = cp - z * 0.5f;
    cp = cp + 1.0f;

    float sp = z * sine0 + sine1;
    sp = sp * z + sine2;
    sp = sp * z * r + r;

    const auto bits = static_cast<std::uint32_t>(j);
    const bool exchange = (bits & 2u) != 0;
    const std::uint32_t sineSign = ((bits & 4u) << 29) ^ (bitsOf(x) & 0x80000000u);
    const std::uint32_t cosineSign = (~(bits - 2u) & 4u) << 29;

    sine = floatOf(bitsOf(exchange ? cp : sp) ^ sineSign);
    cosine = floatOf(bitsOf(exchange ? sp : cp) ^ cosineSign);
    reduced = r;
}

float naturalLogLane(float x)
{
    const bool invalid = x <= 0.0f;
    x = x > smallestNormal ? x : smallestNormal;

    float e = static_cast<float>(static_cast<int>(bitsOf(x) >> 23) - 127);
    e = e + 1.0f;
    float m = floatOf((bitsOf(x) & ~0x7f800000u) | bitsOf(0.5f));

    if (m < logSqrtHalf)
    {
        e = e - 1.0f;
        m = m * 2.0f - 1.0f;
    }
    else
    {
        m = m - 1.0f;
    }

    const float mSquared = m * m;
    float p = logPolynomial[0];
    for (int i = 1; i < 9; ++i)
        p = p * m + logPolynomial[i];
    p = p * m * mSquared;

    p = p + e * logExponentLow;
    p = p - mSquared * 0.5f;
    float result = m + p;
    result = result + e * logExponentHigh;
    return invalid ? floatOf(0xffffffffu) : result;
}

#endif
} // namespace

#if ORVO_FLOAT4_SSE2

Float4 Float4::tan(const Float4& a)
{
    __m128 sine, cosine, reduced;
    sineAndCosine(a.v, sine, cosine, reduced);
    return {_mm_div_ps(sine, cosine)};
}

void Float4::sinCos(Float4& a, Float4& sine, Float4& cosine)
{
    sineAndCosine(a.v, sine.v, cosine.v, a.v);
}

Float4 Float4::log(const Float4& a)
{
    return {naturalLog(a.v)};
}

#else

Float4 Float4::tan(const Float4& a)
{
    Float4 result;
    for (int k = 0; k < 4; ++k)
    {
        float sine, cosine, reduced;
        sineAndCosineLane(a.v[k], sine, cosine, reduced);
        result.v[k] = sine / cosine;
    }
    return result;
}

void Float4::sinCos(Float4& a, Float4& sine, Float4& cosine)
{
    for (int k = 0; k < 4; ++k)
        sineAndCosineLane(a.v[k], sine.v[k], cosine.v[k], a.v[k]);
}

Float4 Float4::log(const Float4& a)
{
    Float4 result;
    for (int k = 0; k < 4; ++k)
        result.v[k] = naturalLogLane(a.v[k]);
    return result;
}

#endif
