#pragma once

#include <cstdint>

namespace roommodel
{

/** SplitMix64: small, fast and fully specified, so every platform draws the same numbers from a seed. */
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : state(seed)
    {
    }

    std::uint64_t nextBits()
    {
        auto z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    /** Uniform in [-1, 1). */
    double nextBipolar() { return (double) (nextBits() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
    std::uint64_t state;
};

} // namespace roommodel
