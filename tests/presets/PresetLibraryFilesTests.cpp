#include "PresetTestTree.h"
#include "StorageTestSupport.h"

#include "presets/PresetLibrary.h"

class PresetFilesTest : public PresetTestTree
{
protected:
    int userCategory() { return library().getCategories().size() - 1; }

    juce::File userFile(const juce::String& name) const
    {
        return productFolder().getChildFile("User Presets").getChildFile(name + ".orvopreset");
    }
};

TEST_F(PresetFilesTest, SavingANewNameWritesAHeaderedFileAndSelectsIt)
{
    auto block = testPayload(0.75f);

    EXPECT_TRUE(library().saveUserPreset(block, "My Preset", userCategory()));

    EXPECT_EQ(block, testPresetFile(0.75f));
    juce::MemoryBlock onDisk;
    ASSERT_TRUE(userFile("My Preset").loadFileAsData(onDisk));
    EXPECT_EQ(onDisk, testPresetFile(0.75f));

    const auto current = library().getCurrentPreset();
    EXPECT_TRUE(current.valid);
    EXPECT_EQ(current.name, "My Preset");
    EXPECT_TRUE(current.isUser);
    EXPECT_EQ(current.filePath, userFile("My Preset").getFullPathName());
}

TEST_F(PresetFilesTest, SavingInAnotherLetterCaseReplacesThePreset)
{
    auto first = testPayload(0.1f);
    auto second = testPayload(0.9f);
    ASSERT_TRUE(library().saveUserPreset(first, "My Preset", userCategory()));

    EXPECT_TRUE(library().saveUserPreset(second, "MY PRESET", userCategory()));

    const auto presets = library().getCategories()[userCategory()].presets;
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0].name, "MY PRESET");
    EXPECT_EQ(library().getCurrentPreset().name, "MY PRESET");

    const auto data = library().readPresetData(userCategory(), 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, testPresetFile(0.9f));
}

TEST_F(PresetFilesTest, ASaveNeverRemovesTheFileItWroteUnderTheOtherLetterCase)
{
    addUserPreset("Foo.orvopreset", testPresetFile(0.1f));
    library();
    // Storage that ignores letter case shows one file under both names; a second name of the
    // same file does that on any storage.
    linkFile(LinkKind::hard, userFile("Foo"), userFile("foo"));
    auto block = testPayload(0.9f);

    EXPECT_TRUE(library().saveUserPreset(block, "foo", userCategory()));

    EXPECT_TRUE(userFile("Foo").existsAsFile());
    EXPECT_EQ(fileBytes(userFile("foo")), testPresetFile(0.9f));
    EXPECT_EQ(library().getCurrentPreset().name, "foo");
}

// "Foo" and a second preset whose name differs from it only in letter case, both put there from
// outside: a save under "foo" replaces the preset of exactly that name, or, without one, none.
class PresetFilesInTwoLetterCasesTest : public PresetFilesTest,
                                        public ::testing::WithParamInterface<const char*>
{
};

TEST_P(PresetFilesInTwoLetterCasesTest, ASaveReplacesOnlyThePresetOfExactlyItsName)
{
    const juce::String second(GetParam());
    addUserPreset("Foo.orvopreset", testPresetFile(0.1f));
    addUserPreset(second + ".orvopreset", testPresetFile(0.2f));
    auto block = testPayload(0.9f);

    EXPECT_TRUE(library().saveUserPreset(block, "foo", userCategory()));

    EXPECT_EQ(fileBytes(userFile("Foo")), testPresetFile(0.1f));
    EXPECT_EQ(fileBytes(userFile("foo")), testPresetFile(0.9f));

    if (second != "foo")
    {
        EXPECT_EQ(fileBytes(userFile(second)), testPresetFile(0.2f));
    }

    EXPECT_EQ(library().getCurrentPreset().name, "foo");
    EXPECT_EQ(library().getCurrentPreset().filePath, userFile("foo").getFullPathName());
}

