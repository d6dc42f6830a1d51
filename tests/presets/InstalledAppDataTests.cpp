// Runs the project's own install step into a temporary folder and checks that a library and
// an archive opened on the result see what the plug-in needs.

#include "TemporaryAppData.h"

#include "engine/ParameterFactory.h"
#include "presets/AppDataFolders.h"
#include "presets/AssetArchive.h"
#include "presets/PresetLibrary.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <cstdlib>

namespace
{
bool runInstall(const juce::File& destination, juce::String& output)
{
    juce::ChildProcess install;
    const juce::StringArray command{
        ORVO_CMAKE_COMMAND, "-E",        "env",          "DESTDIR=" + destination.getFullPathName(),
        ORVO_CMAKE_COMMAND, "--install", ORVO_BUILD_DIR, "--component",
        "appdata"};

    if (!install.start(command))
        return false;

    output = install.readAllProcessOutput();
    return install.waitForProcessToFinish(60000) && install.getExitCode() == 0;
}

// Installs the app-data tree into `destination` and points the data home at it.
::testing::AssertionResult installInto(const TemporaryAppData& destination)
{
    const juce::String installDir(ORVO_APPDATA_INSTALL_DIR);

    if (!installDir.endsWith("/Brennholt/Orvo"))
        return ::testing::AssertionFailure() << "unexpected install folder " << installDir;

    juce::String output;

    if (!runInstall(juce::File(destination.path()), output))
        return ::testing::AssertionFailure() << output;

    // The tree sits at DESTDIR + the configured folder: point the data home at its base.
    const auto dataHome = destination.path() + installDir.dropLastCharacters(15).toStdString();
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    return ::testing::AssertionSuccess();
}

struct ArchiveImage
{
    const char* name;
    int width;
    int height;
};

// Every image the editor and the note picker ask the archive for, at its pixel size: twice the
// size at which its widget draws it.
const ArchiveImage requestedImages[] = {
    {"base.png", 1790, 670},
    {"BigGreyKnob.png", 172, 172},
    {"MediumYellowKnob.png", 92, 92},
    {"MediumGreyKnob.png", 92, 92},
    {"SmallYellowKnob.png", 52, 52},
    {"SmallGreyKnob.png", 58, 58},
    {"Tick.png", 24, 24},
    {"icn_omni.png", 32, 32},
    {"icn_cardioid.png", 32, 32},
    {"checkbox_on.png", 32, 32},
    {"checkbox_off.png", 32, 32},
    {"On.png", 68, 36},
    {"Off.png", 68, 36},
    {"Lock.png", 32, 32},
    {"Unlock.png", 32, 32},
    {"presets/btn_presets_left_default.png", 80, 80},
    {"presets/btn_presets_left_down.png", 80, 80},
    {"presets/btn_presets_left_disabled.png", 80, 80},
    {"presets/btn_presets_right_default.png", 80, 80},
    {"presets/btn_presets_right_down.png", 80, 80},
    {"presets/btn_presets_right_disabled.png", 80, 80},
    {"notepicker/note_4_black.png", 36, 36},
    {"notepicker/note_8d_black.png", 36, 36},
    {"notepicker/note_8_black.png", 36, 36},
    {"notepicker/note_16d_black.png", 36, 36},
    {"notepicker/note_16_black.png", 36, 36},
    {"notepicker/note_32_black.png", 36, 36},
    {"notepicker/note_4_white.png", 36, 36},
    {"notepicker/note_8d_white.png", 36, 36},
    {"notepicker/note_8_white.png", 36, 36},
    {"notepicker/note_16d_white.png", 36, 36},
    {"notepicker/note_16_white.png", 36, 36},
    {"notepicker/note_32_white.png", 36, 36},
};
} // namespace

TEST(InstalledAppData, LibraryAndArchiveFindTheInstalledTree)
{
    TemporaryAppData destination;
    ASSERT_TRUE(installInto(destination));

    PresetLibrary library("Factory Presets", "User Presets");
    ASSERT_TRUE(library.selectPresetByNames("INIT", "INIT"));
    EXPECT_EQ(library.getCurrentPreset().categoryIndex, 0);

    const auto file = library.readPresetData(0, 0);
    ASSERT_NE(file, nullptr);
    const auto payload = PresetLibrary::validateAndStrip(file->getData(), static_cast<int>(file->getSize()));
    ASSERT_NE(payload, nullptr);
    ASSERT_EQ(payload->getSize(), 77u);

    juce::MemoryInputStream values(*payload, false);

    for (const auto& descriptor : parameterDescriptors)
        EXPECT_FLOAT_EQ(values.readFloat(), createParameter(descriptor)->getDefaultValue())
            << descriptor.name;

    const auto categories = library.getCategories();
    EXPECT_GE(categories.size(), 4);

    for (const auto& category : categories)
    {
        if (!category.isUser)
        {
            EXPECT_FALSE(category.presets.isEmpty()) << category.name;
        }
    }

    AssetArchive archive(findAppDataFile("Orvo", "appdata/Assets.bha"));
    int size = 0;
    const auto* font = archive.getAsset("RobotoCondensed-Regular.ttf", size);
    ASSERT_NE(font, nullptr);
    EXPECT_NE(juce::Typeface::createSystemTypefaceFor(font, static_cast<size_t>(size)), nullptr);
}

TEST(InstalledAppData, ArchiveHoldsEveryRequestedImageAtItsSize)
{
    TemporaryAppData destination;
    ASSERT_TRUE(installInto(destination));

    AssetArchive archive(findAppDataFile("Orvo", "appdata/Assets.bha"));

    for (const auto& expected : requestedImages)
    {
        int size = 0;
        const auto* data = archive.getAsset(expected.name, size);
        ASSERT_NE(data, nullptr) << expected.name;

        const auto image = juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
        archive.releaseAsset(expected.name);
        ASSERT_TRUE(image.isValid()) << expected.name;
        EXPECT_EQ(image.getWidth(), expected.width) << expected.name;
        EXPECT_EQ(image.getHeight(), expected.height) << expected.name;
    }

    // The faceplate lies under the whole editor: no pixel of it may let the fill behind show.
    const auto base = [&archive]
    {
        int size = 0;
        const auto* data = archive.getAsset("base.png", size);
        return juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
    }();
    const juce::Image::BitmapData pixels(base, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            ASSERT_EQ(pixels.getPixelColour(x, y).getAlpha(), 255) << x << ", " << y;
}
