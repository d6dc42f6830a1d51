// The browser's widgets on their own, each with a recording delegate.

#include "BrowserTestSupport.h"

#include "presets/browser/PMList.h"
#include "presets/browser/PMModalDialogue.h"
#include "presets/browser/PMPanel.h"
#include "presets/browser/PMRevealButton.h"
#include "presets/browser/PMSaveAs.h"
#include "presets/browser/PMScrollableList.h"
#include "presets/browser/ScrollerLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// An opaque square of one colour, 8 x 8 unless asked otherwise. As a button face, it lets a single
// pixel tell which state is drawn.
juce::Image solidImage(juce::Colour colour, int size = 8)
{
    juce::Image image(juce::Image::ARGB, size, size, true);
    image.clear(image.getBounds(), colour);
    return image;
}

juce::Colour pixelOf(juce::Component& component, int x, int y)
{
    // Snapshot at scale 1 with children, so (x, y) is in the component's own coordinates.
    return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f).getPixelAt(x, y);
}

// Counts clicks and notes whether the button still showed as pressed when it reported the click.
struct ClickCounter : PMSimpleButton::Delegate
{
    void buttonClicked(PMSimpleButton* button) override
    {
        ++clicks;
        wasPressedDuringClick = button->isPressed();
    }

    int clicks = 0;
    // Starts true, so a test that expects false passes only if a click actually set it.
    bool wasPressedDuringClick = true;
};

const auto red = juce::Colour(0xffff0000);
const auto green = juce::Colour(0xff00ff00);
const auto blue = juce::Colour(0xff0000ff);
} // namespace

TEST(PMSimpleButtonTest, AClickIsDecidedAtReleaseOnAnEnabledButton)
{
    struct Case
    {
        const char* what;
        bool enabled;
        juce::Point<float> release;
        bool pressedWhileHeld;
        int clicks;
    };

    // The button is 20 x 10, so (19, 9) is its last pixel, while x 20 and y -1 lie just outside. A
    // disabled button neither shows as pressed nor clicks.
    for (const auto& c :
         {Case{"release inside", true, {5, 5}, true, 1},
          Case{"release on the last pixel", true, {19, 9}, true, 1},
          Case{"release to the right", true, {20, 5}, true, 0}, Case{"release above", true, {5, -1}, true, 0},
          Case{"disabled", false, {5, 5}, false, 0}})
    {
        SCOPED_TRACE(c.what);
        PMSimpleButton button;
        ClickCounter counter;
        button.setImages(solidImage(red), solidImage(green), solidImage(blue), &counter, {});
        button.setBounds(0, 0, 20, 10);
        button.setButtonEnabled(c.enabled);

        pressAt(button, 5, 5);
        EXPECT_EQ(button.isPressed(), c.pressedWhileHeld);

        releaseAt(button, c.release.x, c.release.y);
        // After any release the button is no longer pressed, whether or not it clicked.
        EXPECT_FALSE(button.isPressed());
        EXPECT_EQ(counter.clicks, c.clicks);

        if (c.clicks > 0)
        {
            // The pressed state is cleared before the delegate hears of the click.
            EXPECT_FALSE(counter.wasPressedDuringClick);
        }
    }
}

TEST(PMSimpleButtonTest, PaintsTheFaceOfItsStateScaledIntoItsImageSize)
{
    PMSimpleButton button;
    ClickCounter counter;
    // The 10 x 10 display size is centred in 40 x 40 and covers pixels 15 to 24. So (16, 16) and
    // (20, 20) show the face, while (14, 14) and (26, 26) stay transparent.
    button.setImages(solidImage(red), solidImage(green), solidImage(blue), &counter, {10.0f, 10.0f});
    button.setBounds(0, 0, 40, 40);

    EXPECT_EQ(pixelOf(button, 20, 20), red);
    EXPECT_EQ(pixelOf(button, 16, 16), red);
    EXPECT_TRUE(pixelOf(button, 14, 14).isTransparent()) << "the face is centred at its display size";
    EXPECT_TRUE(pixelOf(button, 26, 26).isTransparent());

    pressAt(button, 20, 20);
    // While held, the second image (green) is drawn.
    EXPECT_EQ(pixelOf(button, 20, 20), green);

    // Releasing far outside clears the pressed state without a click, so only disabling decides
    // the blue face.
    releaseAt(button, 60, 60);
    button.setButtonEnabled(false);
    EXPECT_EQ(pixelOf(button, 20, 20), blue);
}

