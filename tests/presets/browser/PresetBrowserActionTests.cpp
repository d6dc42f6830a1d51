// The browser's actions end to end: through the widgets' own mouse and key handlers, the view,
// the controller, a real processor and its library, on a temporary app-data tree.

#include "PresetBrowserActionTest.h"

TEST_F(PresetBrowserActionTest, ArrowsStepAcrossCategoriesApplyingEachPreset)
{
    openEditor();
    auto& bar = view().presetBar;

    struct Step
    {
        bool next;
        const char* name;
        float value;
        int category;
        int row;
        bool previousEnabled;
        bool nextEnabled;
    };

    // An empty category stops a step: the library answers with the unchanged preset, which is
    // loaded again.
    for (const auto& step : {Step{true, "Booth", 0.1f, roomsCategory, 0, true, true},
                             Step{true, "Chamber", 0.2f, roomsCategory, 1, true, true},
                             Step{true, "Den", 0.3f, roomsCategory, 2, true, true},
                             Step{true, "Den", 0.3f, roomsCategory, 2, true, true},
                             Step{false, "Chamber", 0.2f, roomsCategory, 1, true, true},
                             Step{false, "Booth", 0.1f, roomsCategory, 0, true, true},
                             Step{false, "INIT", 0.05f, initCategory, 0, false, true}})
    {
        SCOPED_TRACE(juce::String(step.next ? "next to " : "previous to ") + step.name);
        setFirstParameter(0.9f);

        click(step.next ? bar.nextButton : bar.previousButton);

        EXPECT_NEAR(firstParameter(), step.value, 1e-4);
        EXPECT_EQ(bar.getPreset().name, step.name);
        EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, step.name);
        EXPECT_EQ(view().getShownCategory(), step.category);
        EXPECT_EQ(bar.previousButton.isButtonEnabled(), step.previousEnabled);
        EXPECT_EQ(bar.nextButton.isButtonEnabled(), step.nextEnabled);

        ASSERT_TRUE(waitForChangeMessage());
        EXPECT_EQ(selectedRows(view().presetList), juce::Array<int>({step.row}));
        EXPECT_EQ(selectedRows(view().categoryList), juce::Array<int>({step.category}));
    }
}

TEST_F(PresetBrowserActionTest, ArrowsReachTheUserPresetsAndStopAtTheLastOne)
{
    openEditor();
    auto& bar = view().presetBar;
    clickCategory(hallsCategory);
    clickPreset(0);
    ASSERT_TRUE(waitForChangeMessage());

    click(bar.previousButton);
    EXPECT_EQ(bar.getPreset().name, "Hall") << "the category before is empty";

    click(bar.nextButton);
    EXPECT_EQ(view().getShownCategory(), userCategory);
    EXPECT_EQ(bar.getPreset().name, "Vocal Plate");
    EXPECT_NEAR(firstParameter(), 0.6f, 1e-4);
    EXPECT_TRUE(view().panel.saveButton.isButtonEnabled());

    click(bar.nextButton);
    EXPECT_EQ(bar.getPreset().name, "Warm Room");
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());

    click(bar.nextButton);
    EXPECT_EQ(bar.getPreset().name, "Warm Room");
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "Warm Room");
}

TEST_F(PresetBrowserActionTest, WithoutUserPresetsTheLastFactoryPresetIsTheEnd)
{
    productFolder().getChildFile("User Presets").deleteRecursively();
    openEditor();
    clickCategory(hallsCategory);
    clickPreset(0);

    EXPECT_EQ(view().presetBar.getPreset().name, "Hall");
    EXPECT_FALSE(view().presetBar.nextButton.isButtonEnabled());
    EXPECT_TRUE(view().presetBar.previousButton.isButtonEnabled());
}

TEST_F(PresetBrowserActionTest, ACategoryRowShowsItsPresetsAndAPresetRowAppliesAndSelects)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    clickCategory(roomsCategory);
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Booth", "Chamber", "Den"}));
    EXPECT_TRUE(selectedRows(view().presetList).isEmpty());
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4) << "showing a category loads nothing";
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");

    clickPreset(1);
    EXPECT_NEAR(firstParameter(), 0.2f, 1e-4);
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "Chamber");
    EXPECT_EQ(view().presetBar.getPreset().name, "Chamber");
    EXPECT_TRUE(view().presetBar.previousButton.isButtonEnabled());

    ASSERT_TRUE(waitForChangeMessage());
    EXPECT_EQ(selectedRows(view().presetList), juce::Array<int>({1}));
    EXPECT_TRUE(view().isOpen());

    // The highlighted row ignores clicks: nothing is applied again.
    setFirstParameter(0.9f);
    clickPreset(1);
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
}

