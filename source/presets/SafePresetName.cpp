#include "presets/SafePresetName.h"

namespace
{
// A cap well inside every limit the write meets. 50 characters are at most 200 bytes of UTF-8
// and 100 UTF-16 units. The preset file adds ".orvopreset" (11), and the temporary file it is
// written through adds 14 more and perhaps " (2)": at most 229 bytes, under the 255 of a file
// name on Linux and Windows, and under "C:\ProgramData\Brennholt\Orvo\User Presets\" a path
// of at most 172 characters, under Windows's 260, with room for a longer data folder.
constexpr int longestName = 50;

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
} // namespace

bool isSafePresetName(const juce::String& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;

    // JUCE reads a path that starts with "~" as a home folder on Linux and macOS.
    if (name.startsWithChar('~'))
        return false;

    return name.length() <= longestName && !holdsRefusedCharacter(name) && !isWindowsDeviceName(name);
}
