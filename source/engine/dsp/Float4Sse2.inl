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

/** Lane k = base[offsets lane k], for non-negative offsets. */
inline __m128 loadLanes(const float* base, __m128i offsets)
{
    // Two 64-bit moves bring all four offsets to the integer registers.
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(offsets));
    const auto high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(offsets, offsets)));
    const __m128 lanes01 =
        _mm_unpacklo_ps(_mm_load_ss(base + static_cast<std::uint32_t>(low)), _mm_load_ss(base + (low >> 32)));
    const __m128 lanes23 = _mm_unpacklo_ps(_mm_load_ss(base + static_cast<std::uint32_t>(high)),
                                           _mm_load_ss(base + (high >> 32)));
    return _mm_movelh_ps(lanes01, lanes23);
}

/** Float offsets of lane k of the given slots: 4 × slot + k. */
inline __m128i laneOffsets(__m128i slots)
{
    return _mm_add_epi32(_mm_slli_epi32(slots, 2), _mm_setr_epi32(0, 1, 2, 3));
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

template <int i0, int i1, int j2, int j3>
inline Float4 Float4::shuffle(const Float4& a, const Float4& b)
{
    return {_mm_shuffle_ps(a.v, b.v, _MM_SHUFFLE(j3, j2, i1, i0))};
}

inline Float4 Float4::gather(const Float4* array, const Float4& index)
{
    const __m128i offsets = float4_detail::laneOffsets(_mm_cvttps_epi32(index.v));
    return {float4_detail::loadLanes(reinterpret_cast<const float*>(array), offsets)};
}

inline float Float4::horizontalSum(const Float4& a)
{
    const __m128 pairs = _mm_add_ps(a.v, _mm_shuffle_ps(a.v, a.v, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtss_f32(_mm_add_ss(pairs, _mm_movehl_ps(pairs, pairs)));
}
