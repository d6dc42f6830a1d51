#include "PresetTestTree.h"

#include "presets/PresetLibrary.h"
#include "presets/WholeFiles.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
juce::StringArray categoryNames(PresetLibrary& source)
{
    juce::StringArray names;

    for (const auto& category : source.getCategories())
        names.add(category.name);

    return names;
}

juce::StringArray presetNames(PresetLibrary& source, int categoryIndex)
{
    juce::StringArray names;

    for (const auto& preset : source.getCategories()[categoryIndex].presets)
        names.add(preset.name);

    return names;
}
// Whether `work` ends while nobody writes into `pipe`. A read of the pipe would wait for a writer
// for ever; when the work has not ended after a generous while, a writer comes and goes to end
// that read, so that the test fails instead of hanging.
template <typename Result>
bool endsWithoutAWriter(std::future<Result>& work, const juce::File& pipe)
{
    if (work.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
        return true;

    const auto writer = open(pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);

    if (writer >= 0)
        close(writer);

    work.wait();
    return false;
}
} // namespace

using PresetLibraryScanTest = PresetTestTree;

TEST_F(PresetLibraryScanTest, EmptyTreeHoldsOnlyTheUserCategory)
{
    const auto categories = library().getCategories();

    ASSERT_EQ(categories.size(), 1);
    EXPECT_TRUE(categories[0].isUser);
    EXPECT_EQ(categories[0].name, "User Presets");
    EXPECT_EQ(categories[0].folderName, "User Presets");
    EXPECT_TRUE(categories[0].presets.isEmpty());

    EXPECT_FALSE(library().getCurrentPreset().valid);
    EXPECT_EQ(library().getCurrentPreset().name, "missing preset");
}

TEST_F(PresetLibraryScanTest, FactoryCategoriesComeFirstWithDisplayNamesAndPositions)
{
    const auto booth = addFactoryPreset("01_Vocals", "01_Small Booth.orvopreset");
    addFactoryPreset("01_Vocals", "02_Wide Hall.orvopreset");
    addUserPreset("Mine.orvopreset");

    const auto categories = library().getCategories();

    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[0].name, "Vocals");
    EXPECT_EQ(categories[0].folderName, "01_Vocals");
    EXPECT_FALSE(categories[0].isUser);
    EXPECT_EQ(categories[1].name, "User Presets");
    EXPECT_EQ(categories[1].index, 1);

    const auto first = categories[0].presets[0];
    EXPECT_TRUE(first.valid);
    EXPECT_EQ(first.name, "Small Booth");
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.categoryIndex, 0);
    EXPECT_FALSE(first.isUser);
    EXPECT_EQ(first.filePath, booth.getFullPathName());
    EXPECT_EQ(categories[0].presets[1].name, "Wide Hall");
    EXPECT_EQ(categories[0].presets[1].index, 1);

    const auto mine = categories[1].presets[0];
    EXPECT_EQ(mine.name, "Mine");
    EXPECT_TRUE(mine.isUser);
    EXPECT_EQ(mine.categoryIndex, 1);
}

TEST_F(PresetLibraryScanTest, CategoriesFollowTheFolderSortOrder)
{
    for (const auto* folder : {"10_Choirs", "02_Bass", "01_Arps", "03_A_B", "03_AB", "Vocals"})
        productFolder().getChildFile("Factory Presets").getChildFile(folder).createDirectory();

    EXPECT_EQ(categoryNames(library()),
              juce::StringArray({"Arps", "Bass", "AB", "A_B", "Choirs", "Unknown name", "User Presets"}));
}

TEST_F(PresetLibraryScanTest, SkipsInvalidFilesWithoutLeavingGaps)
{
    addFactoryPreset("01_Keys", "01_One.orvopreset");
    addFactoryPreset("01_Keys", "02_Broken.orvopreset", testPayload());
    addFactoryPreset("01_Keys", "03_Three.orvopreset");

    const auto presets = library().getCategories()[0].presets;

    ASSERT_EQ(presets.size(), 2);
    EXPECT_EQ(presets[1].name, "Three");
    EXPECT_EQ(presets[1].index, 1);
}

TEST_F(PresetLibraryScanTest, FilesLargerThanOneMebibyteAreNoPresets)
{
    // Well-formed headers that state the true length: only the size tells these apart.
    makeSparsePresetFile(addFactoryPreset("01_Keys", "01_Largest.orvopreset"), 1 << 20);
    makeSparsePresetFile(addFactoryPreset("01_Keys", "02_Too Large.orvopreset"), (1 << 20) + 1);
    makeSparsePresetFile(addUserPreset("Largest.orvopreset"), 1 << 20);
    makeSparsePresetFile(addUserPreset("Huge.orvopreset"), juce::int64(64) << 20);

    EXPECT_EQ(presetNames(library(), 0), juce::StringArray({"Largest"}));
    EXPECT_EQ(presetNames(library(), 1), juce::StringArray({"Largest"}));
}

