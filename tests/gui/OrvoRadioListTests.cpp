/*
 * Tests for the radio list that shows room keys as rows, with a tick image drawn beside the
 * selected row. RoomList builds the list as the editor does: bound to parameter 3, reporting to a
 * recording delegate, and placed inside an editor component so that syncParameterComponents can
 * reach it. Tests either click rows with mouse gestures or set the delegate's normalised value and
 * sync. They then read the selection from each row's flag, the tick position from a rendered
 * image, and the reported gestures from the delegate's call list.
 */
#include "gui/GuiTestSupport.h"

#include "engine/ImpulseResponseLibrary.h"
#include "gui/OrvoPalette.h"
#include "gui/OrvoRadioList.h"

namespace
{
const juce::Colour tickColour(0xff30c030);

// The editor's room list: 166 x 240, ten rows of 24 pixels right of the 24-pixel tick column.
struct RoomList
{
    // Both defaults match the editor: the library's room keys and the full 240-pixel height. Tests
    // pass fewer keys, more keys or an uneven height to probe the edges.
    explicit RoomList(const juce::StringArray& keys = getRoomKeys(), int height = 240)
    {
        list.setParameterIndex(3);
        list.setDelegate(&delegate);
        list.font = captionFontForTests().withHeight(22);
        list.tickImage = solidImage(16, 16, tickColour);
        list.setup(keys);
        list.setBounds(0, 0, 166, height);
        editor.addAndMakeVisible(list);
    }

    void clickRow(int row)
    {
        auto& button = list.getRow(row);
        // (20, 12) lies inside every 142 x 24 row, so both the press and the release land on the
        // button.
        MouseGesture(button, {20, 12}).press().release();
    }

    // The row the tick is drawn beside, from the rendered list.
    int tickRow()
    {
        const auto tick = boundsOfColour(renderComponent(list), tickColour, 2);
        // Rows are 24 pixels tall from y = 0, so the row index comes from the tick's centre. After
        // clicking row 6 the tick spans 152 to 160 with centre 156, and 156 / 24 = 6. When no tick
        // pixels are found the result is -1.
        return tick.isEmpty() ? -1 : tick.getCentreY() / 24;
    }

    std::vector<int> selectedRows()
    {
        std::vector<int> selected;
        for (int i = 0; i < list.getRowCount(); ++i)
            if (list.getRow(i).selected)
                selected.push_back(i);
        return selected;
    }

    RecordingDelegate delegate;
    juce::Component editor;
    OrvoRadioList list;
};
} // namespace

TEST(OrvoRadioList, ShowsTheTenRoomsInLibraryOrder)
{
    RoomList room;

    const juce::StringArray expected{" HALLWAY",  " BEDROOM A", " BEDROOM B", " OFFICE",   " STUDIO A",
                                     " STUDIO B", " KITCHEN",   " STAIRCASE", " CORRIDOR", " WORKSHOP"};

    ASSERT_EQ(room.list.getRowCount(), 10);

    for (int i = 0; i < 10; ++i)
    {
        auto& row = room.list.getRow(i);
        EXPECT_EQ(row.text, expected[i]);
        EXPECT_EQ(row.index, i);
        EXPECT_TRUE(row.isVisible());
        EXPECT_EQ(row.getParentComponent(), &room.list);
        // Rows start after the 24-pixel tick column and fill the remaining 166 - 24 = 142 pixels
        // of width.
        EXPECT_EQ(row.getBounds(), juce::Rectangle<int>(24, 24 * i, 142, 24));
    }
}

TEST(OrvoRadioList, RowTextsOfUnusualKeys)
{
    // These cases agree with the text being the key after its first three characters, with
    // underscores as spaces and upper-cased: '_01_Bedroom_A' leaves '_Bedroom_A', which becomes '
    // BEDROOM A'. A key of three characters or fewer gives empty text.
    EXPECT_EQ(OrvoRadioList::rowTextForKey("_01_Bedroom_A"), " BEDROOM A");
    EXPECT_EQ(OrvoRadioList::rowTextForKey("_00"), "");
    EXPECT_EQ(OrvoRadioList::rowTextForKey("ab"), "");
    // The escaped bytes count as one character, so dropping three characters leaves 'Salle_B'.
    // Counting bytes instead would keep the second underscore as a leading space.
    EXPECT_EQ(OrvoRadioList::rowTextForKey(juce::String::fromUTF8("_\xc3\xa9_Salle_B")), "SALLE B")
        << "characters, not bytes";
}

