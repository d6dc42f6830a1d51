/*
 * Turns the plain-text factory preset table into normalised parameter values and serialises each
 * preset into preset-file bytes. readFactoryPresetTable walks the lines: a bracketed heading
 * starts a new preset filled with defaults, and each following "Name = value" line is looked up by
 * table name and converted by normalisedValueFromText. That function dispatches on the parameter
 * type to the bool, choice, whole-number or number-with-unit parser, then range-checks the result
 * against 0 to 1. The first failure stops reading, with the line number put in front of the
 * message.
 */
#include "FactoryPresetTable.h"

#include "presets/LittleEndianWords.h"
#include "presets/PresetFileHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

namespace
{
// Strips spaces, tabs and carriage returns from both ends; text made only of these gives an empty
// string, so " ab \r" becomes "ab".
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");

    if (first == std::string::npos)
        return {};

    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Succeeds only if strtof consumes the entire text and the result is finite, so "12ms" or "inf"
// are rejected.
bool parseNumber(const std::string& text, float& value)
{
    if (text.empty())
        return false;

    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// Exact, case-sensitive match on the table name; -1 means there is no such parameter.
int findParameter(const std::string& name)
{
    for (const auto& descriptor : parameterDescriptors)
        if (name == descriptor.name)
            return descriptor.index;

    return -1;
}

// Cut frequencies are written in Hz (their table unit is a position); the percentage rows in
// the percent the editor shows.
std::string realUnit(int parameterIndex)
{
    if (parameterIndex == ParameterIndex::highCut || parameterIndex == ParameterIndex::lowCut)
        return "Hz";

    return parameterDescriptors[static_cast<size_t>(parameterIndex)].unit;
}

// Stereo Width is centred at 0.5: -50 % gives 0.5 - 0.25 = 0.25 and 0 % gives 0.5. Any other
// percent row maps 30 % to 0.3.
float normalisedFromUnitValue(int parameterIndex, float value, const std::string& unit)
{
    if (unit == "Hz")
        return normalisedFromCutFrequency(value);

    if (unit == "%")
        return parameterIndex == ParameterIndex::stereoWidth ? 0.5f + value / 200.0f : value / 100.0f;

    return normalisedFromRealValue(parameterIndex, value);
}

bool normalisedFromFloatText(int parameterIndex, const std::string& text, float& normalised,
                             std::string& error)
{
    const auto unit = realUnit(parameterIndex);
    // The unit is whatever follows the last space or tab, so "8000 Hz" splits into "8000" and
    // "Hz". Text with no space gives an empty unit and only matches a parameter whose unit is
    // empty.
    const auto space = text.find_last_of(" \t");
    const auto number = space == std::string::npos ? text : trimmed(text.substr(0, space));
    const auto givenUnit = space == std::string::npos ? std::string() : text.substr(space + 1);
    float value = 0.0f;

    if (givenUnit != unit || !parseNumber(number, value))
    {
        error = "expected a number followed by \"" + unit + "\"";
        return false;
    }

    normalised = normalisedFromUnitValue(parameterIndex, value, unit);
    return true;
}

bool normalisedFromChoiceText(const ParameterDescriptor& descriptor, const std::string& text,
                              float& normalised, std::string& error)
{
    const auto last = descriptor.maximum.asInt;

    for (int i = 0; i <= last; ++i)
    {
        if (text == descriptor.choices[i])
        {
            // Choices must match exactly and are spread evenly over 0 to 1: with a maximum of 3,
            // index 2 gives 2/3. max(1, last) keeps a parameter with a single choice from dividing
            // by zero.
            normalised = static_cast<float>(i) / static_cast<float>(std::max(1, last));
            return true;
        }
    }

    error = "not one of the choices of " + std::string(descriptor.name);
    return false;
}

bool normalisedFromIntText(const ParameterDescriptor& descriptor, const std::string& text, float& normalised,
                           std::string& error)
{
    float value = 0.0f;

    if (!parseNumber(text, value) || value != std::floor(value))
    {
        error = "expected a whole number";
        return false;
    }

    normalised = descriptor.convertTo0to1(value);
    return true;
}

bool parseHeading(const std::string& line, FactoryPreset& preset, std::string& error)
{
    const auto slash = line.find('/');

    // The caller has already seen the leading '['. The first slash splits folder from stem, so
    // "[01_Vocals/02_Wide Hall]" yields "01_Vocals" and "02_Wide Hall"; a second slash stays in
    // the stem and is rejected below.
    if (line.back() != ']' || slash == std::string::npos)
    {
        error = "expected [Category folder/Preset file]";
        return false;
    }

    preset.categoryFolder = trimmed(line.substr(1, slash - 1));
    preset.fileStem = trimmed(line.substr(slash + 1, line.size() - slash - 2));

    // Without the prefix the library would show "Unknown name".
    for (const auto* name : {&preset.categoryFolder, &preset.fileStem})
    {
        if (name->find('_') == std::string::npos || name->find_first_of("/\\") != std::string::npos)
        {
            error = "\"" + *name + "\" needs a sorting prefix such as \"01_\" and no separator";
            return false;
        }
    }

    // Starting every value at its default is what lets a preset name only the parameters it
    // changes.
    for (const auto& descriptor : parameterDescriptors)
        preset.normalised[static_cast<size_t>(descriptor.index)] = defaultNormalisedValue(descriptor);

    return true;
}

bool parseSetting(const std::string& line, FactoryPreset& preset, std::set<int>& given, std::string& error)
{
    const auto equals = line.find('=');

    if (equals == std::string::npos)
    {
        error = "expected Parameter Name = value";
        return false;
    }

    const auto name = trimmed(line.substr(0, equals));
    const auto index = findParameter(name);

    if (index < 0)
    {
        error = "unknown parameter \"" + name + "\"";
        return false;
    }

    // given holds the indices set since the current heading, so each parameter may be set once per
    // preset.
    if (!given.insert(index).second)
    {
        error = "\"" + name + "\" is set twice";
        return false;
    }

    return normalisedValueFromText(index, trimmed(line.substr(equals + 1)),
                                   preset.normalised[static_cast<size_t>(index)], error);
}
} // namespace

float defaultNormalisedValue(const ParameterDescriptor& descriptor)
{
    // Linear in the table range, as the host parameters are built; High Cut's default lies past
    // its range and is held at the top.
    return std::clamp(descriptor.convertTo0to1(descriptor.defaultAsFloat()), 0.0f, 1.0f);
}

bool normalisedValueFromText(int parameterIndex, const std::string& text, float& normalised,
                             std::string& error)
{
    const auto& descriptor = parameterDescriptors[static_cast<size_t>(parameterIndex)];
    bool parsed = false;

    switch (descriptor.type)
    {
        case ParameterType::boolType:
            parsed = text == "On" || text == "Off";
            // normalised is written even when the text is neither On nor Off; the false return
            // tells the caller to disregard it.
            normalised = text == "On" ? 1.0f : 0.0f;

            if (!parsed)
                error = "expected On or Off";

            break;
        case ParameterType::choiceType:
            parsed = normalisedFromChoiceText(descriptor, text, normalised, error);
            break;
        case ParameterType::intType:
            parsed = normalisedFromIntText(descriptor, text, normalised, error);
            break;
        case ParameterType::floatType:
            parsed = normalisedFromFloatText(parameterIndex, text, normalised, error);
            break;
    }

    // The small tolerance admits values that round just past 0 or 1, which are then clamped. A NaN
    // fails both comparisons and is refused here, and Stereo Width = -150 % converts to -0.25 and
    // is refused too.
    if (parsed && !(normalised >= -1.0e-6f && normalised <= 1.0f + 1.0e-6f))
    {
        error = "\"" + text + "\" lies outside the range of " + descriptor.name;
        return false;
    }

    normalised = std::clamp(normalised, 0.0f, 1.0f);
    return parsed;
}

bool readFactoryPresetTable(std::istream& table, std::vector<FactoryPreset>& presets, std::string& error)
{
    std::set<std::string> paths;
    std::set<int> given;
    std::string line;

    for (int lineNumber = 1; std::getline(table, line); ++lineNumber)
    {
        // Everything from the first '#' on is a comment, so names and values cannot contain '#'.
        line = trimmed(line.substr(0, line.find('#')));

        if (line.empty())
            continue;

        bool ok = true;

        if (line.front() == '[')
        {
            FactoryPreset preset;
            ok = parseHeading(line, preset, error);

            // The folder and stem together must be unique across the table; the same stem may
            // appear under different folders.
            if (ok && !paths.insert(preset.categoryFolder + "/" + preset.fileStem).second)
            {
                error = "preset listed twice";
                ok = false;
            }

            // Presets are appended to whatever the vector already holds. A heading is pushed even
            // when invalid, since the function returns false straight after.
            presets.push_back(preset);
            given.clear();
        }
        else if (presets.empty())
        {
            error = "setting before the first [Category/Preset] heading";
            ok = false;
        }
        else
        {
            ok = parseSetting(line, presets.back(), given, error);
        }

        if (!ok)
        {
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return false;
        }
    }

    return true;
}

std::vector<unsigned char> presetFileBytes(const FactoryPreset& preset)
{
    // Four bytes per parameter plus one trailing byte.
    constexpr size_t payloadSize = 4 * numParameters + 1;
    std::vector<unsigned char> bytes(PresetFileHeader::size + payloadSize, 0);
    PresetFileHeader::forPayload(PresetFileHeader::currentVersion, payloadSize).writeTo(bytes.data());

    for (size_t i = 0; i < preset.normalised.size(); ++i)
    {
        std::uint32_t word = 0;
        // memcpy takes the float's exact bit pattern into an integer, which is stored
        // little-endian at the header size plus 4 bytes per parameter index.
        std::memcpy(&word, &preset.normalised[i], sizeof(word));
        LittleEndianWords::write(bytes.data() + PresetFileHeader::size + 4 * i, word);
    }

    // The last byte, the mix lock, stays clear: loading a preset never changes it anyway.
    return bytes;
}