INSTANTIATE_TEST_SUITE_P(ExactNameOrNone, PresetFilesInTwoLetterCasesTest, ::testing::Values("foo", "FOO"));

TEST_F(PresetFilesTest, SavingIntoAFactoryCategoryWritesNothing)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    const auto treeBefore = everythingInTree();
    auto block = testPayload();

    EXPECT_FALSE(library().saveUserPreset(block, "Mine", 0));
    EXPECT_FALSE(library().saveUserPreset(block, "Mine", 7));
    EXPECT_EQ(block.getSize(), 77u);
    EXPECT_EQ(everythingInTree(), treeBefore);
}

TEST_F(PresetFilesTest, SavingFailsQuietlyWhenTheUserFolderIsAFile)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    writeTreeFile("User Presets", juce::MemoryBlock(3, true));
    ASSERT_TRUE(library().selectPreset(0, 0));
    auto block = testPayload();

    testing::internal::CaptureStdout();
    const auto saved = library().saveUserPreset(block, "Mine", userCategory());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid path (pathname is file)\n");

    EXPECT_FALSE(saved);
    EXPECT_EQ(library().getCurrentPreset().name, "A");
    EXPECT_TRUE(library().getCurrentPreset().valid);
}

TEST_F(PresetFilesTest, AWriteThatFailsIsNoSaveEvenWhereAFileOfThatNameIsLeft)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    addUserPreset("Foo.orvopreset", testPresetFile(0.1f));
    ASSERT_TRUE(library().selectPreset(0, 0));
    auto block = testPayload(0.9f);
    auto saved = true;

    {
        const ScopedFullDisk fullDisk;
        saved = library().saveUserPreset(block, "Foo", userCategory());
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(userFile("Foo")), testPresetFile(0.1f));
    EXPECT_EQ(userFile("Foo").getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories),
              1)
        << "no temporary file is left";
    EXPECT_EQ(library().getCurrentPreset().name, "A");
    EXPECT_TRUE(library().getCurrentPreset().valid);
}

// Some network and user-space file systems give every file the identity 0, or none.
TEST_F(PresetFilesTest, WithoutFileIdentitiesASaveSelectsItsOwnPresetAndKeepsBothSpellings)
{
    addUserPreset("Alpha.orvopreset", testPresetFile(0.1f));
    addUserPreset("Foo.orvopreset", testPresetFile(0.2f));
    library();
    const ScopedStorageQueries storage({noFileIdentity, nullptr});

    auto fresh = testPayload(0.8f);
    EXPECT_TRUE(library().saveUserPreset(fresh, "Mine", userCategory()));
    EXPECT_EQ(library().getCurrentPreset().name, "Mine");
    EXPECT_EQ(library().getCurrentPreset().filePath, userFile("Mine").getFullPathName());

    // Whether "foo" is another file than "Foo" cannot be told, so neither is removed.
    auto other = testPayload(0.9f);
    EXPECT_TRUE(library().saveUserPreset(other, "foo", userCategory()));
    EXPECT_EQ(fileBytes(userFile("Foo")), testPresetFile(0.2f));
    EXPECT_EQ(fileBytes(userFile("foo")), testPresetFile(0.9f));
    EXPECT_EQ(fileBytes(userFile("Alpha")), testPresetFile(0.1f));
    EXPECT_EQ(library().getCurrentPreset().name, "foo");
    EXPECT_EQ(library().getCurrentPreset().filePath, userFile("foo").getFullPathName());
}