TEST(PMSimpleButtonTest, WithoutImagesItIsABlackSquareThatStillClicks)
{
    PMSimpleButton button;
    ClickCounter counter;
    // No images and a 40 x 40 display size larger than the 33 x 33 bounds, yet the corners (1, 1)
    // and (31, 31) are both black.
    button.setImages({}, {}, {}, &counter, {40.0f, 40.0f});
    button.setBounds(0, 0, 33, 33);

    EXPECT_EQ(pixelOf(button, 1, 1), juce::Colour(0xff000000));
    EXPECT_EQ(pixelOf(button, 31, 31), juce::Colour(0xff000000));

    click(button);
    EXPECT_EQ(counter.clicks, 1);
}

namespace
{
// Records calls in order. hasNext and hasPrevious answer from fields the test can change.
struct RecordingBarDelegate : PMRevealButton::Delegate
{
    void revealClicked() override { calls.add("reveal"); }
    void nextClicked() override { calls.add("next"); }
    void previousClicked() override { calls.add("previous"); }
    bool hasNext() override { return next; }
    bool hasPrevious() override { return previous; }

    juce::StringArray calls;
    bool next = true;
    bool previous = true;
};

// Solid faces and a plain 14-high font; only sizes and enabled states matter in these tests.
PresetBarStyle plainBarStyle()
{
    return PresetBarStyle(juce::Font(14.0f), 14.0f, juce::Colour(0xff4f5766), juce::Colour(0xff804a4a),
                          solidImage(red), solidImage(green), solidImage(blue), solidImage(red),
                          solidImage(green), solidImage(blue), {40.0f, 40.0f});
}

PresetEntry entryNamed(const juce::String& name, bool valid)
{
    PresetEntry entry;
    entry.name = name;
    entry.valid = valid;
    return entry;
}
} // namespace

TEST(PMRevealButtonTest, ShowsUnknownWithBothArrowsEnabledUntilAPresetIsGiven)
{
    RecordingBarDelegate delegate;
    // No setPreset yet, so the bar shows its default entry.
    PMRevealButton bar(delegate, plainBarStyle());

    EXPECT_EQ(bar.getPreset().name, "Unknown");
    EXPECT_FALSE(bar.getPreset().valid);
    EXPECT_TRUE(bar.previousButton.isButtonEnabled());
    EXPECT_TRUE(bar.nextButton.isButtonEnabled());
    EXPECT_EQ(bar.getStyle().font.getHeight(), 14.0f);
}

TEST(PMRevealButtonTest, ArrowsFollowTheDelegateWhenAPresetIsShown)
{
    RecordingBarDelegate delegate;
    PMRevealButton bar(delegate, plainBarStyle());
    bar.setBounds(0, 0, 340, 33);

    delegate.next = false;
    delegate.previous = true;
    // Showing a preset is what asks the delegate about both arrows.
    bar.setPreset(entryNamed("Hall", true));

    EXPECT_EQ(bar.getPreset().name, "Hall");
    EXPECT_TRUE(bar.previousButton.isButtonEnabled());
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());
    // Each arrow is a square as tall as the 33-pixel bar, one at each end; next starts at 340 - 33
    // = 307.
    EXPECT_EQ(bar.previousButton.getBounds(), juce::Rectangle<int>(0, 0, 33, 33));
    EXPECT_EQ(bar.nextButton.getBounds(), juce::Rectangle<int>(307, 0, 33, 33));

    // Next is disabled, so only the previous arrow records a call.
    click(bar.nextButton);
    click(bar.previousButton);
    EXPECT_EQ(delegate.calls, juce::StringArray({"previous"})) << "a disabled arrow does not step";

    // The delegate is asked again only when the next preset is shown.
    delegate.next = true;
    // Only the delegate's answer changed; no preset was shown, so the arrow stays disabled.
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());
}

