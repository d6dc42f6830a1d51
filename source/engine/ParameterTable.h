#pragma once

#include <array>
#include <cstdint>

// Stored as a 32-bit integer: the values are part of the table's binary layout.
enum class ParameterType : int32_t
{
    floatType = 0,
    intType = 1,
    boolType = 2,
    choiceType = 4,
};

// A bound or default of a table record: a float for float records, an integer for
// int, bool and choice records.
union ParameterNumber
{
    constexpr ParameterNumber(float value)
        : asFloat(value)
    {
    }
    constexpr ParameterNumber(int value)
        : asInt(value)
    {
    }

    float asFloat;
    int32_t asInt;
};

struct ParameterDescriptor
{
    int32_t index;
    ParameterType type;
    ParameterNumber minimum;
    ParameterNumber maximum;
    ParameterNumber defaultValue;
    const char* name;
    const char* unit;
    const char* description;
    const char* const* choices;

    float minimumAsFloat() const noexcept { return numberAsFloat(minimum); }
    float maximumAsFloat() const noexcept { return numberAsFloat(maximum); }
    float defaultAsFloat() const noexcept { return numberAsFloat(defaultValue); }

    // minimum + (maximum - minimum) * v, unclamped.
    float convertFrom0to1(float normalised) const noexcept;
    // (x - minimum) / (maximum - minimum), unclamped.
    float convertTo0to1(float real) const noexcept;

private:
    float numberAsFloat(ParameterNumber number) const noexcept
    {
        return type == ParameterType::floatType ? number.asFloat : static_cast<float>(number.asInt);
    }
};

// Widgets, state and presets address parameters by these indices.
namespace ParameterIndex
{
enum : int
{
    inputGain = 0,
    highCut,
    lowCut,
    room,
    roomMicPattern,
    roomCharacter,
    preDelay,
    preDelaySync,
    preDelayNote,
    duckerOn,
    duckerThreshold,
    duckerAttack,
    duckerRelease,
    fatnessMix,
    spreadMix,
    spreadType,
    stereoWidth,
    dryMix,
    wetMix,
};
} // namespace ParameterIndex

constexpr int numParameters = 19;

extern const std::array<ParameterDescriptor, numParameters> parameterDescriptors;

// The exponent that bends Dry Mix and Wet Mix so that their default sits at 0 dB.
constexpr float mixLawExponent = 0.28167f;

// High Cut and Low Cut: 20 + 19980 * v^4.34963 Hz, whatever the records' ranges say.
float cutFrequencyFromNormalised(float normalised) noexcept;
float normalisedFromCutFrequency(float hertz) noexcept;

// The value in real units of a parameter at a normalised value, as the processor reads
// it: the table's linear range, with Dry Mix and Wet Mix bent by the mix exponent first.
float realValueFromNormalised(int parameterIndex, float normalised) noexcept;
float normalisedFromRealValue(int parameterIndex, float real) noexcept;

// An on/off parameter is on from half-way up.
constexpr bool isSwitchOn(float normalised) noexcept
{
    return normalised >= 0.5f;
}