TEST_F(PresetFilesTest, RefusesNamesThatCouldLeaveTheUserFolder)
{
    const char* unsafeNames[] = {
        "../Escaped", "..",      "a/b",      "a\\b",  "/tmp/Absolute", "C:Drive", "C:\\Drive",
        "~",          "~root",   "Colon:",   "What?", "Star*",         "Pipe|",   "Quote\"",
        "<Angle>",    "Tab\tIn", "Line\nIn", ".",     "CON",           "nul",     "Com1.backup",
    };

    for (const auto* name : unsafeNames)
    {
        auto block = testPayload();
        EXPECT_FALSE(library().saveUserPreset(block, name, userCategory())) << name;
        EXPECT_EQ(block.getSize(), 77u) << name;
    }

    EXPECT_TRUE(everythingInTree().isEmpty()) << everythingInTree().joinIntoString(", ");
    EXPECT_EQ(library().getCurrentPreset().name, "missing preset");
}

TEST_F(PresetFilesTest, AcceptsOrdinaryNamesWithDotsSpacesAndAccents)
{
    const juce::String names[] = {"Mr. X",
                                  "One.Two.Three",
                                  " Spaced ",
                                  juce::CharPointer_UTF8("Gro\xc3\x9f"
                                                         "e Halle"),
                                  "Console",
                                  "v1.2 (final)",
                                  "Intro...",
                                  "Trail.."};

    for (const auto& name : names)
    {
        auto block = testPayload();
        EXPECT_TRUE(library().saveUserPreset(block, name, userCategory())) << name;
        EXPECT_EQ(library().getCurrentPreset().name, name);
    }

    EXPECT_EQ(library().getCategories()[userCategory()].presets.size(), 8);
}

TEST_F(PresetFilesTest, DeletingTheCurrentPresetLeavesItNotValidWithItsName)
{
    addUserPreset("A.orvopreset");
    addUserPreset("B.orvopreset");
    ASSERT_TRUE(library().selectPreset(0, 1));

    EXPECT_TRUE(library().deleteUserPreset(0, 1));

    EXPECT_FALSE(userFile("B").exists());
    EXPECT_FALSE(library().getCurrentPreset().valid);
    EXPECT_EQ(library().getCurrentPreset().name, "B");
    EXPECT_FALSE(library().hasNextPreset());
    EXPECT_EQ(library().getCategories()[0].presets.size(), 1);
}

TEST_F(PresetFilesTest, DeletingAFileThatIsAlreadyGoneCounts)
{
    addUserPreset("A.orvopreset");
    library();
    userFile("A").deleteFile();

    EXPECT_TRUE(library().deleteUserPreset(0, 0));
    EXPECT_TRUE(library().getCategories()[0].presets.isEmpty());
}

TEST_F(PresetFilesTest, RefusesToDeleteFactoryPresetsOrUnknownPositions)
{
    const auto factory = addFactoryPreset("01_Pads", "01_A.orvopreset");
    addUserPreset("Mine.orvopreset");

    EXPECT_FALSE(library().deleteUserPreset(0, 0));
    EXPECT_FALSE(library().deleteUserPreset(1, 1));
    EXPECT_FALSE(library().deleteUserPreset(2, 0));
    EXPECT_FALSE(library().deleteUserPreset(-1, 0));

    EXPECT_TRUE(factory.exists());
    EXPECT_TRUE(userFile("Mine").exists());
}

TEST_F(PresetFilesTest, ReadsWholePresetFilesWhileTheyExist)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset", testPresetFile(0.3f));
    const auto user = addUserPreset("Mine.orvopreset");
    library();

    const auto data = library().readPresetData(0, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, testPresetFile(0.3f));

    user.deleteFile();
    EXPECT_EQ(library().readPresetData(1, 0), nullptr);
    EXPECT_EQ(library().readPresetData(0, 1), nullptr);
    EXPECT_EQ(library().readPresetData(3, 0), nullptr);
}

TEST_F(PresetFilesTest, AListedPresetWhoseFileGrewPastOneMebibyteReadsAsNothing)
{
    const auto file = addUserPreset("Mine.orvopreset");
    library();
    makeSparsePresetFile(file, 2 << 20);

    EXPECT_EQ(library().readPresetData(0, 0), nullptr);
}
