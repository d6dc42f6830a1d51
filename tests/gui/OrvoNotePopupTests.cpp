#include "gui/GuiTestSupport.h"

#include "AssetArchiveWriter.h"
#include "TemporaryAppData.h"
#include "gui/OrvoNotePopup.h"
#include "gui/OrvoPalette.h"
#include "presets/AssetArchive.h"

namespace
{
// Each note's symbols in their own colours, so that a probe tells which one is drawn.
juce::Colour blackSymbolColour(int note)
{
    return juce::Colour::fromRGB(juce::uint8(20 + 30 * note), 0, 0);
}

juce::Colour whiteSymbolColour(int note)
{
    return juce::Colour::fromRGB(255, 255, juce::uint8(20 + 30 * note));
}

const juce::Colour captionColour(0xff4a4a4a);

std::vector<AssetArchiveEntry> noteEntries(const std::vector<int>& missingNotes = {})
{
    std::vector<AssetArchiveEntry> entries;

    for (int note = 0; note < OrvoNotePopup::noteCount; ++note)
    {
        if (std::find(missingNotes.begin(), missingNotes.end(), note) != missingNotes.end())
            continue;

        // 40 x 40 pixels: 20 x 20 on screen inside the 24-pixel button.
        entries.push_back({OrvoNotePopup::noteAssetName(note, false).toStdString(),
                           pngBytes(solidImage(40, 40, blackSymbolColour(note)))});
        entries.push_back({OrvoNotePopup::noteAssetName(note, true).toStdString(),
                           pngBytes(solidImage(40, 40, whiteSymbolColour(note)))});
    }

    juce::MemoryBlock font;
    juce::File(ORVO_TEST_CAPTION_FONT).loadFileAsData(font);
    const auto* bytes = static_cast<const unsigned char*>(font.getData());
    entries.push_back({"RobotoCondensed-Regular.ttf", {bytes, bytes + font.getSize()}});
    return entries;
}

juce::File writeArchive(const std::string& folder, const std::vector<AssetArchiveEntry>& entries)
{
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_TRUE(buildAssetArchive(entries, bytes, error)) << error;
    auto file = juce::File(folder).getChildFile("Assets.bha");
    file.replaceWithData(bytes.data(), bytes.size());
    return file;
}

// The picker laid out in an editor-sized parent as the editor does it.
struct PickerScene
{
    explicit PickerScene(const std::vector<AssetArchiveEntry>& entries = noteEntries(),
                         float currentNote = 0.4f)
        : archive(writeArchive(folder.path(), entries))
    {
        editor.setSize(895, 335);
        editor.setVisible(true);
        delegate.normalised[8] = currentNote;
        picker.setup(editor, &delegate, archive);
        editor.addAndMakeVisible(picker.opener);
        picker.opener.setBounds(490, 228, 24, 24);
        picker.buttons.setBounds(picker.buttons.getPreferredBounds());
        picker.setBounds(picker.getPreferredBounds().withPosition(518, 224));
    }

    void clickOpener() { MouseGesture(picker.opener, {12, 12}).press().release(); }

    void pick(int note) { MouseGesture(picker.buttons.getButton(note), {12, 12}).press().release(); }

    juce::Image openerImage() { return renderComponent(picker.opener); }

    TemporaryAppData folder;
    AssetArchive archive;
    RecordingDelegate delegate;
    juce::Component editor;
    OrvoNotePopup picker;
};
} // namespace

TEST(OrvoNotePopup, NamesAndCaptionsOfTheSixNotes)
{
    const char* const black[] = {"notepicker/note_4_black.png",  "notepicker/note_8d_black.png",
                                 "notepicker/note_8_black.png",  "notepicker/note_16d_black.png",
                                 "notepicker/note_16_black.png", "notepicker/note_32_black.png"};
    const char* const captions[] = {"1/4", "1/8.", "1/8", "1/16.", "1/16", "1/32"};

    for (int note = 0; note < 6; ++note)
    {
        EXPECT_EQ(OrvoNotePopup::noteAssetName(note, false), black[note]);
        EXPECT_EQ(OrvoNotePopup::noteAssetName(note, true),
                  juce::String(black[note]).replace("black", "white"));
        EXPECT_EQ(OrvoNotePopup::noteCaption(note), captions[note]);
    }
}

