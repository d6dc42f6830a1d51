#pragma once

#include <juce_core/juce_core.h>

/** The maker's folder name: every product's tree sits below "<base>/Brennholt". */
inline constexpr const char* appDataMakerFolderName = "Brennholt";

/** The folder below which the maker's application-data tree lives.

    On Windows this is the machine-wide application-data folder. On Linux JUCE's common
    application-data location is /opt, which an ordinary user cannot write, so the XDG data
    folder is used instead: $XDG_DATA_HOME when it holds an absolute path, otherwise
    ~/.local/share. Other platforms keep JUCE's common application-data location.

    The environment is read on every call, so a process (or a test) that changes
    XDG_DATA_HOME sees the new location in the next object it builds.
*/
juce::File getAppDataBaseFolder();
