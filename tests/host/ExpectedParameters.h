/*
 * Lists, in host index order, each parameter's identifier, display name and normalised default,
 * for the host tests to compare against what the plug-in reports.
 */
#pragma once

// The 19 parameters as every host sees them, in index order: identifier, name and
// normalised default.
struct ExpectedParameter
{
    const char* identifier;
    const char* name;
    float normalisedDefault;
};

inline constexpr int expectedParameterCount = 19;

// The array is sized by expectedParameterCount, so a list longer than 19 fails to compile and a
// shorter one leaves zeroed entries with null names.
inline constexpr ExpectedParameter expectedParameters[expectedParameterCount] = {
    {"InputGain", "Input Gain", 0.5f},
    {"HighCut", "High Cut", 1.0f},
    {"LowCut", "Low Cut", 0.0f},
    {"Room", "Room", 0.0f},
    {"RoomMicPattern", "Room Mic Pattern", 0.0f},
    {"RoomCharacter", "Room Character", 0.0f},
    {"PreDelay", "Pre Delay", 0.0f},
    {"PreDelaySync", "Pre Delay Sync", 0.0f},
    {"PreDelayNote", "Pre Delay Note", 0.4f},
    {"DuckerOn", "Ducker On", 0.0f},
    {"DuckerThreshold", "Ducker Threshold", 0.817578f},
    {"DuckerAttack", "Ducker Attack", 0.0114347f},
    {"DuckerRelease", "Ducker Release", 0.00699647f},
    {"FatnessMix", "Fatness Mix", 0.2f},
    {"SpreadMix", "Spread Mix", 0.25f},
    {"SpreadType", "Spread Type", 0.0f},
    {"StereoWidth", "Stereo Width", 1.0f},
    {"DryMix", "Dry Mix", 0.66875f},
    {"WetMix", "Wet Mix", 0.66875f},
};
