#include "TemporaryAppData.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// JUCE's message manager lives for the whole run, as it does in a host; the app-data
// tree is a temporary folder, never the user's.
int main(int argc, char** argv)
{
    TemporaryAppData appData;
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