TEST_F(PresetBrowserActionTest, ACategoryRowLeavesTheCategoryListWhereItWasScrolled)
{
    for (const auto* folder : {"04_A", "05_B", "06_C", "07_D", "08_E", "09_F", "10_G", "11_H"})
        addFactoryPreset(folder, "01_Only.orvopreset");

    openEditor();
    openBrowser();
    view().showCategory(userCategory + 8);
    view().presetScroller.setViewPosition(0, 20);
    view().categoryScroller.setViewPosition(0, 50);
    ASSERT_EQ(view().categoryScroller.getViewPositionY(), 50);

    clickCategory(10);

    EXPECT_EQ(view().getShownCategory(), 10);
    EXPECT_EQ(view().categoryScroller.getViewPositionY(), 50);
    EXPECT_EQ(view().presetScroller.getViewPositionY(), 0);
}

TEST_F(PresetBrowserActionTest, APresetWhoseFileHasGoneIsNotAppliedOrSelected)
{
    openEditor();
    clickCategory(roomsCategory);
    setFirstParameter(0.9f);
    ASSERT_TRUE(productFolder().getChildFile("Factory Presets/01_Rooms/02_Chamber.orvopreset").deleteFile());

    clickPreset(1);

    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
    EXPECT_EQ(view().presetBar.getPreset().name, "INIT");
}

TEST_F(PresetBrowserActionTest, APresetWhoseFileGrewPastOneMebibyteIsNotApplied)
{
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    setFirstParameter(0.9f);
    makeSparsePresetFile(userPresetFile("Warm Room"), 2 << 20);

    clickPreset(1);

    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
    EXPECT_EQ(view().presetBar.getPreset().name, "INIT");
}

struct FailedStep
{
    const char* label;
    int fromCategory;
    int fromRow;
    bool next;
    const char* brokenFile;
    bool deleted; // else its bytes are no preset any more
    const char* stepName;
    int stepCategory;
};

class PresetBrowserFailedStepTest : public PresetBrowserActionTest,
                                    public ::testing::WithParamInterface<FailedStep>
{
};

// The library has moved on to a preset whose sound the processor does not hold: it is shown as
// not valid, so Save cannot write the held sound over it and the arrows do not step on from it.
TEST_P(PresetBrowserFailedStepTest, AStepToAPresetThatFailsToLoadShowsItNotValidAndNeverSavesOverIt)
{
    const auto& step = GetParam();
    openEditor();
    clickCategory(step.fromCategory);
    clickPreset(step.fromRow);
    setFirstParameter(0.9f);
    const auto broken = productFolder().getChildFile(step.brokenFile);

    if (step.deleted)
        ASSERT_TRUE(broken.deleteFile());
    else
        ASSERT_TRUE(broken.replaceWithText("no preset"));

    const auto brokenBytes = fileBytes(broken);
    auto& bar = view().presetBar;

    click(step.next ? bar.nextButton : bar.previousButton);

    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4) << "nothing applied";
    const auto current = processor->presetLibrary.getCurrentPreset();
    EXPECT_EQ(current.name, step.stepName);
    EXPECT_FALSE(current.valid);
    EXPECT_EQ(bar.getPreset().name, step.stepName);
    EXPECT_FALSE(bar.getPreset().valid);
    EXPECT_FALSE(view().panel.saveButton.isButtonEnabled());
    EXPECT_FALSE(bar.previousButton.isButtonEnabled());
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());
    EXPECT_EQ(view().getShownCategory(), step.stepCategory);
    EXPECT_TRUE(selectedRows(view().presetList).isEmpty());

    // Neither the button nor a Save that reaches the view anyway writes anything.
    click(view().panel.saveButton);
    view().saveClicked();
    EXPECT_EQ(broken.exists(), !step.deleted);
    EXPECT_EQ(fileBytes(broken), brokenBytes) << "Save wrote the held sound over the preset";
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
}

// Categories of the test tree: 1 Rooms, 3 Halls, 4 User Presets.
INSTANTIATE_TEST_SUITE_P(
    FilesThatDoNotLoad, PresetBrowserFailedStepTest,
    ::testing::Values(FailedStep{"GoneFactoryPreset", 1, 0, true,
                                 "Factory Presets/01_Rooms/02_Chamber.orvopreset", true, "Chamber", 1},
                      FailedStep{"DamagedUserPreset", 4, 0, true, "User Presets/Warm Room.orvopreset", false,
                                 "Warm Room", 4},
                      FailedStep{"DamagedUserPresetBackwards", 4, 1, false,
                                 "User Presets/Vocal Plate.orvopreset", false, "Vocal Plate", 4},
                      FailedStep{"GoneUserPresetInTheNextCategory", 3, 0, true,
                                 "User Presets/Vocal Plate.orvopreset", true, "Vocal Plate", 4}),
    caseLabel<FailedStep>);

