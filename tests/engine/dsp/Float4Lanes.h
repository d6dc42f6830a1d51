#pragma once

#include "engine/dsp/Float4.h"

#include <array>
#include <cstdint>
#include <cstring>

inline std::array<float, 4> lanesOf(const Float4& value)
{
    return {value.lane(0), value.lane(1), value.lane(2), value.lane(3)};
}

inline std::uint32_t bitsOf(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}