TEST(OrvoRadioList, SetupMarksTheFirstRowUntilThePollArrives)
{
    RoomList room;

    EXPECT_EQ(room.selectedRows(), std::vector<int>({0}));
    EXPECT_EQ(room.tickRow(), 0);
    // Setup reports nothing to the delegate; the first row is only a local mark until a host value
    // is synced.
    EXPECT_TRUE(room.delegate.calls.empty());
}

TEST(OrvoRadioList, ClickingARowReportsItsValueInOneGestureAndMovesTheTick)
{
    RoomList room;

    room.clickRow(4);

    // Ten rows map row i to i / 9, so row 4 reports 4/9. The senders check confirms that the list
    // itself sent all three calls.
    EXPECT_EQ(room.delegate.calls, std::vector<DelegateCall>({began(3), changed(3, 4.0f / 9), ended(3)}));
    EXPECT_EQ(room.delegate.senders, std::vector<BHParameterComponent*>(3, &room.list));
    EXPECT_EQ(room.selectedRows(), std::vector<int>({4}));
    EXPECT_EQ(room.tickRow(), 4);
    EXPECT_FLOAT_EQ(room.list.getValue(), 4.0f / 9);

    room.clickRow(4);
    // Clicking the row that is already selected opens no second gesture, so the count stays at
    // three.
    EXPECT_EQ(room.delegate.calls.size(), 3u) << "the selected row takes no clicks";

    room.clickRow(9);
    EXPECT_EQ(room.delegate.calls.back(), ended(3));
    // The second gesture's calls sit at indices 3 to 5, and row 9 maps to 9 / 9 = 1.0.
    EXPECT_EQ(room.delegate.calls[4], changed(3, 1.0f));
}

TEST(OrvoRadioList, PressReleasedOutsideTheRowSelectsNothing)
{
    RoomList room;
    auto& row = room.list.getRow(2);

    // y = 24 is one past the row's height and x = 142 one past its width, so each release falls
    // just outside and completes no click. The first release must also clear the pressed flag.
    MouseGesture(row, {20, 12}).press().releaseAt({20, 24});
    EXPECT_FALSE(row.pressed);
    MouseGesture(row, {20, 12}).press().releaseAt({142, 12});

    EXPECT_TRUE(room.delegate.calls.empty());
    EXPECT_EQ(room.selectedRows(), std::vector<int>({0}));
}

TEST(OrvoRadioList, HostValueSelectsTheNearestRowHalvesAwayFromZero)
{
    // The row is the host value times 9, rounded with halves away from zero. 0.5 gives 4.5 and row
    // 5; 0.49 gives 4.41 and row 4; 0.05 gives 0.45 and row 0; 0.06 gives 0.54 and row 1.
    const std::pair<float, int> cases[] = {{0.5f, 5}, {4.0f / 9, 4}, {0.49f, 4},
                                           {1.0f, 9}, {0.05f, 0},    {0.06f, 1}};

    for (const auto& [hostValue, row] : cases)
    {
        RoomList room;
        room.delegate.normalised[3] = hostValue;

        syncParameterComponents(room.editor);

        EXPECT_EQ(room.selectedRows(), std::vector<int>({row})) << hostValue;
        EXPECT_EQ(room.tickRow(), row) << hostValue;
        EXPECT_FLOAT_EQ(room.list.getValue(), float(row) / 9) << hostValue;
        // Taking the host's value is a sync rather than an edit, so no gesture is reported back.
        EXPECT_TRUE(room.delegate.calls.empty());
    }
}

TEST(OrvoRadioList, OnlyTheFirstTenKeysBecomeRows)
{
    auto keys = getRoomKeys();
    keys.add("_10_Attic");
    keys.add("_11_Cellar");

    RoomList room(keys);

    EXPECT_EQ(room.list.getRowCount(), 10);
    EXPECT_EQ(room.list.getChildren().size(), 10);
}

TEST(OrvoRadioList, HeightTheRowsDoNotDivideLeavesTheRemainderBelow)
{
    // 245 / 10 in integers still gives rows of 24, so the tenth row ends at 240 and 5 pixels stay
    // empty below it.
    RoomList room(getRoomKeys(), 245);

    EXPECT_EQ(room.list.getRow(9).getBounds(), juce::Rectangle<int>(24, 216, 142, 24));
}