TEST_F(PresetLibraryScanTest, IgnoresLooseFilesNestedFoldersAndOtherExtensions)
{
    writeTreeFile("Factory Presets/01_Loose.orvopreset", testPresetFile());
    addFactoryPreset("01_Keys", "01_Kept.orvopreset");
    addFactoryPreset("01_Keys", "02_Text.txt");
    addFactoryPreset("01_Keys", "03_Nested/01_Deep.orvopreset");
    addUserPreset("Kept too.orvopreset");
    addUserPreset("Nested/Deep.orvopreset");

    EXPECT_EQ(categoryNames(library()), juce::StringArray({"Keys", "User Presets"}));
    EXPECT_EQ(presetNames(library(), 0), juce::StringArray({"Kept"}));
    EXPECT_EQ(presetNames(library(), 1), juce::StringArray({"Kept too"}));
}

TEST_F(PresetLibraryScanTest, ScanCategoryRefusesUnknownPositionsAndKeepsListsOfVanishedFolders)
{
    addUserPreset("A.orvopreset");

    EXPECT_FALSE(library().scanCategory(-1));
    EXPECT_FALSE(library().scanCategory(1));

    productFolder().getChildFile("User Presets").deleteRecursively();
    EXPECT_FALSE(library().scanCategory(0));
    EXPECT_EQ(presetNames(library(), 0), juce::StringArray({"A"}));
}

TEST_F(PresetLibraryScanTest, CurrentPresetFollowsItsFileAcrossARescan)
{
    addUserPreset("A.orvopreset");
    addUserPreset("B.orvopreset");
    const auto c = addUserPreset("C.orvopreset");
    ASSERT_TRUE(library().selectPreset(0, 2));

    ASSERT_TRUE(library().deleteUserPreset(0, 0));

    const auto current = library().getCurrentPreset();
    EXPECT_TRUE(current.valid);
    EXPECT_EQ(current.name, "C");
    EXPECT_EQ(current.index, 1);
    EXPECT_EQ(current.filePath, c.getFullPathName());
}

TEST_F(PresetLibraryScanTest, ACurrentPresetWhoseFileHasGoneIsNotValidAfterARescanWithItsNameKept)
{
    addUserPreset("A.orvopreset");
    const auto b = addUserPreset("B.orvopreset");
    addUserPreset("C.orvopreset");
    ASSERT_TRUE(library().selectPreset(0, 1));

    // Another instance removes B; the position it had now names C.
    ASSERT_TRUE(b.deleteFile());
    ASSERT_TRUE(library().scanCategory(0));

    const auto current = library().getCurrentPreset();
    EXPECT_FALSE(current.valid);
    EXPECT_EQ(current.name, "B");
    EXPECT_FALSE(library().hasNextPreset());
    EXPECT_EQ(library().selectPreviousPreset().name, "error");
}

struct DisplayNameCase
{
    const char* text;
    bool keepWhole;
    const char* expected;
};

TEST(PresetDisplayNames, DropThePrefixAndTheExtensionOnly)
{
    const DisplayNameCase cases[] = {
        {"Mr. X.orvopreset", true, "Mr. X"},
        {"One.Two.Three.orvopreset", true, "One.Two.Three"},
        {"My Preset.orvopreset", true, "My Preset"},
        {"01_Vocals", false, "Vocals"},
        {"03_Big_Hall.orvopreset", false, "Big_Hall"},
        {"02_Vol. 2", false, "Vol"},
        {"a__b", false, "_b"},
        {"_x", false, "x"},
        {"Vocals", false, "Unknown name"},
        {"", false, "Unknown name"},
        {"", true, ""},
    };

    for (const auto& c : cases)
        EXPECT_EQ(PresetLibrary::displayNameForFile(c.text, c.keepWhole), c.expected)
            << c.text << (c.keepWhole ? " (whole)" : "");
}

TEST_F(PresetLibraryScanTest, APipeNamedLikeAPresetIsSkippedWithoutBeingOpened)
{
    addUserPreset("Real.orvopreset");
    const auto pipe = productFolder().getChildFile("User Presets/Pipe.orvopreset");
    ASSERT_EQ(mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);

    auto scan = std::async(std::launch::async,
                           [] { return std::make_unique<PresetLibrary>("Factory Presets", "User Presets"); });
    ASSERT_TRUE(endsWithoutAWriter(scan, pipe)) << "the scan opened the pipe";
    const auto scanned = scan.get();
    EXPECT_EQ(presetNames(*scanned, 0), juce::StringArray({"Real"}));

    // Loading a listed preset and importing a file read through the same call.
    auto read = std::async(std::launch::async, [&pipe] { return readEntireFile(pipe) == nullptr; });
    ASSERT_TRUE(endsWithoutAWriter(read, pipe)) << "the read opened the pipe";
    EXPECT_TRUE(read.get());
}