TEST(PMRevealButtonTest, TheNameOpensTheBrowserOnlyWhenReleasedOnTheBar)
{
    RecordingBarDelegate delegate;
    PMRevealButton bar(delegate, plainBarStyle());
    bar.setBounds(0, 0, 340, 33);

    pressAt(bar, 170, 16);
    EXPECT_TRUE(bar.isPressed());
    // y 40 lies below the 33-pixel bar, so this release opens nothing.
    releaseAt(bar, 170, 40);
    EXPECT_FALSE(bar.isPressed());
    EXPECT_TRUE(delegate.calls.isEmpty());

    clickAt(bar, 170, 16);
    EXPECT_EQ(delegate.calls, juce::StringArray({"reveal"}));
}

namespace
{
// Holds a reference to a pointer because the delegate is built before the list it inspects. The
// fixture declares the pointer first, then the delegate, then the list, which takes the delegate's
// address.
struct RecordingListDelegate : PMList::Delegate
{
    explicit RecordingListDelegate(PMList*& watchedList)
        : list(watchedList)
    {
    }

    void itemClicked(int listId, int index) override
    {
        calls.add("click " + juce::String(listId) + " " + juce::String(index));

        // The list highlights the row before it tells its owner.
        selectedWhenTold = list->getItem(index)->isSelected();
    }

    void deleteClicked(int listId, int index) override
    {
        calls.add("delete " + juce::String(listId) + " " + juce::String(index));
    }

    PMList*& list;
    juce::StringArray calls;
    bool selectedWhenTold = false;
};

// A list of `rows` rows (names "Row i", index i, deletable when odd) in a 143 x 179 container.
struct ListFixture
{
    explicit ListFixture(int rows)
    {
        for (int i = 0; i < rows; ++i)
            list.addItem("Row " + juce::String(i), i, i % 2 == 1, false);

        scroller.setList(&list);
        scroller.setBounds(0, 0, 143, 179);
        // Lays out the rows once the scroller has its size.
        list.resized();
    }

    PMList* watched = &list;
    RecordingListDelegate delegate{watched};
    // List id 7 comes back in every delegate call.
    PMList list{&delegate, 7};
    PMScrollableList scroller;
};
} // namespace

TEST(PMListTest, RowsAre24PixelsHighAndAsWideAsTheList)
{
    ListFixture fixture(3);

    // The 143 x 179 container leaves a 135 x 174 list. Three 24-pixel rows need only 72 pixels, so
    // the list fills the visible height instead.
    EXPECT_EQ(fixture.list.getBounds(), juce::Rectangle<int>(0, 0, 135, 174));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fixture.list.getItem(i)->getBounds(), juce::Rectangle<int>(0, 24 * i, 135, 24));

    // With rows the font is 13 high; the empty list in the next test keeps 14.
    EXPECT_EQ(fixture.list.getFont().getHeight(), 13.0f);
    // Row 0 is even and so not deletable: its delete button is not even a child. Row 1's button is
    // 20 wide at the right edge, from 135 - 20 = 115.
    EXPECT_FALSE(fixture.list.getItem(0)->deleteButton.isVisible());
    EXPECT_EQ(fixture.list.getItem(0)->getIndexOfChildComponent(&fixture.list.getItem(0)->deleteButton), -1);
    EXPECT_EQ(fixture.list.getItem(1)->deleteButton.getBounds(), juce::Rectangle<int>(115, 0, 20, 24));
}

