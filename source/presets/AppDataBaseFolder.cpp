#include "presets/AppDataBaseFolder.h"

juce::File getAppDataBaseFolder()
{
#if JUCE_LINUX || JUCE_BSD
    // The XDG base-directory rules say a relative or empty value must be ignored.
    const auto dataHome = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});

    if (dataHome.startsWithChar('/'))
        return juce::File(dataHome);

    return juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
#else
    return juce::File::getSpecialLocation(juce::File::commonApplicationDataDirectory);
#endif
}
