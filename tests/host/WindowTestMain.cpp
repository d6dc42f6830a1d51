#include "TemporaryAppData.h"
#include "host/BareXServerAtoms.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// As the other test programs, with the virtual X server prepared for JUCE's windows first.
int main(int argc, char** argv)
{
    const BareXServerAtoms atoms;
    TemporaryAppData appData;
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