TEST(PMListTest, AnEmptyListKeepsItsDefaultFontAndFillsTheVisibleArea)
{
    ListFixture fixture(0);

    // No rows gives the default font, a list that still fills the area, and no scrollbar.
    EXPECT_EQ(fixture.list.getFont().getHeight(), 14.0f);
    EXPECT_EQ(fixture.list.getBounds(), juce::Rectangle<int>(0, 0, 135, 174));
    EXPECT_FALSE(fixture.scroller.getVerticalScrollBar().isVisible());
}

TEST(PMListTest, AClickHighlightsTheRowThenTellsTheOwnerAndTheHighlightedRowIgnoresClicks)
{
    ListFixture fixture(3);
    // Row 0 starts highlighted, so the click must also move the highlight away from it.
    fixture.list.setSelectedIndex(0);

    click(*fixture.list.getItem(2));
    EXPECT_EQ(fixture.delegate.calls, juce::StringArray({"click 7 2"}));
    EXPECT_TRUE(fixture.delegate.selectedWhenTold);
    EXPECT_FALSE(fixture.list.getItem(0)->isSelected());

    // Row 2 is now highlighted, so a second click adds no call.
    click(*fixture.list.getItem(2));
    EXPECT_EQ(fixture.delegate.calls.size(), 1);
}

TEST(PMListTest, APressThatScrolledTheListOrEndedOutsideTheRowIsNoClick)
{
    struct Case
    {
        const char* what;
        int scrollBy;
        float releaseY;
        bool clicked;
    };

    // Scrolling 1 pixel between press and release still counts as a click, while 2 or more do not.
    // A release at y 24 falls just past the 24-pixel row.
    for (const auto& c :
         {Case{"still", 0, 12, true}, Case{"scrolled 1", 1, 12, true}, Case{"scrolled 2", 2, 12, false},
          Case{"scrolled 30", 30, 12, false}, Case{"released below", 0, 24, false}})
    {
        SCOPED_TRACE(c.what);
        // 20 rows make 480 pixels, enough to scroll by 30.
        ListFixture fixture(20);
        auto& row = *fixture.list.getItem(3);

        pressAt(row, 10, 12);
        fixture.scroller.setViewPosition(0, c.scrollBy);
        releaseAt(row, 10, c.releaseY);

        EXPECT_EQ(fixture.delegate.calls.size(), c.clicked ? 1 : 0);
        EXPECT_EQ(row.isSelected(), c.clicked);
    }
}

TEST(PMListTest, TheDeleteButtonReportsItsRowWithoutSelectingIt)
{
    ListFixture fixture(2);
    auto& row = *fixture.list.getItem(1);

    // Clicks the button itself, not the row.
    click(row.deleteButton);

    EXPECT_EQ(fixture.delegate.calls, juce::StringArray({"delete 7 1"}));
    EXPECT_FALSE(row.isSelected());
}

TEST(PMScrollableListTest, KeepsOrResetsTheScrollPositionAsAsked)
{
    ListFixture fixture(20);

    // 20 rows of 24 make 480, taller than the visible 174, so the scrollbar shows.
    EXPECT_EQ(fixture.list.getHeight(), 480);
    EXPECT_TRUE(fixture.scroller.getVerticalScrollBar().isVisible());

    fixture.scroller.setViewPosition(0, 100);
    // true keeps the current position when the rows do not limit it.
    fixture.scroller.updateListBounds(true);
    EXPECT_EQ(fixture.scroller.getViewPositionY(), 100);

    // With fewer rows the position is limited to what is left to scroll.
    fixture.list.clear();
    for (int i = 0; i < 10; ++i)
        fixture.list.addItem("Row", i, false, false);
    fixture.scroller.updateListBounds(true);
    // 10 rows are 240 high, so at most 240 - 179 = 61 pixels are left to scroll, and 100 is cut to
    // 61.
    EXPECT_EQ(fixture.scroller.getViewPositionY(), 240 - 179);

    // false returns to the top whatever the position was.
    fixture.scroller.updateListBounds(false);
    EXPECT_EQ(fixture.scroller.getViewPositionY(), 0);

    fixture.scroller.setViewPosition(0, 40);
    fixture.scroller.setBounds(0, 0, 143, 150);
    EXPECT_EQ(fixture.scroller.getViewPositionY(), 0) << "a resize scrolls back to the top";
}

