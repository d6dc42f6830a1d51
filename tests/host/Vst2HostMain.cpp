#include "TemporaryAppData.h"
#include "host/Vst2Plugin.h"

#include <gtest/gtest.h>

// A host process of its own: no JUCE, just the plug-in library. The app-data tree
// the plug-in reads is a temporary folder, never the user's; the library is unloaded
// after the last test, as a host unloads it.
int main(int argc, char** argv)
{
    TemporaryAppData appData;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Vst2Library::unload();
    return result;
}
