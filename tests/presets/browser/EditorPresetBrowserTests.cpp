// The preset bar and browser as the plug-in's editor embeds them: what a host's restore and a
// closing editor do to them.

#include "BrowserTestSupport.h"

#include <gtest/gtest.h>

class EditorPresetBrowserTest : public PresetBrowserTest
{
};

TEST_F(EditorPresetBrowserTest, AHostRestoreShowsTheCategoryOfThePresetItSelects)
{
    openEditor();
    ASSERT_TRUE(processor->presetLibrary.selectPreset(hallsCategory, 0));
    juce::MemoryBlock hallState;
    processor->getStateInformation(hallState);
    ASSERT_TRUE(processor->presetLibrary.selectPreset(initCategory, 0));
    view().showCategory(initCategory);

    processor->setStateInformation(hallState.getData(), static_cast<int>(hallState.getSize()));
    ASSERT_TRUE(waitForChangeMessage());

    EXPECT_EQ(view().getShownCategory(), hallsCategory);
    EXPECT_EQ(view().presetBar.getPreset().name, "Hall");
    EXPECT_TRUE(view().presetBar.getPreset().valid);
}

TEST_F(EditorPresetBrowserTest, ClosingTheEditorTakesTheOpenBrowserAlongAndReopeningShowsItClosed)
{
    openEditor();
    click(view().presetBar);
    ASSERT_TRUE(view().isOpen());
    click(view().panel.saveAsButton);

    processor->removeChangeListener(&changeMessages);
    editor.reset();
    EXPECT_EQ(processor->getActiveEditor(), nullptr);

    // The processor's change messages find no editor any more.
    processor->readState(nullptr, 0, true);
    runPendingMessages();

    openEditor();
    EXPECT_FALSE(view().isOpen());
    EXPECT_EQ(editor->getChildComponent(editor->getNumChildComponents() - 1), &view().presetBar);
    EXPECT_EQ(view().saveAsOverlay.getParentComponent(), nullptr);
}
