#pragma once

#include <array>
#include <vector>

namespace roommodel
{

/** A band-limited unit impulse at a fractional sample position: a windowed sinc of 16 taps, scaled to
    unit sum so that low frequencies pass at exactly the requested gain. */
class FractionalImpulse
{
public:
    void prepare(double position);

    /** Adds the impulse, scaled by `gain`, to `signal`; taps outside the signal are dropped. */
    void addTo(std::vector<double>& signal, double gain) const;

private:
    static constexpr int halfWidth = 8;
    std::array<double, 2 * halfWidth> taps{};
    long firstIndex = 0;
};

} // namespace roommodel