TEST(OrvoRadioList, FewerThanTwoRoomsStayAtTheFirstRow)
{
    RoomList single(juce::StringArray{"_00_Hallway"});
    // With one row the host's 0.7 still leaves row 0 and a value of 0, and the lone row takes the
    // whole 240-pixel height.
    single.delegate.normalised[3] = 0.7f;
    syncParameterComponents(single.editor);

    EXPECT_EQ(single.list.getRowCount(), 1);
    EXPECT_EQ(single.selectedRows(), std::vector<int>({0}));
    EXPECT_EQ(single.list.getValue(), 0.0f);
    EXPECT_EQ(single.list.getRow(0).getBounds(), juce::Rectangle<int>(24, 0, 142, 240));

    RoomList none(juce::StringArray{});
    EXPECT_EQ(none.list.getRowCount(), 0);
    EXPECT_EQ(none.tickRow(), -1);
}

TEST(OrvoRadioList, RowColoursForSelectionPressAndHover)
{
    const juce::Colour accent(OrvoPalette::accent);
    const juce::Colour second(OrvoPalette::second);

    // Selection chooses the base colour, accent or second. A press then sets alpha 0x80 and wins
    // over hover, which sets 0xcc.
    const struct
    {
        bool selected, pressed, hover;
        juce::Colour expected;
    } cases[] = {
        {true, false, false, accent},
        {false, false, false, second},
        {true, true, true, accent.withAlpha(juce::uint8(0x80))},
        {false, true, false, second.withAlpha(juce::uint8(0x80))},
        {false, false, true, second.withAlpha(juce::uint8(0xcc))},
        {true, false, true, accent.withAlpha(juce::uint8(0xcc))},
    };

    juce::Font font;

    for (const auto& c : cases)
    {
        OrvoRadioList::RowButton row(font);
        row.selected = c.selected;
        row.pressed = c.pressed;
        row.hover = c.hover;
        EXPECT_EQ(row.getTextColour(), c.expected);
    }
}

TEST(OrvoRadioList, RowsDrawTheirTextInTheirColour)
{
    RoomList room;
    room.clickRow(1);

    const auto selected = renderComponent(room.list.getRow(1));
    const auto other = renderComponent(room.list.getRow(2));

    // A tolerance of 8 per channel lets antialiased glyph edges match. More than 20 pixels shows
    // that text was drawn, and none may appear in the other palette colour.
    EXPECT_GT(countColour(selected, juce::Colour(OrvoPalette::accent), 8), 20);
    EXPECT_EQ(countColour(selected, juce::Colour(OrvoPalette::second), 8), 0);
    EXPECT_GT(countColour(other, juce::Colour(OrvoPalette::second), 8), 20);
}

TEST(OrvoRadioList, HoverAndPressAreShownOnTheRow)
{
    RoomList room;
    auto& row = room.list.getRow(3);

    row.mouseEnter(mouseEventAt(row, {5, 5}, {5, 5}));
    EXPECT_TRUE(row.hover);
    row.mouseDown(mouseEventAt(row, {5, 5}, {5, 5}));
    EXPECT_TRUE(row.pressed);
    row.mouseExit(mouseEventAt(row, {5, 5}, {5, 5}));
    EXPECT_FALSE(row.hover);
}

TEST(OrvoRadioList, TickIsDrawnAtHalfSizeBesideTheSelectedRow)
{
    RoomList room;
    room.clickRow(6);

    // 16 pixels at half size make 8. Centred on x = 12 the tick starts at 8; centred 12 pixels
    // into row 6 it starts at 144 + 8 = 152.
    const auto tick = boundsOfColour(renderComponent(room.list), tickColour, 2);

    // 16 pixels at half size, centred on (12, 6.5 rows down).
    EXPECT_EQ(tick, juce::Rectangle<int>(8, 6 * 24 + 8, 8, 8));
}

TEST(OrvoRadioList, WithoutTickImageTheRowsStillShowTheSelection)
{
    RoomList room;
    // With an empty tick image no tick pixels are drawn, but the row's own selected flag still
    // carries the selection.
    room.list.tickImage = {};
    room.clickRow(2);

    EXPECT_EQ(room.tickRow(), -1);
    EXPECT_TRUE(room.list.getRow(2).selected);
}
