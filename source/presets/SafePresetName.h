#pragma once

#include <juce_core/juce_core.h>

/** Whether a preset can be saved under this name: the one rule for the library's save and the
    save-as box's buttons.

    The file is "<name>.orvopreset" directly inside the user folder, and the same folder may be
    used from Windows and Linux. Refused are only names that could lead the write elsewhere
    (separators, drive letters, a leading "~", "." and "..") and names that cannot be a file name
    on one of the two systems: control characters, the characters Windows rejects, Windows
    device names, and names of more than 50 characters (so that the file, the temporary file it
    is written through and their whole path fit every system). Everything else, dots and spaces anywhere
    included, is accepted: the extension always follows the name, so the file name never ends
    in a dot or a space.
*/
bool isSafePresetName(const juce::String& name);
