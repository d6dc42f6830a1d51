/*
 * Small 3-D vector with sum, difference, scaling, dot product and length. normalised divides by
 * the length, so a zero vector gives non-finite components.
 */
#pragma once

#include <cmath>

namespace roommodel
{

struct Vec3
{
    double x = 0.0, y = 0.0, z = 0.0;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }

    double dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 normalised() const { return *this * (1.0 / length()); }
};

} // namespace roommodel
