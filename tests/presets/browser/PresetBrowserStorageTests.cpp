// The browser on folders that are unusual but real: links between presets, storage that gives no
// file identities or folds letter case beyond A to Z, names another system put there, and writes
// that fail. Delete and Save act on exactly the file the user named, and a save that did not
// happen is never shown as done.

#include "PresetBrowserActionTest.h"
#include "presets/StorageTestSupport.h"

namespace
{
struct LinkedDelete
{
    const char* label;
    LinkKind kind;
    const char* deleted;   // the row whose trash icon is clicked
    const char* remaining; // the other name, which keeps Alpha's content
};
} // namespace

/** The fixture's user presets with Alpha and Zed, a second name of Alpha's file. */
class PresetBrowserLinkTest : public PresetBrowserActionTest,
                              public ::testing::WithParamInterface<LinkedDelete>
{
protected:
    void deleteRow(const juce::String& name)
    {
        const auto row = rowNames(view().presetList).indexOf(name);
        ASSERT_GE(row, 0) << name;
        click(view().presetList.getItem(row)->deleteButton);
        ASSERT_EQ(view().deleteDialogue.messageLabel.getText(), name);
        click(view().deleteDialogue.deleteButton);
    }
};

TEST_P(PresetBrowserLinkTest, DeleteRemovesTheNameOfTheRowItAskedAbout)
{
    const auto& c = GetParam();
    addUserPreset("Alpha.orvopreset", testPresetFile(0.61f));
    linkFile(c.kind, userPresetFile("Alpha"), userPresetFile("Zed"));
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    ASSERT_EQ(rowNames(view().presetList), juce::StringArray({"Alpha", "Vocal Plate", "Warm Room", "Zed"}));

    ASSERT_NO_FATAL_FAILURE(deleteRow(c.deleted));

    EXPECT_FALSE(entryExists(userPresetFile(c.deleted)));
    EXPECT_TRUE(entryExists(userPresetFile(c.remaining)));

    // The other name keeps Alpha's content, unless it is a symbolic link to the file deleted:
    // that leads nowhere and is no preset.
    const auto remainingHoldsAlpha = c.kind == LinkKind::hard || juce::String(c.remaining) == "Alpha";
    EXPECT_EQ(fileBytes(userPresetFile(c.remaining)),
              remainingHoldsAlpha ? testPresetFile(0.61f) : juce::MemoryBlock());
    juce::StringArray rows{"Vocal Plate", "Warm Room"};

    if (remainingHoldsAlpha)
        rows.insert(juce::String(c.remaining) == "Alpha" ? 0 : 2, c.remaining);

    EXPECT_EQ(rowNames(view().presetList), rows);
}

INSTANTIATE_TEST_SUITE_P(
    ASecondNameOfAPresetsFile, PresetBrowserLinkTest,
    ::testing::Values(LinkedDelete{"SymbolicLinkDeleted", LinkKind::symbolic, "Zed", "Alpha"},
                      LinkedDelete{"SymbolicLinksTargetDeleted", LinkKind::symbolic, "Alpha", "Zed"},
                      LinkedDelete{"HardLinkDeleted", LinkKind::hard, "Zed", "Alpha"},
                      LinkedDelete{"FirstHardLinkDeleted", LinkKind::hard, "Alpha", "Zed"}),
    caseLabel<LinkedDelete>);

TEST_F(PresetBrowserActionTest, WithoutFileIdentitiesDeleteAndSaveActOnTheirOwnPreset)
{
    const ScopedStorageQueries storage({noFileIdentity, nullptr});
    openEditor();
    openBrowser();
    clickCategory(userCategory);

    click(view().presetList.getItem(1)->deleteButton);
    click(view().deleteDialogue.deleteButton);
    EXPECT_EQ(userFolderNames(), juce::StringArray({"Vocal Plate.orvopreset"}));

    setFirstParameter(0.9f);
    saveAs("Attic");
    EXPECT_EQ(view().presetBar.getPreset().name, "Attic");
    EXPECT_TRUE(view().presetBar.getPreset().valid);

    // The next Save writes Attic, not the first preset of the list.
    setFirstParameter(0.3f);
    click(view().panel.saveButton);
    EXPECT_EQ(fileBytes(userPresetFile("Attic")), presetFileOfCurrentState());
    EXPECT_EQ(fileBytes(userPresetFile("Vocal Plate")), testPresetFile(0.6f));
}

namespace
{
struct LetterCaseStorage
{
    const char* label;
    bool foldsBeyondAToZ;
};
} // namespace

class PresetBrowserLetterCaseTest : public PresetBrowserActionTest,
                                    public ::testing::WithParamInterface<LetterCaseStorage>
{
};