TEST(OrvoNotePopup, SetupLoadsTheNotesAndMarksTheCurrentOne)
{
    PickerScene scene;
    auto& picker = scene.picker;

    for (int note = 0; note < 6; ++note)
    {
        EXPECT_TRUE(colourIs(picker.noteImages[size_t(note)], 0, 0, blackSymbolColour(note), 0));
        EXPECT_TRUE(colourIs(picker.noteImages[size_t(6 + note)], 0, 0, whiteSymbolColour(note), 0));
        EXPECT_EQ(picker.captions[size_t(note)], OrvoNotePopup::noteCaption(note));
        EXPECT_EQ(picker.buttons.getButton(note).selected, note == 2);
        EXPECT_EQ(picker.buttons.getButton(note).getBounds(), juce::Rectangle<int>(4 + 28 * note, 4, 24, 24));
    }

    EXPECT_EQ(picker.buttons.getParameterIndex(), 8);
    EXPECT_EQ(picker.buttons.getDelegate(), &scene.delegate);
    EXPECT_EQ(picker.buttons.getCount(), 6);
    EXPECT_EQ(picker.buttons.getPreferredBounds(), juce::Rectangle<int>(0, 0, 172, 32));
    EXPECT_EQ(picker.getPreferredBounds(), juce::Rectangle<int>(0, 0, 172, 46));
    EXPECT_EQ(picker.buttons.getParentComponent(), &picker);
    EXPECT_FALSE(picker.isOpen());
    EXPECT_TRUE(colourIs(scene.openerImage(), 12, 12, blackSymbolColour(2), 0)) << "the opener shows 1/8";
    EXPECT_TRUE(scene.delegate.calls.empty());
}

TEST(OrvoNotePopup, OpenerOpensThePopupOverATransparentPlate)
{
    PickerScene scene;

    scene.clickOpener();

    const auto& children = scene.editor.getChildren();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[0], &scene.picker.opener);
    EXPECT_EQ(children[1], &scene.picker.plate);
    EXPECT_EQ(children[2], &scene.picker);
    EXPECT_EQ(scene.picker.plate.getBounds(), scene.editor.getLocalBounds());
    EXPECT_EQ(countColour(renderComponent(scene.picker.plate), juce::Colours::transparentBlack, 0),
              scene.editor.getWidth() * scene.editor.getHeight())
        << "the plate does not darken the editor";
    EXPECT_EQ(scene.editor.getComponentAt(502, 240), &scene.picker.plate) << "the plate covers the opener";
}

TEST(OrvoNotePopup, BackgroundIsAGreenPlateWithACaptionUnderEachButton)
{
    PickerScene scene;
    scene.clickOpener();
    const auto& rendered = scene.picker.background.getRenderedImage();

    ASSERT_EQ(rendered.getBounds(), juce::Rectangle<int>(0, 0, 344, 92));
    EXPECT_TRUE(colourIs(rendered, 6, 88, juce::Colour(OrvoPalette::second)));
    EXPECT_LT(rendered.getPixelAt(0, 0).getAlpha(), 0xff) << "rounded corners";

    // Captions in background pixels: below each button (x 8 + 56 i, 48 wide, bottom at 56), their
    // box starting 4 pixels lower.
    for (int note = 0; note < 6; ++note)
    {
        juce::Rectangle<int> band(8 + 56 * note, 56, 48, 36);
        const auto ink = boundsOfColour(rendered.getClippedImage(band), captionColour, 40);
        ASSERT_FALSE(ink.isEmpty()) << "caption " << note;
        EXPECT_GE(ink.getY(), 4) << "caption " << note;
        EXPECT_NEAR(ink.toFloat().getCentreX(), 24.0f, 2.0f) << "caption " << note;
    }

    EXPECT_EQ(countColour(rendered.getClippedImage({0, 0, 344, 56}), captionColour, 40), 0);
}

TEST(OrvoNotePopup, PickReportsOneGestureAndPutsTheSymbolOnTheOpener)
{
    PickerScene scene;
    scene.clickOpener();

    scene.pick(3);

    EXPECT_EQ(scene.delegate.calls, std::vector<DelegateCall>({began(8), changed(8, 0.6f), ended(8)}));
    EXPECT_EQ(scene.delegate.senders, std::vector<BHParameterComponent*>(3, &scene.picker.buttons));
    EXPECT_TRUE(colourIs(scene.openerImage(), 12, 12, blackSymbolColour(3), 0))
        << "the black dotted sixteenth";
    EXPECT_TRUE(scene.picker.isOpen()) << "the popup stays open";
    EXPECT_TRUE(scene.picker.buttons.getButton(3).selected);
    EXPECT_FALSE(scene.picker.buttons.getButton(2).selected);
    EXPECT_FLOAT_EQ(scene.picker.buttons.getValue(), 0.6f);

    scene.pick(3);
    EXPECT_EQ(scene.delegate.calls.size(), 3u) << "the selected note takes no clicks";
}

TEST(OrvoNotePopup, APressOnThePlateClosesItAndReachesNothingElse)
{
    PickerScene scene;
    scene.clickOpener();
    scene.pick(5);

    MouseGesture(scene.picker.plate, {502, 240}).press().release();

    EXPECT_FALSE(scene.picker.isOpen());
    EXPECT_EQ(scene.editor.getChildren().size(), 1);
    EXPECT_EQ(scene.delegate.calls.size(), 3u);
    EXPECT_TRUE(colourIs(scene.openerImage(), 12, 12, blackSymbolColour(5), 0));

    scene.clickOpener();
    EXPECT_TRUE(scene.picker.isOpen()) << "opens again";
}

TEST(OrvoNotePopup, DisabledOpenerDoesNothing)
{
    PickerScene scene;
    scene.picker.opener.setEnabled(false);

    scene.clickOpener();

    EXPECT_FALSE(scene.picker.isOpen());
    EXPECT_FALSE(scene.picker.opener.pressed);
}

