#pragma once

#include "engine/ParameterTable.h"

#include <array>
#include <istream>
#include <string>
#include <vector>

/** One factory preset as the text table describes it. */
struct FactoryPreset
{
    std::string categoryFolder;                    // with its sorting prefix, e.g. "01_Vocals"
    std::string fileStem;                          // with its sorting prefix, e.g. "02_Wide Hall"
    std::array<float, numParameters> normalised{}; // every parameter, defaults where not given
};

/** Reads the factory-preset table.

    The table is plain text. "#" starts a comment. "[Category folder/Preset file]" starts a
    preset; both names need the "NN_" sorting prefix the library strips. The lines that follow
    set parameters by their table name in real units: "Pre Delay = 12 ms", "High Cut = 8000 Hz",
    "Wet Mix = -12 dB", "Fatness Mix = 30 %", "Stereo Width = -50 %" (as the editor shows it,
    0 % being mono), "Room Mic Pattern = Cardioid", "Ducker On = On", "Room = 4". Parameters not
    named keep their defaults. On failure `error` names the line and the cause.
*/
bool readFactoryPresetTable(std::istream& table, std::vector<FactoryPreset>& presets, std::string& error);

/** The normalised value a parameter starts at, as hosts see it. */
float defaultNormalisedValue(const ParameterDescriptor& descriptor);

/** The normalised value of a parameter given as "<number> <unit>" or as a choice text. */
bool normalisedValueFromText(int parameterIndex, const std::string& text, float& normalised,
                             std::string& error);

/** The bytes of the preset file: header, then the 19 normalised values and the mix-lock byte. */
std::vector<unsigned char> presetFileBytes(const FactoryPreset& preset);
