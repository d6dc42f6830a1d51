// Plain four-float form of the Float4 primitives, for targets without SSE2;
// included by Float4.h only. Each rule mirrors the SSE2 instruction it stands
// for, so that both forms give bit-identical lanes.

namespace float4_detail
{
template <typename Operation>
inline Float4 eachLane(const Float4& a, const Float4& b, Operation operation)
{
    Float4 result;
    for (int k = 0; k < 4; ++k)
        result.v[k] = operation(a.v[k], b.v[k]);
    return result;
}

inline int truncateLane(float x)
{
    // cvttps2dq gives INT32_MIN for values outside the int range and NaN.
    if (!(x > -2147483904.0f && x < 2147483648.0f))
        return INT32_MIN;
    return static_cast<int>(x);
}
} // namespace float4_detail

inline Float4 Float4::zero()
{
    return {{0.0f, 0.0f, 0.0f, 0.0f}};
}

inline Float4 Float4::one()
{
    return {{1.0f, 1.0f, 1.0f, 1.0f}};
}

inline Float4 Float4::broadcast(float s)
{
    return {{s, s, s, s}};
}

inline Float4 Float4::make(float l0, float l1, float l2, float l3)
{
    return {{l0, l1, l2, l3}};
}

inline float Float4::lane(int index) const
{
    return v[index];
}

inline Float4 operator+(const Float4& a, const Float4& b)
{
    return float4_detail::eachLane(a, b, [](float x, float y) { return x + y; });
}

inline Float4 operator-(const Float4& a, const Float4& b)
{
    return float4_detail::eachLane(a, b, [](float x, float y) { return x - y; });
}

inline Float4 operator*(const Float4& a, const Float4& b)
{
    return float4_detail::eachLane(a, b, [](float x, float y) { return x * y; });
}

inline Float4 operator/(const Float4& a, const Float4& b)
{
    return float4_detail::eachLane(a, b, [](float x, float y) { return x / y; });
}

inline Float4 Float4::min(const Float4& a, const Float4& b)
{
    return float4_detail::eachLane(a, b, [](float x, float y) { return x < y ? x : y; });
}

inline Float4 Float4::max(const Float4& a, const Float4& b)
{
    return float4_detail::eachLane(a, b, [](float x, float y) { return x > y ? x : y; });
}

inline void Float4::selectIfNegative(Float4& x, const Float4& v, const Float4& y)
{
    for (int k = 0; k < 4; ++k)
        if (v.v[k] < 0.0f)
            x.v[k] = y.v[k];
}

inline void Float4::selectIfLess(Float4& x, const Float4& p, const Float4& q, const Float4& y)
{
    for (int k = 0; k < 4; ++k)
        if (p.v[k] < q.v[k])
            x.v[k] = y.v[k];
}

inline void Float4::selectIfLessOrEqual(Float4& x, const Float4& p, const Float4& q, const Float4& y)
{
    for (int k = 0; k < 4; ++k)
        if (p.v[k] <= q.v[k])
            x.v[k] = y.v[k];
}

inline bool Float4::allZero(const Float4& a)
{
    return a.v[0] == 0.0f && a.v[1] == 0.0f && a.v[2] == 0.0f && a.v[3] == 0.0f;
}

inline Float4 Float4::truncate(const Float4& a)
{
    Float4 result;
    for (int k = 0; k < 4; ++k)
        result.v[k] = static_cast<float>(float4_detail::truncateLane(a.v[k]));
    return result;
}

inline Float4 Float4::duplicateLow(const Float4& a)
{
    return {{a.v[0], a.v[0], a.v[1], a.v[1]}};
}

inline Float4 Float4::duplicateHigh(const Float4& a)
{
    return {{a.v[2], a.v[2], a.v[3], a.v[3]}};
}

inline Float4 Float4::rotate(const Float4& a)
{
    return {{a.v[1], a.v[2], a.v[3], a.v[0]}};
}

template <int i0, int i1, int j2, int j3>
inline Float4 Float4::shuffle(const Float4& a, const Float4& b)
{
    return {{a.v[i0], a.v[i1], b.v[j2], b.v[j3]}};
}

inline Float4 Float4::gather(const Float4* array, const Float4& index)
{
    Float4 result;
    for (int k = 0; k < 4; ++k)
        result.v[k] = array[float4_detail::truncateLane(index.v[k])].v[k];
    return result;
}

inline float Float4::horizontalSum(const Float4& a)
{
    return (a.v[0] + a.v[1]) + (a.v[2] + a.v[3]);
}
