#pragma once

#include <juce_core/juce_core.h>

// The 60 room impulse responses compiled into the plug-in: 10 rooms, each taken with a cardioid and an
// omni pair in three placements. Each is a complete WAV file, looked up by its resource name.

constexpr int numEmbeddedResponses = 60;

// Resource names ("_00_Hallway_njure_li_wav") and the file names they were made from
// ("00_Hallway_njure_li.wav"), in impulse-response index order.
extern const char* const* const embeddedResourceNames;
extern const char* const* const embeddedResourceFileNames;

// The bytes of the resource with this name, with `size` set to their count; null and a size of 0 when
// the name is null, empty or not one of the resource names.
const char* findEmbeddedResource(const char* resourceNameUTF8, int& size);

// The text before the last "_", taken three times over; a step that finds no "_" keeps the text.
// "_01_Bedroom_A_omni_mi_wav" gives "_01_Bedroom_A".
juce::String roomKeyFromResourceName(const juce::String& resourceName);

// The distinct room keys of the WAV resources, in resource order: one per room.
juce::StringArray getRoomKeys();

// Pattern 0 is omni and 1 cardioid; character 0 to 2 is "Type A" to "Type C". Cardioid takes the first
// three responses of a room and omni the last three.
constexpr int impulseResponseIndex(int room, int pattern, int character)
{
    return 6 * room + 3 * (1 - pattern) + character;
}
