// The browser's structure, layout, opening and closing, and its refresh operations, over a real
// processor and library.

#include "BrowserTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Names of the list's rows in shown order.
juce::StringArray rowNames(const PMList& list)
{
    juce::StringArray names;

    for (int i = 0; i < list.getNumItems(); ++i)
        names.add(list.getItem(i)->getName());

    return names;
}

// Indices of the rows currently selected, so a test can check both which rows and how many are
// highlighted.
juce::Array<int> selectedRows(const PMList& list)
{
    juce::Array<int> rows;

    for (int i = 0; i < list.getNumItems(); ++i)
        if (list.getItem(i)->isSelected())
            rows.add(i);

    return rows;
}
} // namespace

using PresetManagerViewTest = PresetBrowserTest;

TEST_F(PresetManagerViewTest, OpensOnTheStartPresetWithItsRowsHighlighted)
{
    openEditor();
    auto& view = editor->view();

    // The five categories in library order; the fixture's category constants index into this list.
    EXPECT_EQ(rowNames(view.categoryList),
              juce::StringArray({"INIT", "Rooms", "Empty", "Halls", "User Presets"}));
    EXPECT_EQ(selectedRows(view.categoryList), juce::Array<int>({initCategory}));
    EXPECT_EQ(rowNames(view.presetList), juce::StringArray({"INIT"}));
    EXPECT_EQ(selectedRows(view.presetList), juce::Array<int>({0}));
    EXPECT_EQ(view.getShownCategory(), initCategory);

    EXPECT_EQ(view.presetBar.getPreset().name, "INIT");
    EXPECT_TRUE(view.presetBar.getPreset().valid);
    EXPECT_FALSE(view.presetBar.previousButton.isButtonEnabled());
    // INIT is row 0 of the first category, so only a step forward is possible.
    EXPECT_TRUE(view.presetBar.nextButton.isButtonEnabled());
    EXPECT_FALSE(view.panel.saveButton.isButtonEnabled()) << "INIT is a factory preset";
    EXPECT_FALSE(view.isOpen());
    // The bar is the editor's last child, so it is painted above everything else while the browser
    // is closed.
    EXPECT_EQ(editor->getIndexOfChildComponent(&view.presetBar), editor->getNumChildComponents() - 1);
}

TEST_F(PresetManagerViewTest, WithoutAValidStartPresetNothingIsShownAndNothingCanBeStepped)
{
    // Removing the factory INIT folder leaves the library without a valid start preset.
    productFolder().getChildFile("Factory Presets/00_INIT").deleteRecursively();
    openEditor();
    auto& view = editor->view();

    EXPECT_EQ(view.getShownCategory(), -1);
    EXPECT_EQ(view.presetList.getNumItems(), 0);
    EXPECT_EQ(selectedRows(view.categoryList), juce::Array<int>({0})) << "the current entry's category index";
    EXPECT_EQ(view.presetBar.getPreset().name, "INIT");
    EXPECT_FALSE(view.presetBar.getPreset().valid);
    EXPECT_FALSE(view.presetBar.previousButton.isButtonEnabled());
    EXPECT_FALSE(view.presetBar.nextButton.isButtonEnabled());
    EXPECT_FALSE(view.panel.saveButton.isButtonEnabled());
}

TEST_F(PresetManagerViewTest, LaysOutTheBarTheBrowserAndItsParts)
{
    openEditor();
    auto& view = editor->view();

    // The view is 370 by 270 at x 525 and the bar starts 18 pixels right of it; both overlays are
    // the view inset by 13 on each side, 370 − 26 = 344 and 270 − 26 = 244.
    EXPECT_EQ(view.presetBar.getBounds(), juce::Rectangle<int>(543, 0, 340, 33));
    EXPECT_EQ(view.getBounds(), juce::Rectangle<int>(525, 0, 370, 270));
    EXPECT_EQ(view.panel.getBounds(), juce::Rectangle<int>(23, 20, 325, 24));
    EXPECT_EQ(view.categoryScroller.getBounds(), juce::Rectangle<int>(19, 71, 143, 179));
    EXPECT_EQ(view.presetScroller.getBounds(), juce::Rectangle<int>(171, 71, 176, 179));
    EXPECT_EQ(view.saveAsOverlay.getBounds(), juce::Rectangle<int>(13, 13, 344, 244));
    EXPECT_EQ(view.deleteDialogue.getBounds(), juce::Rectangle<int>(13, 13, 344, 244));
    EXPECT_EQ(view.categoryList.getBounds(), juce::Rectangle<int>(0, 0, 135, 174));
    // 895 by 335 is the editor's whole area, which the opening test checks through getLocalBounds.
    EXPECT_EQ(view.background.getBounds(), juce::Rectangle<int>(0, 0, 895, 335));
}