TEST(ScrollerLookAndFeelTest, DrawsATrackAndAThumbTwoPixelsShort)
{
    ScrollerLookAndFeel lookAndFeel;
    juce::ScrollBar bar(true);
    juce::Image image(juce::Image::ARGB, 4, 100, true);
    {
        juce::Graphics g(image);
        // A vertical bar 4 x 100 with its thumb at 40 and 20 long. Row 20 lies on the track and
        // row 45 inside the thumb.
        lookAndFeel.drawScrollbar(g, bar, 7, 9, 4, 100, true, 40, 20, true, true);
    }

    EXPECT_EQ(image.getPixelAt(2, 20), juce::Colour(0xff4e4e4e));
    EXPECT_EQ(image.getPixelAt(2, 45), juce::Colour(0xffcccccc));
    EXPECT_EQ(image.getPixelAt(2, 59), juce::Colour(0xff4e4e4e)) << "the thumb ends 2 pixels early";
    EXPECT_TRUE(image.getPixelAt(2, 99).isTransparent()) << "the track ends 2 pixels early";
}

namespace
{
struct RecordingPanelDelegate : PMPanel::Delegate
{
    void saveAsClicked() override { calls.add("save as"); }
    void saveClicked() override { calls.add("save"); }
    void loadClicked() override { calls.add("load"); }
    void exportClicked() override { calls.add("export"); }
    juce::StringArray calls;
};
} // namespace

TEST(PMPanelTest, LaysOutTwoPairsOfButtonsAndReportsEach)
{
    RecordingPanelDelegate delegate;
    PMPanel panel(&delegate);
    // 325 wide: save 0-53 and save as 61-133 with an 8-pixel gap, then a 56-pixel gap, then load
    // 189-249 and export 257-325, again 8 apart. Bounds are relative to the panel, so its offset
    // (23, 20) does not show.
    panel.setBounds(23, 20, 325, 24);

    EXPECT_EQ(panel.saveButton.getBounds(), juce::Rectangle<int>(0, 0, 53, 24));
    EXPECT_EQ(panel.saveAsButton.getBounds(), juce::Rectangle<int>(61, 0, 72, 24));
    EXPECT_EQ(panel.loadButton.getBounds(), juce::Rectangle<int>(189, 0, 60, 24));
    EXPECT_EQ(panel.exportButton.getBounds(), juce::Rectangle<int>(257, 0, 68, 24));

    // Clicks in layout order; the delegate records the name of each call.
    for (auto* button : {&panel.saveButton, &panel.saveAsButton, &panel.loadButton, &panel.exportButton})
        click(*button);

    EXPECT_EQ(delegate.calls, juce::StringArray({"save", "save as", "load", "export"}));
}

namespace
{
struct RecordingSaveAsDelegate : PMSaveAs::Delegate
{
    // Only category 4, the user category, holds existing names. contains matches case-sensitively,
    // so "warm room" counts as new.
    bool presetExists(int categoryIndex, const juce::String& name) override
    {
        return categoryIndex == 4 && existing.contains(name);
    }

    void close() override { calls.add("close"); }

    bool saveAs(int categoryIndex, const juce::String& name, juce::MemoryBlock* data) override
    {
        calls.add("save " + juce::String(categoryIndex) + " [" + name + "]");
        // Copies the state so the test can compare it after the overlay has freed its own.
        savedData = data != nullptr ? *data : juce::MemoryBlock();
        return writes;
    }

    bool writes = true;

    // "CON" stands for a preset put into the folder from outside under a name no save accepts.
    juce::StringArray existing{"Warm Room", "CON"};
    juce::StringArray calls;
    juce::MemoryBlock savedData;
};

struct SaveAsFixture
{
    SaveAsFixture() { overlay.setBounds(13, 13, 344, 244); }

