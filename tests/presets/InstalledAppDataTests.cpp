// Runs the project's own install step into a temporary folder and checks that a library and
// an archive opened on the result see what the plug-in needs.

#include "ProjectInstall.h"
#include "TemporaryAppData.h"

#include "engine/ParameterFactory.h"
#include "presets/AppDataFolders.h"
#include "presets/AssetArchive.h"
#include "presets/PresetLibrary.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
// Installs the app-data tree the way a user whose data folder is the temporary one would, and
// leaves the data home pointing there for the library and the archive.
class InstalledAppData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (ProjectInstall::hasConfiguredFolders())
            GTEST_SKIP() << "the build installs into folders fixed at configure time";

        ProjectInstall install;
        install.environment.set("XDG_DATA_HOME", juce::String(destination.path()));
        install.environment.set("HOME", juce::String(destination.path()) + "/home");
        install.component = "appdata";

        juce::String output;
        ASSERT_TRUE(install.run(output)) << output;
    }

    TemporaryAppData destination;
};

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

TEST_F(InstalledAppData, LibraryAndArchiveFindTheInstalledTree)
{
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

TEST_F(InstalledAppData, ArchiveHoldsEveryRequestedImageAtItsSize)
{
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
