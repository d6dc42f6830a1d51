// SSE2 form of the Float4 primitives; included by Float4.h only.

inline Float4 Float4::zero()
{
    return {_mm_setzero_ps()};
}

inline Float4 Float4::one()
{
    return {_mm_set1_ps(1.0f)};
}

inline Float4 Float4::broadcast(float s)
{
    return {_mm_set1_ps(s)};
}

inline Float4 Float4::make(float l0, float l1, float l2, float l3)
{
    return {_mm_setr_ps(l0, l1, l2, l3)};
}

inline float Float4::lane(int index) const
{
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, v);
    return lanes[index];
}

inline Float4 operator+(const Float4& a, const Float4& b)
{
    return {_mm_add_ps(a.v, b.v)};
}

inline Float4 operator-(const Float4& a, const Float4& b)
{
    return {_mm_sub_ps(a.v, b.v)};
}

inline Float4 operator*(const Float4& a, const Float4& b)
{
    return {_mm_mul_ps(a.v, b.v)};
}

inline Float4 operator/(const Float4& a, const Float4& b)
{
    return {_mm_div_ps(a.v, b.v)};
}

// minps/maxps return the second operand when the lanes are unordered; the
// scalar form copies that rule.
inline Float4 Float4::min(const Float4& a, const Float4& b)
{
    return {_mm_min_ps(a.v, b.v)};
}

inline Float4 Float4::max(const Float4& a, const Float4& b)
{
    return {_mm_max_ps(a.v, b.v)};
}

namespace float4_detail
{
inline __m128 blend(__m128 mask, __m128 whereSet, __m128 whereClear)
{
    return _mm_or_ps(_mm_and_ps(mask, whereSet), _mm_andnot_ps(mask, whereClear));
}
} // namespace float4_detail

inline void Float4::selectIfNegative(Float4& x, const Float4& v, const Float4& y)
{
    x.v = float4_detail::blend(_mm_cmplt_ps(v.v, _mm_setzero_ps()), y.v, x.v);
}

inline void Float4::selectIfLess(Float4& x, const Float4& p, const Float4& q, const Float4& y)
{
    x.v = float4_detail::blend(_mm_cmplt_ps(p.v, q.v), y.v, x.v);
}

inline void Float4::selectIfLessOrEqual(Float4& x, const Float4& p, const Float4& q, const Float4& y)
{
    x.v = float4_detail::blend(_mm_cmple_ps(p.v, q.v), y.v, x.v);
}

inline bool Float4::allZero(const Float4& a)
{
    return _mm_movemask_ps(_mm_cmpeq_ps(a.v, _mm_setzero_ps())) == 0xf;
}

inline Float4 Float4::truncate(const Float4& a)
{
    return {_mm_cvtepi32_ps(_mm_cvttps_epi32(a.v))};
}

inline Float4 Float4::duplicateLow(const Float4& a)
{
    return {_mm_unpacklo_ps(a.v, a.v)};
}

inline Float4 Float4::duplicateHigh(const Float4& a)
{
    return {_mm_unpackhi_ps(a.v, a.v)};
}

inline Float4 Float4::rotate(const Float4& a)
{
    return {_mm_shuffle_ps(a.v, a.v, _MM_SHUFFLE(0, 3, 2, 1))};
}

inline Float4 Float4::gather(const Float4* array, const Float4& index)
{
    const __m128i slots = _mm_cvttps_epi32(index.v);
    const auto* base = reinterpret_cast<const float*>(array);
    const int i0 = _mm_cvtsi128_si32(slots);
    const int i1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(slots, _MM_SHUFFLE(1, 1, 1, 1)));
    const int i2 = _mm_cvtsi128_si32(_mm_shuffle_epi32(slots, _MM_SHUFFLE(2, 2, 2, 2)));
    const int i3 = _mm_cvtsi128_si32(_mm_shuffle_epi32(slots, _MM_SHUFFLE(3, 3, 3, 3)));
    return {_mm_setr_ps(base[4 * i0], base[4 * i1 + 1], base[4 * i2 + 2], base[4 * i3 + 3])};
}

inline float Float4::horizontalSum(const Float4& a)
{
    const __m128 pairs = _mm_add_ps(a.v, _mm_shuffle_ps(a.v, a.v, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_movehl_ps(pairs, pairs)));
}