    void open(const juce::String& name)
    {
        // Every opening hands over a fresh state of 0.25 for category 4.
        overlay.open(std::make_unique<juce::MemoryBlock>(testPayload(0.25f)), 4, name);
    }

    // Types into the field; JUCE tells the listener asynchronously, as it does for the keyboard.
    void type(const juce::String& text)
    {
        overlay.textInput.setText(text, true);
        runPendingMessages();
    }

    void pressKey(int keyCode)
    {
        overlay.textInput.keyPressed(juce::KeyPress(keyCode));
        runPendingMessages();
    }

    RecordingSaveAsDelegate delegate;
    PMSaveAs overlay{&delegate};
};
} // namespace

TEST(PMSaveAsTest, OffersSaveOverwriteOrNothingForTheName)
{
    struct Case
    {
        const char* name;
        bool saveVisible;
        bool saveEnabled;
        bool overwriteVisible;
    };

    // One-character names and empty names leave save greyed. An exact existing name swaps save for
    // overwrite, while another case does not. A slash, ".." and "CON" are refused; "CON" exists
    // yet gets no overwrite either.
    for (const auto& c : {Case{"", true, false, false}, Case{"A", true, false, false},
                          Case{"AB", true, true, false}, Case{"Warm Room", false, false, true},
                          Case{"warm room", true, true, false}, Case{"\xc3\xa9\xc3\xa0", true, true, false},
                          Case{"Intro...", true, true, false}, Case{"Vox/Dry", true, false, false},
                          Case{"..", true, false, false}, Case{"CON", true, false, false}})
    {
        SCOPED_TRACE(c.name);
        SaveAsFixture fixture;
        // fromUTF8 turns the literal's bytes into characters before the overlay sees them.
        fixture.open(juce::String::fromUTF8(c.name));

        EXPECT_EQ(fixture.overlay.saveButton.isVisible(), c.saveVisible);
        EXPECT_EQ(fixture.overlay.saveButton.isButtonEnabled(), c.saveEnabled);
        EXPECT_EQ(fixture.overlay.overwriteButton.isVisible(), c.overwriteVisible);
    }
}

TEST(PMSaveAsTest, FollowsTheTextAsItIsEdited)
{
    SaveAsFixture fixture;
    fixture.open("Warm Room");
    ASSERT_TRUE(fixture.overlay.overwriteButton.isVisible());

    // One edit re-decides both buttons.
    fixture.type("Warm Room 2");
    EXPECT_TRUE(fixture.overlay.saveButton.isVisible());
    EXPECT_TRUE(fixture.overlay.saveButton.isButtonEnabled());
    EXPECT_FALSE(fixture.overlay.overwriteButton.isVisible());
}

TEST(PMSaveAsTest, SaveAndOverwritePassTheTextAsTypedAndFreeTheState)
{
    // Leading and trailing spaces go through untrimmed. "Warm Room" saves through overwrite, yet
    // the call has the same form.
    for (const auto* name : {"  Spaced Name ", "Warm Room"})
    {
        SCOPED_TRACE(name);
        SaveAsFixture fixture;
        fixture.open(name);
        // Whichever of the two buttons the name shows.
        auto& button = fixture.overlay.saveButton.isVisible() ? fixture.overlay.saveButton
                                                              : fixture.overlay.overwriteButton;
        click(button);

        EXPECT_EQ(fixture.delegate.calls, juce::StringArray({"save 4 [" + juce::String(name) + "]"}));
        EXPECT_EQ(fixture.delegate.savedData, testPayload(0.25f));
        // After a successful write the overlay keeps no state.
        EXPECT_FALSE(fixture.overlay.holdsPresetData());
    }
}