TEST(OrvoNotePopup, OpenerDisabledWhileHeldIsNotLeftPressedAndDoesNotOpen)
{
    PickerScene scene;
    MouseGesture hold(scene.picker.opener, {12, 12});
    hold.press();
    ASSERT_TRUE(scene.picker.opener.pressed);

    // Sync switched off by the host while the user holds the opener.
    scene.picker.opener.setEnabled(false);
    hold.release();

    EXPECT_FALSE(scene.picker.opener.pressed);
    EXPECT_FALSE(scene.picker.isOpen());
}

TEST(OrvoNotePopup, NoteButtonsShowSelectionAndPressInTheirColours)
{
    PickerScene scene;
    scene.clickOpener();
    scene.pick(3);
    scene.picker.buttons.getButton(1).mouseDown(
        mouseEventAt(scene.picker.buttons.getButton(1), {12, 12}, {12, 12}));

    const auto selected = renderComponent(scene.picker.buttons.getButton(3));
    const auto pressed = renderComponent(scene.picker.buttons.getButton(1));
    const auto normal = renderComponent(scene.picker.buttons.getButton(0));

    // The square's rim (the 20-pixel symbol leaves two pixels of it) and the symbol.
    EXPECT_TRUE(colourIs(selected, 12, 1, juce::Colour(0xff4a4a4a)));
    EXPECT_TRUE(colourIs(selected, 12, 12, whiteSymbolColour(3), 0));
    EXPECT_TRUE(colourIs(pressed, 12, 1, juce::Colour(0xcc8fbab0)));
    // A pressed button draws its symbol at the pressed colour's opacity too.
    const auto pressedSymbol =
        juce::Colour(0xcc8fbab0).overlaidWith(whiteSymbolColour(1).withAlpha(juce::uint8(0xcc)));
    EXPECT_TRUE(colourIs(pressed, 12, 12, pressedSymbol, 3));
    EXPECT_TRUE(colourIs(normal, 12, 1, juce::Colour(0xff8fbab0)));
    EXPECT_TRUE(colourIs(normal, 12, 12, blackSymbolColour(0), 0));
}

TEST(OrvoNotePopup, MissingNoteImagesLeavePlainSquaresWithTheirCaptions)
{
    PickerScene scene(noteEntries({2, 4}));
    scene.clickOpener();

    EXPECT_FALSE(scene.picker.noteImages[2].isValid());
    EXPECT_FALSE(scene.picker.noteImages[10].isValid());

    const auto plain = renderComponent(scene.picker.buttons.getButton(4));
    EXPECT_TRUE(colourIs(plain, 12, 12, juce::Colour(0xff8fbab0)));
    EXPECT_TRUE(colourIs(renderComponent(scene.picker.opener), 12, 12, juce::Colour(0xff8fbab0)))
        << "the opener of the current note without symbol";

    const auto& rendered = scene.picker.background.getRenderedImage();
    EXPECT_FALSE(
        boundsOfColour(rendered.getClippedImage({8 + 56 * 4, 56, 48, 36}), captionColour, 40).isEmpty());
}

TEST(OrvoNotePopup, EmptyArchiveStillGivesAWorkingPicker)
{
    PickerScene scene(std::vector<AssetArchiveEntry>{}, 1.0f);
    scene.clickOpener();

    for (const auto& image : scene.picker.noteImages)
        EXPECT_FALSE(image.isValid());

    EXPECT_TRUE(scene.picker.buttons.getButton(5).selected);
    EXPECT_EQ(scene.picker.buttons.getButton(3).getCaption(), "1/16.") << "captions in the default font";

    scene.pick(0);
    EXPECT_EQ(scene.delegate.calls, std::vector<DelegateCall>({began(8), changed(8, 0.0f), ended(8)}));
}

TEST(OrvoNotePopup, ThePollReachesTheRowOnlyWhileOpen)
{
    PickerScene scene;
    scene.delegate.normalisedQueries.clear();
    scene.delegate.normalised[8] = 1.0f;

    syncParameterComponents(scene.editor);
    EXPECT_TRUE(scene.delegate.normalisedQueries.empty());
    EXPECT_TRUE(scene.picker.buttons.getButton(2).selected);

    scene.clickOpener();
    syncParameterComponents(scene.editor);
    EXPECT_EQ(scene.delegate.normalisedQueries, std::vector<int>({8}));
    EXPECT_TRUE(scene.picker.buttons.getButton(5).selected);
    EXPECT_TRUE(colourIs(scene.openerImage(), 12, 12, blackSymbolColour(2), 0))
        << "a host change leaves the opener's symbol";
}

TEST(OrvoNotePopup, RowReportsHover)
{
    PickerScene scene;
    auto& row = scene.picker.buttons;

    row.mouseEnter(mouseEventAt(row, {1, 1}, {1, 1}));
    row.mouseExit(mouseEventAt(row, {1, 1}, {1, 1}));

    EXPECT_EQ(scene.delegate.calls, std::vector<DelegateCall>({hoverEntered(8), hoverExited(8)}));
}
