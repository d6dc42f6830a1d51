#include "gui/ParameterValueText.h"

#include "engine/ParameterTable.h"

#include <cmath>
#include <cstring>

namespace
{
bool unitIs(const ParameterDescriptor& descriptor, const char* unit)
{
    return descriptor.unit != nullptr && std::strcmp(descriptor.unit, unit) == 0;
}

juce::String stereoWidthText(float v)
{
    if (v > 0.49f && v < 0.51f)
        return "Mono";

    const auto width = std::abs(2.0f * v - 1.0f);
    return v <= 0.49f ? "-" + formatPercent(width) : formatPercent(width);
}

juce::String decibelText(float real)
{
    if (real < -99.99f)
        return "-inf dB";

    return juce::String(static_cast<double>(real), 1) + " dB";
}

juce::String millisecondText(float real)
{
    // Short times matter to half a millisecond; longer ones are shown whole (ties to even).
    if (real < 20.0f)
        return juce::String(static_cast<double>(std::round(2.0f * real) * 0.5f), 1) + " ms";

    return juce::String(juce::roundToInt(real)) + ".0 ms";
}
} // namespace

juce::String parameterValueText(int parameterIndex, float normalised)
{
    if (parameterIndex < 0 || parameterIndex >= numParameters)
        return {};

    const auto& descriptor = parameterDescriptors[static_cast<size_t>(parameterIndex)];
    auto v = normalised;

    if (parameterIndex == ParameterIndex::dryMix || parameterIndex == ParameterIndex::wetMix)
        v = std::pow(v, mixLawExponent);

    // The percentage rows show the position of their control, not their real range.
    if (unitIs(descriptor, "%"))
        return parameterIndex == ParameterIndex::stereoWidth ? stereoWidthText(v) : formatPercent(v);

    const auto real = descriptor.convertFrom0to1(v);

    if (unitIs(descriptor, "dB"))
        return decibelText(real);

    if (unitIs(descriptor, "ms"))
        return millisecondText(real);

    if (unitIs(descriptor, "Hz"))
        return formatFrequency(real);

    return juce::String(static_cast<double>(real), 0);
}

juce::String formatPercent(float fraction)
{
    if (fraction == 1.0f)
        return "100%";

    const auto percent = 100.0f * fraction;

    if (fraction < 0.01f)
        return juce::String(static_cast<double>(percent), 2) + "%";

    if (fraction < 0.1f)
        return juce::String(static_cast<double>(percent), 1) + "%";

    return juce::String(static_cast<int>(percent)) + "%";
}

juce::String formatFrequency(float hertz)
{
    if (hertz < 100.0f)
        return juce::String(static_cast<double>(std::round(2.0f * hertz) * 0.5f), 0) + " Hz";

    if (hertz < 1000.0f)
        return juce::String(juce::roundToInt(hertz)) + " Hz";

    return juce::String(static_cast<double>(hertz * 0.001f), 2) + " kHz";
}

float gainToDecibelsForMeter(float gain)
{
    if (gain <= 0.00001f)
        return -100.0f;

    return 20.0f * std::log10(gain);
}
