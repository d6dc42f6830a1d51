// Runs the artwork generator as the build runs it.

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace
{
const juce::File builtArtwork(ORVO_ARTWORK_FOLDER);
const juce::File fontFolder(ORVO_RESOURCES_DIR);

juce::StringArray fontArguments()
{
    return {fontFolder.getChildFile("appdata/assets/RobotoCondensed-Regular.ttf").getFullPathName(),
            fontFolder.getChildFile("browser/fonts/Overpass-Regular.ttf").getFullPathName(),
            fontFolder.getChildFile("browser/fonts/Overpass-SemiBold.ttf").getFullPathName()};
}

// The pictures the build asked for, as paths below the artwork folder: every PNG it drew for the
// archive and the browser.
juce::StringArray builtPicturePaths()
{
    juce::StringArray paths;

    for (const auto* folder : {"archive", "browser"})
        for (const auto& file :
             builtArtwork.getChildFile(folder).findChildFiles(juce::File::findFiles, true, "*.png"))
            paths.add(file.getRelativePathFrom(builtArtwork));

    paths.sort(false);
    return paths;
}

struct GeneratorRun
{
    int exitCode = -1; // -1 when it could not be started or did not finish
    juce::String output;
};

GeneratorRun runGenerator(const juce::StringArray& fonts, const juce::File& output,
                          const juce::StringArray& paths)
{
    juce::StringArray command{ORVO_ARTWORK_GENERATOR};
    command.addArray(fonts);
    command.add(output.getFullPathName());
    command.addArray(paths);

    juce::ChildProcess process;
    GeneratorRun run;

    if (!process.start(command))
        return run;

    run.output = process.readAllProcessOutput();

    if (process.waitForProcessToFinish(120000))
        run.exitCode = static_cast<int>(process.getExitCode());

    return run;
}

juce::MemoryBlock bytesOf(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

class ArtworkGenerator : public ::testing::Test
{
protected:
    // CTest runs the tests side by side in separate processes, so the name must be unique across them.
    juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                            .getChildFile("orvo_artwork_" + juce::Uuid().toString());

    void TearDown() override { folder.deleteRecursively(); }
};

TEST_F(ArtworkGenerator, DrawsTheSameBytesOnEveryRun)
{
    const auto paths = builtPicturePaths();
    ASSERT_GT(paths.size(), 0) << "the build drew no artwork in " << builtArtwork.getFullPathName();

    const auto first = folder.getChildFile("first");
    const auto second = folder.getChildFile("second");

    for (const auto& output : {first, second})
    {
        const auto run = runGenerator(fontArguments(), output, paths);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    auto compared = paths;
    compared.addArray({"contact-sheet.png", "editor-mockup.png"});

    for (const auto& path : compared)
    {
        const auto drawn = bytesOf(first.getChildFile(path));
        ASSERT_GT(drawn.getSize(), 0u) << path;
        EXPECT_EQ(drawn, bytesOf(second.getChildFile(path))) << path << " differs between two runs";
        EXPECT_EQ(drawn, bytesOf(builtArtwork.getChildFile(path)))
            << path << " differs from the build's copy";
    }
}

TEST_F(ArtworkGenerator, RefusesAPathListThatDiffersFromItsCatalogue)
{
    auto paths = builtPicturePaths();
    ASSERT_TRUE(paths.contains("archive/Tick.png"));
    paths.set(paths.indexOf("archive/Tick.png"), "archive/tick.png");

    EXPECT_EQ(runGenerator(fontArguments(), folder, paths).exitCode, 1);
    EXPECT_FALSE(folder.exists());
}

TEST_F(ArtworkGenerator, RefusesToLetterWithoutItsOwnFonts)
{
    // A missing font must never let the machine's own fonts stand in for it.
    auto fonts = fontArguments();
    fonts.set(1, folder.getChildFile("missing.ttf").getFullPathName());

    const auto run = runGenerator(fonts, folder, builtPicturePaths());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_FALSE(folder.exists());
}
} // namespace
