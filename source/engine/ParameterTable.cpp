#include "engine/ParameterTable.h"

#include <cmath>

namespace
{
const char* const switchTexts[] = {"Off", "On"};
const char* const micPatternTexts[] = {"Omni", "Cardioid"};
const char* const typeTexts[] = {"Type A", "Type B", "Type C"};
const char* const noteTexts[] = {"1/4", "1/8d", "1/8", "1/16d", "1/16", "1/32"};

constexpr ParameterType F = ParameterType::floatType;
constexpr ParameterType I = ParameterType::intType;
constexpr ParameterType B = ParameterType::boolType;
constexpr ParameterType C = ParameterType::choiceType;

constexpr float cutLawExponent = 4.34963f;

bool isMixParameter(int parameterIndex) noexcept
{
    return parameterIndex == ParameterIndex::dryMix || parameterIndex == ParameterIndex::wetMix;
}
} // namespace

// High Cut's default of 20000 lies outside its 0..1 range on purpose: hosts see it
// clamped to 1.0, and the processor starts its high-cut ramp from the field as it is.
const std::array<ParameterDescriptor, numParameters> parameterDescriptors{{
    {0, F, -24.0f, 24.0f, 0.0f, "Input Gain", "dB", "", nullptr},
    {1, F, 0.0f, 1.0f, 20000.0f, "High Cut", "%", "", nullptr},
    {2, F, 20.0f, 20000.0f, 20.0f, "Low Cut", "%", "", nullptr},
    {3, I, 0, 9, 0, "Room", "", "Selected room", nullptr},
    {4, C, 0, 1, 0, "Room Mic Pattern", "", "Room Mic Character", micPatternTexts},
    {5, C, 0, 2, 0, "Room Character", "", "", typeTexts},
    {6, F, 0.0f, 200.0f, 0.0f, "Pre Delay", "ms", "", nullptr},
    {7, B, 0, 1, 0, "Pre Delay Sync", "", "", switchTexts},
    {8, C, 0, 5, 2, "Pre Delay Note", "", "", noteTexts},
    {9, B, 0, 1, 0, "Ducker On", "", "Ducker enabled", switchTexts},
    {10, F, -96.0f, 0.0f, -17.5125122f, "Ducker Threshold", "dB", "Ducker threshold", nullptr},
    {11, F, 0.1f, 200.0f, 2.38579202f, "Ducker Attack", "ms", "Ducker attack", nullptr},
    {12, F, 10.0f, 800.0f, 15.5272112f, "Ducker Release", "ms", "Ducker release", nullptr},
    {13, F, 0.0f, 1.0f, 0.2f, "Fatness Mix", "%", "", nullptr},
    {14, F, 0.0f, 1.0f, 0.25f, "Spread Mix", "%", "", nullptr},
    {15, C, 0, 2, 0, "Spread Type", "", "", typeTexts},
    {16, F, 0.0f, 1.0f, 1.0f, "Stereo Width", "%", "", nullptr},
    {17, F, -100.0f, 12.0f, -25.1f, "Dry Mix", "dB", "", nullptr},
    {18, F, -100.0f, 12.0f, -25.1f, "Wet Mix", "dB", "", nullptr},
}};

float ParameterDescriptor::convertFrom0to1(float normalised) const noexcept
{
    const float low = minimumAsFloat();
    return low + (maximumAsFloat() - low) * normalised;
}

float ParameterDescriptor::convertTo0to1(float real) const noexcept
{
    const float low = minimumAsFloat();
    return (real - low) / (maximumAsFloat() - low);
}

float cutFrequencyFromNormalised(float normalised) noexcept
{
    return 20.0f + 19980.0f * std::pow(normalised, cutLawExponent);
}

float normalisedFromCutFrequency(float hertz) noexcept
{
    return std::pow((hertz - 20.0f) / 19980.0f, 1.0f / cutLawExponent);
}

float realValueFromNormalised(int parameterIndex, float normalised) noexcept
{
    const float shaped = isMixParameter(parameterIndex) ? std::pow(normalised, mixLawExponent) : normalised;
    return parameterDescriptors[static_cast<size_t>(parameterIndex)].convertFrom0to1(shaped);
}

float normalisedFromRealValue(int parameterIndex, float real) noexcept
{
    const float linear = parameterDescriptors[static_cast<size_t>(parameterIndex)].convertTo0to1(real);
    return isMixParameter(parameterIndex) ? std::pow(linear, 1.0f / mixLawExponent) : linear;
}
