#include "TemporaryAppData.h"
#include "host/BareXServerAtoms.h"
#include "host/Vst2Plugin.h"

#include <gtest/gtest.h>

// As the other independent host's program, with the virtual X server prepared for the plug-in's
// windows first.
int main(int argc, char** argv)
{
    const BareXServerAtoms atoms;
    TemporaryAppData appData;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Vst2Library::unload();
    return result;
}