TEST(PMSaveAsTest, AFailedSaveKeepsTheBoxTheNameAndTheStateAndSaysSo)
{
    SaveAsFixture fixture;
    fixture.open("Fresh");
    // No failure is shown right after opening.
    EXPECT_FALSE(fixture.overlay.showsWriteFailure());
    fixture.delegate.writes = false;

    click(fixture.overlay.saveButton);

    EXPECT_TRUE(fixture.overlay.showsWriteFailure());
    EXPECT_TRUE(fixture.overlay.holdsPresetData());
    EXPECT_EQ(fixture.overlay.textInput.getText(), "Fresh");

    // Another try passes the same state, and once it is written the box lets it go.
    fixture.delegate.writes = true;
    click(fixture.overlay.saveButton);
    EXPECT_EQ(fixture.delegate.calls, juce::StringArray({"save 4 [Fresh]", "save 4 [Fresh]"}));
    EXPECT_EQ(fixture.delegate.savedData, testPayload(0.25f));
    EXPECT_FALSE(fixture.overlay.holdsPresetData());

    // The message goes with an edit of the name and with the next opening.
    for (const bool edit : {true, false})
    {
        fixture.open("Fresh");
        // Sets the message directly, without a failed save.
        fixture.overlay.showWriteFailure();
        // Either an edit of the name or a fresh opening must clear it.
        edit ? fixture.type("Fresher") : fixture.open("Fresh");
        EXPECT_FALSE(fixture.overlay.showsWriteFailure()) << edit;
    }
}

TEST(PMSaveAsTest, AClickAsksAgainAndOffersTheButtonThatSaysWhatTheSaveWouldDo)
{
    SaveAsFixture fixture;
    fixture.open("Attic");
    ASSERT_TRUE(fixture.overlay.saveButton.isVisible());

    // Another instance saves a preset of that name while the box is open.
    fixture.delegate.existing.add("Attic");
    // Existence is asked again at the click. Here the click only swaps the buttons without saving
    // and keeps the state.
    click(fixture.overlay.saveButton);

    EXPECT_TRUE(fixture.delegate.calls.isEmpty());
    EXPECT_TRUE(fixture.overlay.overwriteButton.isVisible());
    EXPECT_FALSE(fixture.overlay.saveButton.isVisible());
    EXPECT_TRUE(fixture.overlay.holdsPresetData());

    click(fixture.overlay.overwriteButton);
    EXPECT_EQ(fixture.delegate.calls, juce::StringArray({"save 4 [Attic]"}));
}

TEST(PMSaveAsTest, AGreyedSaveDoesNothingAndCancelFreesTheState)
{
    SaveAsFixture fixture;
    fixture.open("A");

    // "A" is too short, so the greyed save calls nothing and keeps the state.
    click(fixture.overlay.saveButton);
    EXPECT_TRUE(fixture.delegate.calls.isEmpty());
    EXPECT_TRUE(fixture.overlay.holdsPresetData());

    click(fixture.overlay.cancelButton);
    EXPECT_EQ(fixture.delegate.calls, juce::StringArray({"close"}));
    EXPECT_FALSE(fixture.overlay.holdsPresetData());
}

TEST(PMSaveAsTest, ReturnSavesOnlyANewNameAndEscapeCancels)
{
    struct Case
    {
        const char* name;
        int key;
        const char* call;
    };

    // Return saves only a new, acceptable name; an existing or too-short name does nothing. Escape
    // closes in either case.
    for (const auto& c :
         {Case{"Fresh", juce::KeyPress::returnKey, "save 4 [Fresh]"},
          Case{"Warm Room", juce::KeyPress::returnKey, nullptr},
          Case{"F", juce::KeyPress::returnKey, nullptr}, Case{"Fresh", juce::KeyPress::escapeKey, "close"},
          Case{"Warm Room", juce::KeyPress::escapeKey, "close"}})
    {
        SCOPED_TRACE(juce::String(c.name) + " " + juce::String(c.key));
        SaveAsFixture fixture;
        fixture.open(c.name);
        fixture.pressKey(c.key);

        EXPECT_EQ(fixture.delegate.calls,
                  c.call != nullptr ? juce::StringArray({c.call}) : juce::StringArray());
        // The state stays exactly when nothing was called, since both a save and a close free it.
        EXPECT_EQ(fixture.overlay.holdsPresetData(), c.call == nullptr);
    }
}

