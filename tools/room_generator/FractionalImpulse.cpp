/*
 * Builds a 16-tap windowed sinc for one fractional sample position and adds it, scaled, into a
 * signal. prepare must run before addTo, which reads the taps and first index prepare stores.
 */
#include "FractionalImpulse.h"

#include "PortableMath.h"

#include <cmath>

namespace roommodel
{

void FractionalImpulse::prepare(double position)
{
    constexpr double pi = 3.14159265358979323846;

    const auto whole = std::floor(position);
    const auto fraction = position - whole;
    // Tap k lands at firstIndex + k; for position 10.3, firstIndex is 3, so the taps cover indices
    // 3 to 18 with x running from -7.3 to 7.7.
    firstIndex = (long) whole - (halfWidth - 1);

    // sin(pi (k - p)) only changes sign from tap to tap, so one sine serves the whole kernel.
    const auto sineOfOffset = portableSin(pi * fraction);
    double sum = 0.0;

    for (int k = 0; k < 2 * halfWidth; ++k)
    {
        const auto x = (double) (k - (halfWidth - 1)) - fraction;
        const auto sign = ((k - (halfWidth - 1)) % 2 == 0) ? -1.0 : 1.0;
        const auto sinc = std::abs(x) < 1.0e-12 ? 1.0 : sign * sineOfOffset / (pi * x);
        const auto u = x / halfWidth;
        const auto window = (1.0 - u * u) * (1.0 - u * u);

        taps[(size_t) k] = std::abs(u) < 1.0 ? sinc * window : 0.0;
        sum += taps[(size_t) k];
    }

    // Dividing by the sum makes the taps add up to 1, so a constant passes at the gain given to
    // addTo.
    for (auto& tap : taps)
        tap /= sum;
}

void FractionalImpulse::addTo(std::vector<double>& signal, double gain) const
{
    for (int k = 0; k < 2 * halfWidth; ++k)
    {
        const auto index = firstIndex + k;

        if (index >= 0 && index < (long) signal.size())
            signal[(size_t) index] += gain * taps[(size_t) k];
    }
}

} // namespace roommodel