// On storage that folds the case of letters beyond A to Z (NTFS, APFS, exFAT, SMB shares) the
// write would replace "Über Hall"; on storage that keeps case apart the two names are two presets.
TEST_P(PresetBrowserLetterCaseTest, TheStorageDecidesWhetherANameIsTaken)
{
    const auto folds = GetParam().foldsBeyondAToZ;
    const ScopedStorageQueries storage({nullptr, folds ? answersIgnoringLatinCase : nullptr});
    const auto existing = juce::String::fromUTF8("\xc3\x9c"
                                                 "ber Hall");
    const auto typed = juce::String::fromUTF8("\xc3\xbc"
                                              "ber hall");
    addUserPreset(existing + ".orvopreset", testPresetFile(0.45f));
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);
    const auto namesBefore = userFolderNames();

    click(view().panel.saveAsButton);
    typeName(typed);
    auto& overlay = view().saveAsOverlay;
    EXPECT_EQ(overlay.overwriteButton.isVisible(), folds);
    EXPECT_EQ(overlay.saveButton.isButtonEnabled(), !folds);

    overlay.textInput.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    runPendingMessages();

    if (folds)
    {
        EXPECT_EQ(userFolderNames(), namesBefore) << "Return never replaces";
        EXPECT_EQ(overlay.getParentComponent(), &view());
        return;
    }

    EXPECT_EQ(fileBytes(userPresetFile(existing)), testPresetFile(0.45f));
    EXPECT_EQ(fileBytes(userPresetFile(typed)), presetFileOfCurrentState());
}

INSTANTIATE_TEST_SUITE_P(Storage, PresetBrowserLetterCaseTest,
                         ::testing::Values(LetterCaseStorage{"FoldsBeyondAToZ", true},
                                           LetterCaseStorage{"KeepsCaseApart", false}),
                         caseLabel<LetterCaseStorage>);

TEST_F(PresetBrowserActionTest, ANameSavedElsewhereWhileTheBoxIsOpenTurnsSaveIntoOverwrite)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);
    click(view().panel.saveAsButton);
    typeName("Attic");
    auto& overlay = view().saveAsOverlay;
    ASSERT_TRUE(overlay.saveButton.isButtonEnabled());

    addUserPreset("Attic.orvopreset", testPresetFile(0.65f));
    click(overlay.saveButton);

    EXPECT_EQ(fileBytes(userPresetFile("Attic")), testPresetFile(0.65f));
    EXPECT_EQ(overlay.getParentComponent(), &view());
    EXPECT_TRUE(overlay.overwriteButton.isVisible());

    click(overlay.overwriteButton);
    EXPECT_EQ(fileBytes(userPresetFile("Attic")), presetFileOfCurrentState());
    EXPECT_EQ(overlay.getParentComponent(), nullptr);
}

// With "Warm Room" and "warm room" both present, a third spelling replaces neither.
TEST_F(PresetBrowserActionTest, AThirdSpellingOfTwoPresetsIsOfferedAsANewSave)
{
    addUserPreset("warm room.orvopreset", testPresetFile(0.8f));
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    click(view().panel.saveAsButton);
    typeName("WARM ROOM");
    auto& overlay = view().saveAsOverlay;
    ASSERT_FALSE(overlay.overwriteButton.isVisible());
    ASSERT_TRUE(overlay.saveButton.isButtonEnabled());
    click(overlay.saveButton);

    EXPECT_EQ(fileBytes(userPresetFile("Warm Room")), testPresetFile(0.7f));
    EXPECT_EQ(fileBytes(userPresetFile("warm room")), testPresetFile(0.8f));
    EXPECT_EQ(fileBytes(userPresetFile("WARM ROOM")), presetFileOfCurrentState());
    EXPECT_EQ(view().presetBar.getPreset().name, "WARM ROOM");
}

TEST_F(PresetBrowserActionTest, NamesTooLongToWriteOfferNoSaveAndTheLongestAcceptedSaves)
{
    openEditor();
    openBrowser();
    const auto treeBefore = everythingInTree();
    auto& overlay = view().saveAsOverlay;
    click(view().panel.saveAsButton);

    for (const auto& name : {juce::String::repeatedString("a", 51), juce::String::repeatedString("a", 240)})
    {
        typeName(name);
        EXPECT_FALSE(overlay.saveButton.isButtonEnabled()) << name.length();
        EXPECT_FALSE(overlay.overwriteButton.isVisible()) << name.length();
    }

    click(overlay.saveButton);
    EXPECT_EQ(everythingInTree(), treeBefore);

    // Fifty characters of four bytes each.
    const auto longest = juce::String::repeatedString(juce::String::fromUTF8("\xf0\x9f\x8e\xb9"), 50);
    typeName(longest);
    click(overlay.saveButton);
    EXPECT_EQ(fileBytes(userPresetFile(longest)), presetFileOfCurrentState());
    EXPECT_EQ(view().presetBar.getPreset().name, longest);
    EXPECT_EQ(overlay.getParentComponent(), nullptr);
}

