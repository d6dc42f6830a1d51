#pragma once

#include "BrowserTestSupport.h"

#include <gtest/gtest.h>

/** The rows of a list that are highlighted, by position. */
inline juce::Array<int> selectedRows(const PMList& list)
{
    juce::Array<int> rows;

    for (int i = 0; i < list.getNumItems(); ++i)
        if (list.getItem(i)->isSelected())
            rows.add(i);

    return rows;
}

/** The texts of a list's rows, in order. */
inline juce::StringArray rowNames(const PMList& list)
{
    juce::StringArray names;

    for (int i = 0; i < list.getNumItems(); ++i)
        names.add(list.getItem(i)->getName());

    return names;
}

/** Names a case of a parameterised test after its `label`. */
template <typename Case>
std::string caseLabel(const ::testing::TestParamInfo<Case>& testCase)
{
    return testCase.param.label;
}

/** The browser of an open editor over the test tree, driven through its widgets. */
class PresetBrowserActionTest : public PresetBrowserTest
{
protected:
    void openBrowser()
    {
        click(view().presetBar);
        ASSERT_TRUE(view().isOpen());
    }

    void clickCategory(int category) { click(*view().categoryList.getItem(category)); }
    void clickPreset(int position) { click(*view().presetList.getItem(position)); }

    void setFirstParameter(float value) { processor->getParameters()[0]->setValue(value); }

    /** What a save of the processor's present state writes. */
    juce::MemoryBlock presetFileOfCurrentState()
    {
        juce::MemoryBlock block;
        processor->writeState(block, true);
        PresetLibrary::addPresetHeader(block);
        return block;
    }

    void typeName(const juce::String& name)
    {
        view().saveAsOverlay.textInput.setText(name, true);
        runPendingMessages();
    }

    void saveAs(const juce::String& name)
    {
        click(view().panel.saveAsButton);
        typeName(name);
        auto& overlay = view().saveAsOverlay;
        click(overlay.saveButton.isVisible() ? overlay.saveButton : overlay.overwriteButton);
    }

    /** Opens the save-as box with a name of the preset Warm Room, in any letter case, and
        clicks Overwrite, the only button offered, after checking that Return changes nothing. */
    void overwriteWarmRoomAs(const juce::String& name)
    {
        const auto namesBefore = userFolderNames();
        const auto bytesBefore = fileBytes(userPresetFile("Warm Room"));

        click(view().panel.saveAsButton);
        typeName(name);
        auto& overlay = view().saveAsOverlay;
        ASSERT_TRUE(overlay.overwriteButton.isVisible());
        ASSERT_FALSE(overlay.saveButton.isVisible());

        overlay.textInput.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        runPendingMessages();
        EXPECT_EQ(userFolderNames(), namesBefore);
        EXPECT_EQ(fileBytes(userPresetFile("Warm Room")), bytesBefore) << "Return never overwrites";
        ASSERT_EQ(overlay.getParentComponent(), &view());

        click(overlay.overwriteButton);
    }

    juce::StringArray userFolderNames() const
    {
        juce::StringArray names;

        for (const auto& file :
             productFolder().getChildFile("User Presets").findChildFiles(juce::File::findFiles, false))
            names.add(file.getFileName());

        names.sort(true);
        return names;
    }
};