TEST_F(PresetBrowserActionTest, SaveReplacesTheCurrentUserPresetWithTheState)
{
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    clickPreset(0);
    ASSERT_TRUE(view().panel.saveButton.isButtonEnabled());

    setFirstParameter(0.9f);
    click(view().panel.saveButton);

    EXPECT_EQ(fileBytes(userPresetFile("Vocal Plate")), presetFileOfCurrentState());
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "Vocal Plate");
    EXPECT_TRUE(processor->presetLibrary.getCurrentPreset().valid);
    EXPECT_EQ(view().presetBar.getPreset().name, "Vocal Plate");
}

TEST_F(PresetBrowserActionTest, SaveAsWritesANewUserPresetAndShowsIt)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    click(view().panel.saveAsButton);
    auto& overlay = view().saveAsOverlay;
    ASSERT_EQ(overlay.getParentComponent(), &view());
    EXPECT_EQ(overlay.textInput.getText(), "INIT") << "the box proposes the current name";
    EXPECT_EQ(overlay.getCategoryIndex(), userCategory);

    typeName("My Verb");
    click(overlay.saveButton);

    EXPECT_EQ(overlay.getParentComponent(), nullptr);
    EXPECT_FALSE(overlay.holdsPresetData());
    EXPECT_EQ(fileBytes(userPresetFile("My Verb")), presetFileOfCurrentState());
    EXPECT_EQ(view().getShownCategory(), userCategory);
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"My Verb", "Vocal Plate", "Warm Room"}));
    EXPECT_EQ(selectedRows(view().presetList), juce::Array<int>({0}));
    EXPECT_EQ(view().presetBar.getPreset().name, "My Verb");
    EXPECT_TRUE(view().panel.saveButton.isButtonEnabled());
    EXPECT_TRUE(view().isOpen());
}

TEST_F(PresetBrowserActionTest, SaveAsInAnotherLetterCaseReplacesThatPreset)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    saveAs("vocal plate");

    EXPECT_EQ(userFolderNames(), juce::StringArray({"vocal plate.orvopreset", "Warm Room.orvopreset"}));
    EXPECT_EQ(fileBytes(userPresetFile("vocal plate")), presetFileOfCurrentState());
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"vocal plate", "Warm Room"}));
    EXPECT_EQ(view().presetBar.getPreset().name, "vocal plate");
}

TEST_F(PresetBrowserActionTest, AnExistingNameIsOverwrittenOnlyThroughOverwrite)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    ASSERT_NO_FATAL_FAILURE(overwriteWarmRoomAs("Warm Room"));

    EXPECT_EQ(fileBytes(userPresetFile("Warm Room")), presetFileOfCurrentState());
    EXPECT_EQ(view().presetBar.getPreset().name, "Warm Room");
    EXPECT_EQ(selectedRows(view().presetList), juce::Array<int>({1}));
}

TEST_F(PresetBrowserActionTest, ANameInOtherLetterCaseAsksBeforeReplacingThatPreset)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    ASSERT_NO_FATAL_FAILURE(overwriteWarmRoomAs("warm room"));

    EXPECT_EQ(userFolderNames(), juce::StringArray({"Vocal Plate.orvopreset", "warm room.orvopreset"}));
    EXPECT_EQ(fileBytes(userPresetFile("warm room")), presetFileOfCurrentState());
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Vocal Plate", "warm room"}));
    EXPECT_EQ(view().presetBar.getPreset().name, "warm room");
}

TEST_F(PresetBrowserActionTest, OverwritingOneOfTwoNamesInOtherLetterCaseKeepsTheOther)
{
    addUserPreset("warm room.orvopreset", testPresetFile(0.8f));
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    ASSERT_NO_FATAL_FAILURE(overwriteWarmRoomAs("warm room"));

    EXPECT_EQ(fileBytes(userPresetFile("Warm Room")), testPresetFile(0.7f));
    EXPECT_EQ(fileBytes(userPresetFile("warm room")), presetFileOfCurrentState());
    EXPECT_EQ(view().presetBar.getPreset().name, "warm room");
    const auto selected = selectedRows(view().presetList);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(rowNames(view().presetList)[selected[0]], "warm room");
}

TEST_F(PresetBrowserActionTest, ANameEndingInDotsSaves)
{
    openEditor();
    openBrowser();

    click(view().panel.saveAsButton);
    typeName("Intro...");
    ASSERT_TRUE(view().saveAsOverlay.saveButton.isButtonEnabled());
    click(view().saveAsOverlay.saveButton);

    EXPECT_EQ(fileBytes(userPresetFile("Intro...")), presetFileOfCurrentState());
    EXPECT_EQ(view().presetBar.getPreset().name, "Intro...");
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Intro...", "Vocal Plate", "Warm Room"}));
}

