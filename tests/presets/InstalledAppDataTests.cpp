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
} // namespace

TEST(InstalledAppData, LibraryAndArchiveFindTheInstalledTree)
{
    const juce::String installDir(ORVO_APPDATA_INSTALL_DIR);
    ASSERT_TRUE(installDir.endsWith("/Brennholt/Orvo")) << installDir;

    TemporaryAppData destination;
    juce::String output;
    ASSERT_TRUE(runInstall(juce::File(destination.path()), output)) << output;

    // The tree sits at DESTDIR + the configured folder: point the data home at its base.
    const auto dataHome = destination.path() + installDir.dropLastCharacters(15).toStdString();
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);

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
