#include "BandCombiner.h"

#include "PortableMath.h"

#include <cmath>

namespace roommodel
{

namespace
{

/** Second-order Butterworth low-pass run forward and then backward over the signal, in place. */
void zeroPhaseLowPass(std::vector<double>& signal, double cutoff)
{
    constexpr double pi = 3.14159265358979323846;

    const auto w0 = 2.0 * pi * cutoff / sampleRate;
    const auto alpha = portableSin(w0) / std::sqrt(2.0);
    const auto cosW0 = portableCos(w0);
    const auto a0 = 1.0 + alpha;
    const auto b0 = 0.5 * (1.0 - cosW0) / a0;
    const auto b1 = (1.0 - cosW0) / a0;
    const auto a1 = -2.0 * cosW0 / a0;
    const auto a2 = (1.0 - alpha) / a0;

    const auto runPass = [&](auto begin, auto end)
    {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

        for (auto it = begin; it != end; ++it)
        {
            const auto x0 = *it;
            const auto y0 = b0 * x0 + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x0;
            y2 = y1;
            y1 = y0;
            *it = y0;
        }
    };

    runPass(signal.begin(), signal.end());
    runPass(signal.rbegin(), signal.rend());
}

} // namespace

const std::vector<double>& BandCombiner::combine(const BandSignals& bands)
{
    // With L_k the low-pass at crossover k, band 0 is L_0, band b is L_b - L_(b-1) and the top band is
    // 1 - L_6. Regrouping the sum by filter needs one low-pass per crossover instead of two per band:
    // result = top signal + sum over k of L_k (signal_k - signal_(k+1)).
    result = bands[numBands - 1];
    difference.resize(result.size());

    for (int k = 0; k < numCrossovers; ++k)
    {
        for (size_t i = 0; i < difference.size(); ++i)
            difference[i] = bands[(size_t) k][i] - bands[(size_t) k + 1][i];

        zeroPhaseLowPass(difference, crossoverFrequencies[(size_t) k]);

        for (size_t i = 0; i < result.size(); ++i)
            result[i] += difference[i];
    }

    return result;
}

} // namespace roommodel
