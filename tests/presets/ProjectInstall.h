#pragma once

#include <juce_core/juce_core.h>

// Runs the project's own install step (`cmake --install` on this build) in an environment of
// the caller's choosing, as a user's `scripts/install.sh` would.
struct ProjectInstall
{
    // Variables set for the install, and those it runs without.
    juce::StringPairArray environment;
    juce::StringArray unset;
    // Empty: every component.
    juce::String component;
    // Empty: this build.
    juce::String buildFolder;

    // True when the install succeeded; `output` gets what it printed.
    bool run(juce::String& output) const;

    // Runs CMake with `arguments` in the same environment, as for a configure.
    bool runCMake(const juce::StringArray& arguments, juce::String& output) const;

    // True when the build was configured with a fixed folder for any of the three install
    // places, where an install from a test would write outside its temporary folder.
    static bool hasConfiguredFolders();

    // The project's CMake modules, for a scratch project built on its install rules.
    static juce::File cmakeModuleFolder();
};
