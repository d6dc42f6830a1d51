#include "engine/ImpulseResponseLibrary.h"

#include <gtest/gtest.h>

namespace
{
struct GeneratorRun
{
    int exitCode = -1; // -1 when it could not be started or did not finish
    juce::String output;
};

// Runs the generator the build uses.
GeneratorRun runGenerator(const juce::StringArray& arguments)
{
    juce::StringArray command{ORVO_ROOM_GENERATOR};
    command.addArray(arguments);

    juce::ChildProcess process;
    GeneratorRun run;

    if (!process.start(command))
        return run;

    run.output = process.readAllProcessOutput();

    // The exit code is only known once the process has been reaped, which the end of its output does not
    // imply.
    if (process.waitForProcessToFinish(60000))
        run.exitCode = static_cast<int>(process.getExitCode());

    return run;
}

juce::StringArray responseFileNames()
{
    juce::StringArray names;

    for (int i = 0; i < numEmbeddedResponses; ++i)
        names.add(embeddedResourceFileNames[i]);

    return names;
}

class RoomGenerator : public ::testing::Test
{
protected:
    // CTest runs the tests side by side in separate processes, so the name must be unique across them.
    juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                            .getChildFile("orvo_rooms_" + juce::Uuid().toString());

    void TearDown() override { folder.deleteRecursively(); }
};

TEST_F(RoomGenerator, RendersTheSameBytesOnEveryRun)
{
    const auto first = folder.getChildFile("first");
    const auto second = folder.getChildFile("second");
    for (const auto& output : {first, second})
    {
        const auto run = runGenerator({output.getFullPathName()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        juce::MemoryBlock firstBytes, secondBytes;
        ASSERT_TRUE(first.getChildFile(embeddedResourceFileNames[i]).loadFileAsData(firstBytes));
        ASSERT_TRUE(second.getChildFile(embeddedResourceFileNames[i]).loadFileAsData(secondBytes));
        EXPECT_EQ(firstBytes, secondBytes) << embeddedResourceFileNames[i];

        int size = 0;
        const auto* embedded = findEmbeddedResource(embeddedResourceNames[i], size);
        EXPECT_EQ(firstBytes, juce::MemoryBlock(embedded, static_cast<size_t>(size)))
            << embeddedResourceFileNames[i] << " differs from the embedded copy";
    }
}

TEST_F(RoomGenerator, RefusesANameListThatDiffersFromItsCatalogue)
{
    auto names = responseFileNames();
    names.set(5, "00_Hallway_omni_xx.wav");

    juce::StringArray arguments{folder.getFullPathName()};
    arguments.addArray(names);

    EXPECT_EQ(runGenerator(arguments).exitCode, 1);
    EXPECT_FALSE(folder.exists());
}
} // namespace
