#include "engine/ImpulseResponseLibrary.h"
#include "engine/OrvoAudioProcessor.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
const char* const roomKeys[] = {"_00_Hallway",  "_01_Bedroom_A", "_02_Bedroom_B", "_03_Office",
                                "_04_Studio_A", "_05_Studio_B",  "_06_Kitchen",   "_07_Staircase",
                                "_08_Corridor", "_09_Workshop"};

struct Selection
{
    int room;
    int pattern; // 0 omni, 1 cardioid
    int character;
    int index;
    const char* resourceName;
};

const Selection selections[] = {
    {0, 0, 0, 3, "_00_Hallway_omni_li_wav"},
    {9, 1, 2, 56, "_09_Workshop_njure_si_wav"},
    {9, 0, 2, 59, "_09_Workshop_omni_si_wav"},
    {0, 1, 0, 0, "_00_Hallway_njure_li_wav"},
};

TEST(ImpulseResponseLibrary, IndexSelectsTheNamedResponse)
{
    for (const auto& s : selections)
    {
        EXPECT_EQ(impulseResponseIndex(s.room, s.pattern, s.character), s.index);
        EXPECT_STREQ(embeddedResourceNames[s.index], s.resourceName);
    }
}

TEST(ImpulseResponseLibrary, EverySettingSelectsItsOwnRoomPatternAndCharacter)
{
    const char* const characters[] = {"li", "mi", "si"};
    std::set<int> indices;

    for (int room = 0; room < 10; ++room)
        for (int pattern = 0; pattern < 2; ++pattern)
            for (int character = 0; character < 3; ++character)
            {
                const auto index = impulseResponseIndex(room, pattern, character);
                const auto expected = juce::String(roomKeys[room]) + (pattern == 1 ? "_njure_" : "_omni_") +
                                      characters[character] + "_wav";
                ASSERT_GE(index, 0);
                ASSERT_LT(index, numEmbeddedResponses);
                EXPECT_EQ(juce::String(embeddedResourceNames[index]), expected);
                indices.insert(index);
            }

    EXPECT_EQ(indices.size(), 60u);
}

TEST(ImpulseResponseLibrary, ResourceNamesAreMadeFromFileNames)
{
    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        const juce::String fileName(embeddedResourceFileNames[i]);
        EXPECT_TRUE(fileName.endsWith(".wav")) << fileName;
        EXPECT_EQ(juce::String(embeddedResourceNames[i]), "_" + fileName.replaceCharacter('.', '_'));
    }
}

TEST(ImpulseResponseLibrary, FindsResourcesByResourceNameOnly)
{
    int size = -1;
    EXPECT_NE(findEmbeddedResource("_08_Corridor_njure_li_wav", size), nullptr);
    EXPECT_EQ(size, 370712);

    const char* const misses[] = {"00_Hallway_njure_li.wav", "", nullptr, "_08_Corridor_njure_li"};

    for (const auto* name : misses)
    {
        size = 123;
        EXPECT_EQ(findEmbeddedResource(name, size), nullptr) << (name != nullptr ? name : "(null)");
        EXPECT_EQ(size, 0);
    }
}

TEST(ImpulseResponseLibrary, ResourcesHaveTheSizesOfTheSet)
{
    juce::int64 total = 0;
    int smallest = std::numeric_limits<int>::max();
    int largest = 0;
    std::set<const char*> distinctData;

    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        int size = 0;
        const auto* data = findEmbeddedResource(embeddedResourceNames[i], size);
        ASSERT_NE(data, nullptr) << embeddedResourceNames[i];
        distinctData.insert(data);
        total += size;
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
    }

    EXPECT_EQ(distinctData.size(), 60u);
    EXPECT_EQ(smallest, 69812);
    EXPECT_EQ(largest, 370712);
    EXPECT_EQ(total, 10077046);
}

TEST(ImpulseResponseLibrary, RoomKeysAreTheTenRoomsInOrder)
{
    const auto keys = getRoomKeys();
    ASSERT_EQ(keys.size(), 10);

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(keys[i], roomKeys[i]);
}

TEST(ImpulseResponseLibrary, RoomKeyDropsThreeTrailingParts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"_01_Bedroom_A_omni_mi_wav", "_01_Bedroom_A"},
        {"_09_Workshop_njure_si_wav", "_09_Workshop"},
        {"a_b_c_d", "a"},
        {"x_y_z", "x"},
        {"a_b", "a"},
        {"plain", "plain"},
        {"", ""},
    };

    for (const auto& [name, key] : cases)
        EXPECT_EQ(roomKeyFromResourceName(name), key) << name;
}

TEST(ImpulseResponseLibrary, ProcessorIndexFollowsRoomPatternAndCharacter)
{
    OrvoAudioProcessor processor;
    const auto set = [&processor](int index, float value)
    {
        auto* parameter = static_cast<juce::RangedAudioParameter*>(processor.getParameters()[index]);
        parameter->setValueNotifyingHost(parameter->convertTo0to1(value));
    };

    EXPECT_EQ(processor.getImpulseResponseIndex(), 3); // the defaults: Hallway, Omni, Type A

    for (const auto& s : selections)
    {
        set(ParameterIndex::room, static_cast<float>(s.room));
        set(ParameterIndex::roomMicPattern, static_cast<float>(s.pattern));
        set(ParameterIndex::roomCharacter, static_cast<float>(s.character));
        EXPECT_EQ(processor.getImpulseResponseIndex(), s.index) << s.resourceName;
    }
}
} // namespace
