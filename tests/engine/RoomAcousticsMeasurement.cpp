#include "RoomAcousticsMeasurement.h"

#include <algorithm>
#include <cmath>

namespace roommeasure
{

namespace
{

constexpr double pi = 3.14159265358979323846;

struct Biquad
{
    double b0, b1, b2, a1, a2;

    void run(std::vector<double>& signal) const
    {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

        for (auto& sample : signal)
        {
            const auto y0 = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = sample;
            y2 = y1;
            y1 = y0;
            sample = y0;
        }
    }
};

Biquad section(double frequency, double q, double sampleRate, bool highPass)
{
    const auto w0 = 2.0 * pi * frequency / sampleRate;
    const auto alpha = std::sin(w0) / (2.0 * q);
    const auto cosW0 = std::cos(w0);
    const auto a0 = 1.0 + alpha;
    const auto sign = highPass ? -1.0 : 1.0;
    const auto b0 = 0.5 * (1.0 - sign * cosW0) / a0;

    return {b0, sign * 2.0 * b0, b0, -2.0 * cosW0 / a0, (1.0 - alpha) / a0};
}

} // namespace

std::vector<double> octaveBand(const std::vector<double>& signal, double centre, double sampleRate)
{
    // The two Q values of a fourth-order Butterworth split into second-order sections.
    constexpr double q1 = 0.54119610, q2 = 1.30656296;
    const auto lower = centre / std::sqrt(2.0);
    const auto upper = centre * std::sqrt(2.0);

    auto filtered = signal;

    for (const auto& biquad : {section(lower, q1, sampleRate, true), section(lower, q2, sampleRate, true),
                               section(upper, q1, sampleRate, false), section(upper, q2, sampleRate, false)})
        biquad.run(filtered);

    return filtered;
}

std::vector<double> energyDecayCurve(const std::vector<std::vector<double>>& channels)
{
    const auto length = channels.front().size();
    std::vector<double> curve(length);
    double remaining = 0.0;

    for (size_t i = length; i-- > 0;)
    {
        for (const auto& channel : channels)
            remaining += channel[i] * channel[i];

        curve[i] = remaining;
    }

    const auto total = curve.front();

    for (auto& value : curve)
        value = 10.0 * std::log10(std::max(value / total, 1.0e-30));

    return curve;
}

double t30(const std::vector<double>& decayCurveDb, double sampleRate)
{
    const auto first =
        std::find_if(decayCurveDb.begin(), decayCurveDb.end(), [](double v) { return v <= -5.0; });
    const auto last = std::find_if(first, decayCurveDb.end(), [](double v) { return v <= -35.0; });

    if (last == decayCurveDb.end())
        return 0.0;

    double sumT = 0.0, sumL = 0.0, sumTT = 0.0, sumTL = 0.0;
    double n = 0.0;

    for (auto it = first; it != last; ++it)
    {
        const auto t = (double) (it - decayCurveDb.begin()) / sampleRate;
        sumT += t;
        sumL += *it;
        sumTT += t * t;
        sumTL += t * *it;
        n += 1.0;
    }

    const auto slope = (n * sumTL - sumT * sumL) / (n * sumTT - sumT * sumT);
    return -60.0 / slope;
}

double directToReverberantRatio(const std::vector<std::vector<double>>& channels, double sampleRate)
{
    double peak = 0.0;

    for (const auto& channel : channels)
        for (auto sample : channel)
            peak = std::max(peak, std::abs(sample));

    auto onset = channels.front().size();

    for (const auto& channel : channels)
    {
        const auto firstLoud = std::find_if(channel.begin(), channel.end(),
                                            [peak](double v) { return std::abs(v) >= 0.1 * peak; });
        onset = std::min(onset, (size_t) (firstLoud - channel.begin()));
    }

    const auto directStart = onset - std::min(onset, (size_t) std::lround(0.001 * sampleRate));
    const auto directEnd = onset + (size_t) std::lround(0.0025 * sampleRate);
    double direct = 0.0, reverberant = 0.0;

    for (const auto& channel : channels)
        for (size_t i = directStart; i < channel.size(); ++i)
            (i < directEnd ? direct : reverberant) += channel[i] * channel[i];

    return 10.0 * std::log10(direct / reverberant);
}

} // namespace roommeasure