TEST_F(PresetBrowserActionTest, ReturnSavesANewNameAndEscapeCancels)
{
    openEditor();
    openBrowser();
    auto& overlay = view().saveAsOverlay;

    click(view().panel.saveAsButton);
    typeName("Quick");
    overlay.textInput.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    runPendingMessages();
    EXPECT_EQ(overlay.getParentComponent(), nullptr);
    EXPECT_FALSE(userPresetFile("Quick").exists());

    click(view().panel.saveAsButton);
    typeName("Q");
    overlay.textInput.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    runPendingMessages();
    click(overlay.saveButton);
    EXPECT_FALSE(userPresetFile("Q").exists()) << "one character is not enough";
    EXPECT_EQ(overlay.getParentComponent(), &view());

    typeName("Quick");
    overlay.textInput.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    runPendingMessages();
    EXPECT_TRUE(userPresetFile("Quick").existsAsFile());
    EXPECT_EQ(overlay.getParentComponent(), nullptr);
    EXPECT_EQ(view().presetBar.getPreset().name, "Quick");
}

TEST_F(PresetBrowserActionTest, RefusedNamesOfferNoSaveAndLeaveTheBrowserUsable)
{
    openEditor();
    openBrowser();
    const auto treeBefore = everythingInTree();
    auto& overlay = view().saveAsOverlay;

    for (const auto* name : {"../Escaped", "Sub/Folder", "CON", "What?", ".."})
    {
        SCOPED_TRACE(name);
        saveAs(name);
        EXPECT_FALSE(overlay.saveButton.isButtonEnabled());
        EXPECT_FALSE(overlay.overwriteButton.isVisible());

        overlay.textInput.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        runPendingMessages();

        EXPECT_EQ(everythingInTree(), treeBefore);
        EXPECT_EQ(overlay.getParentComponent(), &view()) << "the box stays open to correct the name";
        EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
        click(overlay.cancelButton);
    }

    clickCategory(userCategory);
    clickPreset(1);
    EXPECT_NEAR(firstParameter(), 0.7f, 1e-4);
    EXPECT_EQ(view().presetBar.getPreset().name, "Warm Room");
}

TEST_F(PresetBrowserActionTest, DeleteAsksFirstAndCancelKeepsThePreset)
{
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    auto& dialogue = view().deleteDialogue;

    click(view().presetList.getItem(0)->deleteButton);
    ASSERT_EQ(dialogue.getParentComponent(), &view());
    EXPECT_EQ(view().getChildComponent(view().getNumChildComponents() - 1), &dialogue);
    EXPECT_EQ(dialogue.titleLabel.getText(), "Delete preset?");
    EXPECT_EQ(dialogue.messageLabel.getText(), "Vocal Plate");

    click(dialogue.cancelButton);
    EXPECT_EQ(dialogue.getParentComponent(), nullptr);
    EXPECT_TRUE(userPresetFile("Vocal Plate").existsAsFile());
    EXPECT_EQ(view().presetList.getNumItems(), 2);

    click(view().presetList.getItem(0)->deleteButton);
    click(dialogue.deleteButton);
    EXPECT_EQ(dialogue.getParentComponent(), nullptr);
    EXPECT_FALSE(userPresetFile("Vocal Plate").exists());
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Warm Room"}));
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT") << "another preset was current";
    EXPECT_TRUE(processor->presetLibrary.getCurrentPreset().valid);
}

TEST_F(PresetBrowserActionTest, DeletingTheCurrentPresetLeavesItsNameNotValid)
{
    openEditor();
    openBrowser();
    clickCategory(userCategory);
    clickPreset(1);
    ASSERT_EQ(view().presetBar.getPreset().name, "Warm Room");

    click(view().presetList.getItem(1)->deleteButton);
    click(view().deleteDialogue.deleteButton);

    EXPECT_FALSE(userPresetFile("Warm Room").exists());
    EXPECT_EQ(rowNames(view().presetList), juce::StringArray({"Vocal Plate"}));
    EXPECT_TRUE(selectedRows(view().presetList).isEmpty());
    const auto& bar = view().presetBar;
    EXPECT_EQ(bar.getPreset().name, "Warm Room");
    EXPECT_FALSE(bar.getPreset().valid);
    EXPECT_FALSE(bar.previousButton.isButtonEnabled());
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());
    EXPECT_FALSE(view().panel.saveButton.isButtonEnabled());

    // Save as proposes the deleted preset's name, which is free again.
    click(view().panel.saveAsButton);
    EXPECT_EQ(view().saveAsOverlay.textInput.getText(), "Warm Room");
    EXPECT_TRUE(view().saveAsOverlay.saveButton.isButtonEnabled());
}