TEST(PMSaveAsTest, CentresTheFieldWithTheButtonsBelowIt)
{
    SaveAsFixture fixture;
    fixture.open("Name");

    // In the 344-wide overlay the 200-wide field starts at (344 - 200) / 2 = 72. Save and
    // overwrite share one spot ending at the field's right edge, 216 + 56 = 272, 5 pixels below
    // the field. Cancel sits 8 pixels to their left.
    EXPECT_EQ(fixture.overlay.textInput.getBounds(), juce::Rectangle<int>(72, 112, 200, 24));
    EXPECT_EQ(fixture.overlay.saveButton.getBounds(), juce::Rectangle<int>(216, 141, 56, 24));
    EXPECT_EQ(fixture.overlay.overwriteButton.getBounds(), juce::Rectangle<int>(216, 141, 56, 24));
    EXPECT_EQ(fixture.overlay.cancelButton.getBounds(), juce::Rectangle<int>(160, 141, 48, 24));
}

namespace
{
struct RecordingDialogueDelegate : PMModalDialogue::Delegate
{
    // Records the choice with the category and preset that open was given.
    void confirmed(int choice, int categoryIndex, int presetIndex) override
    {
        calls.add(juce::String(choice) + " " + juce::String(categoryIndex) + " " + juce::String(presetIndex));
    }

    juce::StringArray calls;
};
} // namespace

TEST(PMModalDialogueTest, ShowsItselfOnTopOfItsHostAndEitherButtonRemovesIt)
{
    for (const bool confirm : {true, false})
    {
        juce::Component host;
        juce::Component other;
        host.addAndMakeVisible(other);
        RecordingDialogueDelegate delegate;
        PMModalDialogue dialogue(host, &delegate);
        dialogue.setBounds(13, 13, 344, 244);

        dialogue.open("Delete preset?", "Vocal Plate", 4, 1);
        // The last child of the host is drawn in front, above `other`.
        EXPECT_EQ(host.getChildComponent(host.getNumChildComponents() - 1), &dialogue);
        EXPECT_TRUE(dialogue.isVisible());
        EXPECT_EQ(dialogue.titleLabel.getText(), "Delete preset?");
        EXPECT_EQ(dialogue.messageLabel.getText(), "Vocal Plate");

        click(confirm ? dialogue.deleteButton : dialogue.cancelButton);

        // Delete reports choice 1 with category 4 and preset 1, while cancel reports nothing. Both
        // remove the dialogue from its host.
        EXPECT_EQ(delegate.calls, confirm ? juce::StringArray({"1 4 1"}) : juce::StringArray());
        EXPECT_EQ(dialogue.getParentComponent(), nullptr);
    }
}

TEST(PMModalDialogueTest, CentresA250By120Box)
{
    juce::Component host;
    RecordingDialogueDelegate delegate;
    PMModalDialogue dialogue(host, &delegate);
    dialogue.setBounds(13, 13, 344, 244);

    // A 250 x 120 box centred in 344 x 244 starts at (47, 62). Delete ends 10 pixels inside its
    // right edge at 287, and cancel ends 10 pixels before delete. The buttons end 10 above the
    // box's bottom at 182. Both labels are inset 5 from the left and 240 wide.
    EXPECT_EQ(dialogue.deleteButton.getBounds(), juce::Rectangle<int>(239, 148, 48, 24));
    EXPECT_EQ(dialogue.cancelButton.getBounds(), juce::Rectangle<int>(181, 148, 48, 24));
    EXPECT_EQ(dialogue.titleLabel.getBounds(), juce::Rectangle<int>(52, 72, 240, 20));
    EXPECT_EQ(dialogue.messageLabel.getBounds(), juce::Rectangle<int>(52, 107, 240, 15));
    EXPECT_EQ(dialogue.titleLabel.getFont().getHeight(), 22.0f);
    EXPECT_EQ(dialogue.messageLabel.getFont().getHeight(), 16.0f);
}
