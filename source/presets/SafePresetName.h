#pragma once

#include <juce_core/juce_core.h>

/** Whether a user-supplied preset name can be saved as "<name>.<extension>" directly inside
    `folder` and nowhere else.

    Refused: path separators, "..", drive letters and anything JUCE would read as an absolute
    path (such as a leading "~" on Unix), control characters, the characters that Windows file
    systems reject (so presets stay portable), and Windows device names such as "CON".
*/
bool isSafePresetName(const juce::String& name, const juce::String& extension, const juce::File& folder);
