#include "PortableMath.h"

#include <cmath>
#include <limits>

namespace roommodel
{

namespace
{

// ln 2 and pi / 2 split so that small integer multiples of the leading part are exact.
constexpr double ln2High = 6.93147180369123816490e-01;
constexpr double ln2Low = 1.90821492927058770002e-10;
constexpr double inverseLn2 = 1.44269504088896338700e+00;

constexpr double halfPiHigh = 1.57079632673412561417e+00;
constexpr double halfPiMiddle = 6.07710050630396597660e-11;
constexpr double halfPiLow = 2.02226624879595063154e-21;
constexpr double twoOverPi = 6.36619772367581382433e-01;

/** sin r for |r| <= pi / 4, from its Taylor series up to r^21. */
double sineKernel(double r)
{
    const auto r2 = r * r;
    double term = r, sum = r;

    for (int n = 2; n <= 20; n += 2)
    {
        term *= -r2 / (double) (n * (n + 1));
        sum += term;
    }

    return sum;
}

/** cos r for |r| <= pi / 4, from its Taylor series up to r^20. */
double cosineKernel(double r)
{
    const auto r2 = r * r;
    double term = 1.0, sum = 1.0;

    for (int n = 1; n <= 19; n += 2)
    {
        term *= -r2 / (double) (n * (n + 1));
        sum += term;
    }

    return sum;
}

/** Reduces x to r in [-pi/4, pi/4] with x = r + quadrant * pi / 2. */
double reduceQuarterTurns(double x, long& quadrant)
{
    const auto k = std::floor(x * twoOverPi + 0.5);
    quadrant = (long) k;
    return ((x - k * halfPiHigh) - k * halfPiMiddle) - k * halfPiLow;
}

/** sin (r + quadrant * pi / 2). */
double sineOfReduced(double r, long quadrant)
{
    switch (quadrant & 3)
    {
        case 0:
            return sineKernel(r);
        case 1:
            return cosineKernel(r);
        case 2:
            return -sineKernel(r);
        default:
            return -cosineKernel(r);
    }
}

} // namespace

double portableExp(double x)
{
    if (x < -745.0)
        return 0.0;

    if (x > 709.0)
        return std::numeric_limits<double>::infinity();

    // x = k ln 2 + r with |r| <= ln 2 / 2; exp r from its Taylor series up to r^14, then scaled by 2^k.
    const auto k = std::floor(x * inverseLn2 + 0.5);
    const auto r = (x - k * ln2High) - k * ln2Low;

    double sum = 1.0;

    for (int n = 14; n >= 1; --n)
        sum = 1.0 + sum * r / (double) n;

    return std::ldexp(sum, (int) k);
}

double portableLog(double x)
{
    int exponent = 0;
    auto mantissa = std::frexp(x, &exponent); // exact: x = mantissa * 2^exponent, mantissa in [0.5, 1)

    if (mantissa < 0.70710678118654752440)
    {
        mantissa *= 2.0;
        --exponent;
    }

    // log m = 2 atanh s with s = (m - 1) / (m + 1), |s| < 0.172; the series to s^23 is exact to a unit.
    const auto s = (mantissa - 1.0) / (mantissa + 1.0);
    const auto s2 = s * s;
    double sum = 0.0;

    for (int n = 23; n >= 1; n -= 2)
        sum = 1.0 / (double) n + s2 * sum;

    const auto e = (double) exponent;
    return e * ln2High + (2.0 * s * sum + e * ln2Low);
}

double portableSin(double x)
{
    long quadrant = 0;
    const auto r = reduceQuarterTurns(x, quadrant);
    return sineOfReduced(r, quadrant);
}

double portableCos(double x)
{
    // cos x = sin (x + pi / 2): one more quarter turn.
    long quadrant = 0;
    const auto r = reduceQuarterTurns(x, quadrant);
    return sineOfReduced(r, quadrant + 1);
}

} // namespace roommodel
