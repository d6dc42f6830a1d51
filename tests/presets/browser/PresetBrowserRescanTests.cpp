// The browser while another instance changes the user folder behind the library: whatever the
// user clicks acts on the preset whose name it shows, and every rescan shows the folder as it is.

#include "PresetBrowserActionTest.h"

namespace
{
enum class Rescan
{
    save,
    saveAsCancelled,
    announcement
};

std::string rescanName(const ::testing::TestParamInfo<Rescan>& info)
{
    switch (info.param)
    {
        case Rescan::save:
            return "Save";
        case Rescan::saveAsCancelled:
            return "SaveAsCancelled";
        case Rescan::announcement:
            return "Announcement";
    }

    return "Unknown";
}
} // namespace

/** The browser of PresetBrowserActionTest, with the user folder changed behind its library. */
class AnotherInstanceTest : public PresetBrowserActionTest
{
protected:
    void anotherInstanceSaves(const juce::String& name, float value) const
    {
        addUserPreset(name + ".orvopreset", testPresetFile(value));
    }

    void anotherInstanceDeletes(const juce::String& name) const
    {
        ASSERT_TRUE(userPresetFile(name).deleteFile());
    }

    /** Opens the browser on the user presets with the one at `position` loaded. */
    void showUserPreset(int position)
    {
        openBrowser();
        clickCategory(userCategory);
        clickPreset(position);
        ASSERT_TRUE(view().presetList.getItem(position)->isSelected());
    }

    /** The row of the preset list that reads `name`, or null. */
    PMList::Item* presetRow(const juce::String& name)
    {
        auto& list = view().presetList;

        for (int i = 0; i < list.getNumItems(); ++i)
            if (list.getItem(i)->getName() == name)
                return list.getItem(i);

        return nullptr;
    }

    void rescanBy(Rescan how)
    {
        switch (how)
        {
            case Rescan::save:
                click(view().panel.saveButton);
                break;
            case Rescan::saveAsCancelled:
                click(view().panel.saveAsButton);
                click(view().saveAsOverlay.cancelButton);
                break;
            case Rescan::announcement:
                controller().presetsChanged("r");
                break;
        }
    }
};

template <typename Case>
class AnotherInstanceCaseTest : public AnotherInstanceTest, public ::testing::WithParamInterface<Case>
{
};

using PresetBrowserRowsAfterRescanTest = AnotherInstanceCaseTest<Rescan>;

// Another instance saves a preset that sorts before the shown ones, so every position behind it
// moves by one in the rescan.
TEST_P(PresetBrowserRowsAfterRescanTest, RowsShowTheFolderAndActOnThePresetTheyName)
{
    openEditor();
    showUserPreset(1);
    anotherInstanceSaves("Attic", 0.65f);

    rescanBy(GetParam());

    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Attic", "Vocal Plate", "Warm Room"}));
    EXPECT_EQ(selectedRows(view().presetList), juce::Array<int>({2}));
    EXPECT_EQ(view().presetBar.getPreset().name, "Warm Room");
    EXPECT_TRUE(view().presetBar.getPreset().valid);

    auto* vocalPlate = presetRow("Vocal Plate");
    ASSERT_NE(vocalPlate, nullptr);
    click(*vocalPlate);
    EXPECT_NEAR(firstParameter(), 0.6f, 1e-4);
    EXPECT_EQ(view().presetBar.getPreset().name, "Vocal Plate");

    auto* warmRoom = presetRow("Warm Room");
    ASSERT_NE(warmRoom, nullptr);
    click(warmRoom->deleteButton);
    EXPECT_EQ(view().deleteDialogue.messageLabel.getText(), "Warm Room");
    click(view().deleteDialogue.deleteButton);

    EXPECT_EQ(userFolderNames(), juce::StringArray({"Attic.orvopreset", "Vocal Plate.orvopreset"}));
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Attic", "Vocal Plate"}));
}

INSTANTIATE_TEST_SUITE_P(AfterTheBrowsersOwnRescans, PresetBrowserRowsAfterRescanTest,
                         ::testing::Values(Rescan::save, Rescan::saveAsCancelled), rescanName);

using PresetBrowserVanishedCurrentTest = AnotherInstanceCaseTest<Rescan>;

