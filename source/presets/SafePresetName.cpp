#include "presets/SafePresetName.h"

#include "presets/PresetFileHeader.h"

namespace
{
// Linux allows 255 bytes of UTF-8 per file name, Windows 255 UTF-16 units, which are never more.
constexpr int longestFileName = 255;

bool holdsRefusedCharacter(const juce::String& name)
{
    for (auto c : name)
        if (c < 0x20 || juce::String("<>:\"/\\|?*").containsChar(c))
            return true;

    return false;
}

bool isWindowsDeviceName(const juce::String& name)
{
    // Windows reads "CON.anything" and "CON .anything" as the device too.
    const auto base = name.upToFirstOccurrenceOf(".", false, false).trimEnd().toUpperCase();

    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;

    // The ports COM1 to COM9 and LPT1 to LPT9, also with the superscript digits one to three.
    const auto port = base.substring(0, 3);
    const juce::String portDigits(juce::CharPointer_UTF8("123456789\xc2\xb9\xc2\xb2\xc2\xb3"));
    return base.length() == 4 && (port == "COM" || port == "LPT") && portDigits.containsChar(base[3]);
}

int fileNameBytes(const juce::String& name)
{
    return static_cast<int>(name.getNumBytesAsUTF8()) + 1 + juce::String(presetFileExtension).length();
}
} // namespace

bool isSafePresetName(const juce::String& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;

    // JUCE reads a path that starts with "~" as a home folder on Linux and macOS.
    if (name.startsWithChar('~'))
        return false;

    return !holdsRefusedCharacter(name) && !isWindowsDeviceName(name) &&
           fileNameBytes(name) <= longestFileName;
}
