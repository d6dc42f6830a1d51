#include "engine/ImpulseResponseLibrary.h"

#include "ImpulseResponseData.h"

static_assert(ImpulseResponseData::namedResourceListSize == numEmbeddedResponses,
              "the build embeds exactly the 60 responses");

const char* const* const embeddedResourceNames = ImpulseResponseData::namedResourceList;
const char* const* const embeddedResourceFileNames = ImpulseResponseData::originalFilenames;

const char* findEmbeddedResource(const char* resourceNameUTF8, int& size)
{
    // JUCE's lookup hashes the name (h = 31 h + byte) and answers a null or empty name with null and 0.
    return ImpulseResponseData::getNamedResource(resourceNameUTF8, size);
}

juce::String roomKeyFromResourceName(const juce::String& resourceName)
{
    auto key = resourceName;

    for (int step = 0; step < 3; ++step)
    {
        const auto lastSeparator = key.lastIndexOfChar('_');

        if (lastSeparator >= 0)
            key = key.substring(0, lastSeparator);
    }

    return key;
}

juce::StringArray getRoomKeys()
{
    juce::StringArray keys;

    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        const juce::String name(embeddedResourceNames[i]);

        if (name.endsWith("_wav"))
            keys.addIfNotAlreadyThere(roomKeyFromResourceName(name), false);
    }

    return keys;
}
