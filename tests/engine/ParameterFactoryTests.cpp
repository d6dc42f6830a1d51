#include "engine/ParameterFactory.h"

#include <gtest/gtest.h>

namespace
{
struct HostView
{
    const char* identifier;
    float normalisedDefault;
    int numSteps; // 0 for a continuous parameter
};

// What a host sees of each parameter, in index order.
const HostView hostViews[numParameters] = {
    {"InputGain", 0.5f, 0},
    {"HighCut", 1.0f, 0},
    {"LowCut", 0.0f, 0},
    {"Room", 0.0f, 10},
    {"RoomMicPattern", 0.0f, 2},
    {"RoomCharacter", 0.0f, 3},
    {"PreDelay", 0.0f, 0},
    {"PreDelaySync", 0.0f, 2},
    {"PreDelayNote", 0.4f, 6},
    {"DuckerOn", 0.0f, 2},
    {"DuckerThreshold", 0.817578f, 0},
    {"DuckerAttack", 0.0114347f, 0},
    {"DuckerRelease", 0.00699647f, 0},
    {"FatnessMix", 0.2f, 0},
    {"SpreadMix", 0.25f, 0},
    {"SpreadType", 0.0f, 3},
    {"StereoWidth", 1.0f, 0},
    {"DryMix", 0.66875f, 0},
    {"WetMix", 0.66875f, 0},
};

TEST(ParameterFactory, EveryRecordBecomesTheParameterHostsExpect)
{
    for (int i = 0; i < numParameters; ++i)
    {
        const auto& descriptor = parameterDescriptors[static_cast<size_t>(i)];
        const auto& expected = hostViews[i];
        auto parameter = createParameter(descriptor);
        ASSERT_NE(parameter, nullptr) << descriptor.name;

        EXPECT_EQ(parameter->getParameterID(), expected.identifier);
        EXPECT_EQ(parameter->getVersionHint(), 1);
        EXPECT_EQ(parameter->getName(100), descriptor.name);
        EXPECT_EQ(parameter->getLabel(), "");
        EXPECT_NEAR(parameter->getDefaultValue(), expected.normalisedDefault, 1e-5f) << expected.identifier;
        EXPECT_NEAR(parameter->getValue(), expected.normalisedDefault, 1e-5f) << expected.identifier;
        if (expected.numSteps > 0)
            EXPECT_EQ(parameter->getNumSteps(), expected.numSteps) << expected.identifier;
        else
            EXPECT_EQ(parameter->getNormalisableRange().end, 1.0f) << expected.identifier;
    }
}

TEST(ParameterFactory, ChoicesCarryTheirTexts)
{
    auto note = createParameter(parameterDescriptors[ParameterIndex::preDelayNote]);
    auto* choice = dynamic_cast<juce::AudioParameterChoice*>(note.get());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->choices, juce::StringArray({"1/4", "1/8d", "1/8", "1/16d", "1/16", "1/32"}));
    EXPECT_EQ(choice->getIndex(), 2);

    auto pattern = createParameter(parameterDescriptors[ParameterIndex::roomMicPattern]);
    auto* patternChoice = dynamic_cast<juce::AudioParameterChoice*>(pattern.get());
    ASSERT_NE(patternChoice, nullptr);
    EXPECT_EQ(patternChoice->choices, juce::StringArray({"Omni", "Cardioid"}));
}

TEST(ParameterFactory, UnknownTypeCreatesNothing)
{
    auto descriptor = parameterDescriptors[0];
    descriptor.type = static_cast<ParameterType>(3);
    EXPECT_EQ(createParameter(descriptor), nullptr);
}
} // namespace