// Linux allows a name that Windows, where the same folder may be read, cannot hold.
TEST_F(PresetBrowserActionTest, AListedNameNoSaveCouldWriteIsNotSavedOver)
{
    addUserPreset("Vox: Dry.orvopreset", testPresetFile(0.66f));
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    clickPreset(rowNames(view().presetList).indexOf("Vox: Dry"));
    ASSERT_TRUE(view().presetBar.getPreset().valid);
    ASSERT_EQ(view().presetBar.getPreset().name, "Vox: Dry");
    setFirstParameter(0.9f);

    EXPECT_FALSE(view().panel.saveButton.isButtonEnabled());
    view().saveClicked();
    EXPECT_EQ(fileBytes(userPresetFile("Vox: Dry")), testPresetFile(0.66f));

    clickPreset(rowNames(view().presetList).indexOf("Warm Room"));
    EXPECT_TRUE(view().panel.saveButton.isButtonEnabled());
}

namespace
{
enum class WriteFailure
{
    fullDisk,
    userFolderIsAFile
};

struct FailedSave
{
    const char* label;
    WriteFailure failure;
};
} // namespace

/** The fixture's browser, whose writes fail between blockWrites and unblockWrites. */
class PresetBrowserFailedSaveTest : public PresetBrowserActionTest,
                                    public ::testing::WithParamInterface<FailedSave>
{
protected:
    /** Makes writes fail; the user presets were scanned before. */
    void blockWrites()
    {
        if (GetParam().failure == WriteFailure::fullDisk)
        {
            fullDisk = std::make_unique<ScopedFullDisk>();
            return;
        }

        const auto folder = productFolder().getChildFile("User Presets");
        ASSERT_TRUE(folder.deleteRecursively());
        ASSERT_TRUE(folder.create());
    }

    void unblockWrites()
    {
        fullDisk.reset();
        const auto folder = productFolder().getChildFile("User Presets");

        if (folder.existsAsFile())
        {
            ASSERT_TRUE(folder.deleteFile());
            ASSERT_TRUE(folder.createDirectory());
        }
    }

    void TearDown() override
    {
        fullDisk.reset();
        PresetBrowserActionTest::TearDown();
    }

    std::unique_ptr<ScopedFullDisk> fullDisk;
};

TEST_P(PresetBrowserFailedSaveTest, SaveAsStaysOpenWithTheNameAndSaysNothingWasWritten)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);
    click(view().panel.saveAsButton);
    typeName("Attic");
    auto& overlay = view().saveAsOverlay;

    ASSERT_NO_FATAL_FAILURE(blockWrites());
    testing::internal::CaptureStdout();
    click(overlay.saveButton);
    testing::internal::GetCapturedStdout();
    runPendingMessages();

    EXPECT_EQ(overlay.getParentComponent(), &view());
    EXPECT_EQ(overlay.textInput.getText(), "Attic");
    EXPECT_TRUE(overlay.showsWriteFailure());
    EXPECT_EQ(view().presetBar.getPreset().name, "INIT");
    EXPECT_FALSE(entryExists(userPresetFile("Attic")));

    // Another try, once the disk takes it, writes the state the box holds, as it was.
    ASSERT_NO_FATAL_FAILURE(unblockWrites());
    setFirstParameter(0.2f);
    click(overlay.saveButton);
    setFirstParameter(0.9f);
    EXPECT_EQ(fileBytes(userPresetFile("Attic")), presetFileOfCurrentState());
    EXPECT_EQ(overlay.getParentComponent(), nullptr);
    EXPECT_EQ(view().presetBar.getPreset().name, "Attic");
}

TEST_P(PresetBrowserFailedSaveTest, AFailedSaveOpensTheSaveAsBoxSayingSo)
{
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    clickPreset(1);
    ASSERT_EQ(view().presetBar.getPreset().name, "Warm Room");
    setFirstParameter(0.9f);

    ASSERT_NO_FATAL_FAILURE(blockWrites());
    testing::internal::CaptureStdout();
    click(view().panel.saveButton);
    testing::internal::GetCapturedStdout();
    ASSERT_NO_FATAL_FAILURE(unblockWrites());
    runPendingMessages();

    auto& overlay = view().saveAsOverlay;
    EXPECT_EQ(overlay.getParentComponent(), &view());
    EXPECT_EQ(overlay.textInput.getText(), "Warm Room");
    EXPECT_TRUE(overlay.showsWriteFailure());
    EXPECT_TRUE(overlay.holdsPresetData());

    if (GetParam().failure == WriteFailure::fullDisk)
    {
        EXPECT_EQ(fileBytes(userPresetFile("Warm Room")), testPresetFile(0.7f));
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, PresetBrowserFailedSaveTest,
                         ::testing::Values(FailedSave{"OnAFullDisk", WriteFailure::fullDisk},
                                           FailedSave{"IntoAUserFolderThatIsAFile",
                                                      WriteFailure::userFolderIsAFile}),
                         caseLabel<FailedSave>);