TEST_P(PresetBrowserVanishedCurrentTest, ACurrentPresetTheRescanNoLongerFindsIsShownNotValid)
{
    openEditor();
    showUserPreset(1);
    anotherInstanceDeletes("Warm Room");

    rescanBy(GetParam());

    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Vocal Plate"}));
    EXPECT_TRUE(selectedRows(view().presetList).isEmpty());
    const auto& bar = view().presetBar;
    EXPECT_EQ(bar.getPreset().name, "Warm Room");
    EXPECT_FALSE(bar.getPreset().valid);
    EXPECT_FALSE(bar.previousButton.isButtonEnabled()) << "there is nothing to step from";
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());
    EXPECT_FALSE(view().panel.saveButton.isButtonEnabled());
}

INSTANTIATE_TEST_SUITE_P(AfterARescan, PresetBrowserVanishedCurrentTest,
                         ::testing::Values(Rescan::saveAsCancelled, Rescan::announcement), rescanName);

struct FolderChange
{
    const char* label;
    bool warmRoomDeleted;
};

using PresetBrowserStaleConfirmationTest = AnotherInstanceCaseTest<FolderChange>;

// The confirmation stays open across a rescan that moves or removes the preset it asks about.
TEST_P(PresetBrowserStaleConfirmationTest, DeleteRemovesThePresetItNamesOrNothingWhenThatIsGone)
{
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    click(view().presetList.getItem(1)->deleteButton);
    auto& dialogue = view().deleteDialogue;
    ASSERT_EQ(dialogue.messageLabel.getText(), "Warm Room");

    anotherInstanceSaves("Attic", 0.65f);

    if (GetParam().warmRoomDeleted)
        anotherInstanceDeletes("Warm Room");

    controller().presetsChanged("r");
    ASSERT_EQ(dialogue.getParentComponent(), &view());

    click(dialogue.deleteButton);

    EXPECT_EQ(dialogue.getParentComponent(), nullptr);
    EXPECT_EQ(userFolderNames(), juce::StringArray({"Attic.orvopreset", "Vocal Plate.orvopreset"}));
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Attic", "Vocal Plate"}));
}

INSTANTIATE_TEST_SUITE_P(BehindTheOpenConfirmation, PresetBrowserStaleConfirmationTest,
                         ::testing::Values(FolderChange{"PresetMoved", false},
                                           FolderChange{"PresetGone", true}),
                         caseLabel<FolderChange>);

struct SaveAsName
{
    const char* label;
    bool atticSaved;      // by another instance since the last scan
    bool warmRoomDeleted; // likewise
    const char* typed;
    bool offersOverwrite;
};

using PresetBrowserSaveAsFolderTest = AnotherInstanceCaseTest<SaveAsName>;

// The box judges a name by the user folder as it is when it opens, not by the last scan.
TEST_P(PresetBrowserSaveAsFolderTest, TheBoxKnowsTheUserFolderAsItIsWhenItOpens)
{
    const auto& name = GetParam();
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    if (name.atticSaved)
        anotherInstanceSaves("Attic", 0.65f);

    if (name.warmRoomDeleted)
        anotherInstanceDeletes("Warm Room");

    click(view().panel.saveAsButton);
    typeName(name.typed);

    auto& overlay = view().saveAsOverlay;
    EXPECT_EQ(overlay.overwriteButton.isVisible(), name.offersOverwrite);
    EXPECT_EQ(overlay.saveButton.isVisible(), !name.offersOverwrite);
    EXPECT_EQ(overlay.saveButton.isButtonEnabled(), !name.offersOverwrite);

    click(name.offersOverwrite ? overlay.overwriteButton : overlay.saveButton);
    EXPECT_EQ(fileBytes(userPresetFile(name.typed)), presetFileOfCurrentState());
    EXPECT_EQ(view().presetBar.getPreset().name, name.typed);
}

INSTANTIATE_TEST_SUITE_P(NamesChangedByAnotherInstance, PresetBrowserSaveAsFolderTest,
                         ::testing::Values(SaveAsName{"SavedSinceTheLastScan", true, false, "Attic", true},
                                           SaveAsName{"DeletedSinceTheLastScan", false, true, "Warm Room",
                                                      false}),
                         caseLabel<SaveAsName>);
