#include "presets/SafePresetName.h"

namespace
{
bool holdsRefusedCharacter(const juce::String& name)
{
    for (auto c : name)
        if (c < 0x20 || c == 0x7f || juce::String("<>:\"/\\|?*").containsChar(c))
            return true;

    return false;
}

bool isWindowsDeviceName(const juce::String& name)
{
    static const juce::StringArray deviceNames{"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                               "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                               "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

    // Windows ignores anything after the first dot and any trailing spaces for these names.
    return deviceNames.contains(name.upToFirstOccurrenceOf(".", false, false).trimEnd(), true);
}
} // namespace

bool isSafePresetName(const juce::String& name, const juce::String& extension, const juce::File& folder)
{
    if (name.contains("..") || holdsRefusedCharacter(name) || isWindowsDeviceName(name))
        return false;

    // Whatever the rules above miss on this platform, the resolved file must be a direct child.
    const auto fileName = name + "." + extension;
    const auto target = folder.getChildFile(fileName);
    return target.getParentDirectory() == folder && target.getFileName() == fileName;
}