TEST_F(PresetManagerViewTest, OpensOverADimmingLayerAndClosesFromItOrTheShadowMargin)
{
    openEditor();
    auto& view = editor->view();

    click(view.presetBar);
    ASSERT_TRUE(view.isOpen());
    const auto last = editor->getNumChildComponents() - 1;
    EXPECT_EQ(editor->getChildComponent(last), &view);
    // The dimming background sits directly beneath the view, so presses outside the view land on
    // it.
    EXPECT_EQ(editor->getChildComponent(last - 1), &view.background);
    EXPECT_EQ(view.background.getBounds(), editor->getLocalBounds());

    // Hits run from 11 to 358 across and 11 to 258 down: 370 − 11 = 359 is the first column
    // outside, and 5 falls in the 11-pixel shadow margin.
    EXPECT_TRUE(view.hitTest(11, 11));
    EXPECT_TRUE(view.hitTest(358, 258));
    EXPECT_FALSE(view.hitTest(5, 5)) << "the shadow margin belongs to the layer below";
    EXPECT_FALSE(view.hitTest(359, 100));

    // A press on the dimming layer closes the browser, removes the layer and leaves the bar on top
    // again.
    pressAt(view.background, 100, 100);
    EXPECT_FALSE(view.isOpen());
    EXPECT_EQ(view.background.getParentComponent(), nullptr);
    EXPECT_EQ(editor->getChildComponent(editor->getNumChildComponents() - 1), &view.presetBar);
}

TEST_F(PresetManagerViewTest, ClosingUnderAnOpenBoxDiscardsItAndReopensWithoutIt)
{
    openEditor();
    auto& view = editor->view();
    const auto rows = rowNames(view.presetList);

    // Three rounds check that every close discards the overlay's preset data, not only the first.
    for (int round = 0; round < 3; ++round)
    {
        click(view.presetBar);
        click(view.panel.saveAsButton);
        ASSERT_EQ(view.saveAsOverlay.getParentComponent(), &view);
        ASSERT_TRUE(view.saveAsOverlay.holdsPresetData());

        // y 300 lies below the view's 270-pixel height, so the press lands on the dimming layer.
        pressAt(view.background, 10, 300);
        EXPECT_FALSE(view.saveAsOverlay.holdsPresetData());
        EXPECT_EQ(view.saveAsOverlay.getParentComponent(), nullptr);
    }

    click(view.presetBar);
    EXPECT_EQ(view.saveAsOverlay.getParentComponent(), nullptr);
    EXPECT_EQ(view.deleteDialogue.getParentComponent(), nullptr);
    EXPECT_EQ(rowNames(view.presetList), rows);
}

TEST_F(PresetManagerViewTest, ShowingTheSameCategoryKeepsTheListWhereItWasScrolled)
{
    // Twelve extras plus the fixture's two user presets give the 14 rows checked below; two-digit
    // numbers make the names sort the way they count.
    for (int i = 0; i < 12; ++i)
        addUserPreset("Extra " + juce::String(i).paddedLeft('0', 2) + ".orvopreset");

    openEditor();
    auto& view = editor->view();
    view.showCategory(userCategory);
    ASSERT_EQ(view.presetList.getNumItems(), 14);

    // Scrolls 60 pixels down; showing the same category again must keep that offset, while
    // switching to Rooms resets it to 0 and moves the highlight.
    view.presetScroller.setViewPosition(0, 60);
    view.showCategory(userCategory);
    EXPECT_EQ(view.presetScroller.getViewPositionY(), 60);

    view.showCategory(roomsCategory);
    EXPECT_EQ(view.presetScroller.getViewPositionY(), 0);
    EXPECT_EQ(selectedRows(view.categoryList), juce::Array<int>({roomsCategory}));
}

TEST_F(PresetManagerViewTest, ACategoryOutsideTheLibraryShowsAnEmptyListAndNoHighlight)
{
    openEditor();
    auto& view = editor->view();

    // -1 and 99 are outside the library, and 5 is one past the last category.
    for (const int category : {-1, 5, 99})
    {
        view.showCategory(category);
        EXPECT_EQ(view.presetList.getNumItems(), 0) << category;
        EXPECT_TRUE(selectedRows(view.categoryList).isEmpty()) << category;
        EXPECT_EQ(view.presetBar.getPreset().name, "INIT") << "the bar keeps the library's current preset";
    }
}

TEST_F(PresetManagerViewTest, UserPresetsHaveADeleteButtonAndFactoryPresetsNone)
{
    openEditor();
    auto& view = editor->view();

    view.showCategory(userCategory);
    // Vocal Plate and Warm Room are the fixture's two user presets, in name order.
    ASSERT_EQ(rowNames(view.presetList), juce::StringArray({"Vocal Plate", "Warm Room"}));
    EXPECT_TRUE(view.presetList.getItem(0)->isDeletable());

    view.showCategory(roomsCategory);
    EXPECT_FALSE(view.presetList.getItem(0)->isDeletable());
}
