// The controller's loads, imports, exports and deletions, from the point where a file has been
// chosen, and its answers for positions outside the library.

#include "BrowserTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Makes a block of size bytes, each equal to value; the tests use it for content that is no
// preset, such as 93 bytes of 'x', the same length a captured preset has in the export test.
juce::MemoryBlock filledBlock(size_t size, char value)
{
    juce::MemoryBlock block(size);
    block.fillWith(static_cast<juce::uint8>(value));
    return block;
}

// A header that matches its length, in front of 2 MiB: no preset, however well formed.
juce::MemoryBlock hugeHeaderedFile()
{
    auto block = testPayload(0.8f);
    // 2 << 20 is 2,097,152 bytes, and the true argument zero-fills the added space, so the
    // payload's own bytes stay at the front.
    block.setSize(2 << 20, true);
    // The header is added after the resize, so it describes the enlarged block rather than the
    // original payload.
    PresetLibrary::addPresetHeader(block);
    return block;
}
} // namespace

class PresetManagerControllerTest : public PresetBrowserTest
{
protected:
    juce::File outsideFile(const juce::String& name) const
    {
        // Every outside file lives under an elsewhere folder in the temporary app-data directory,
        // away from the library's folders; an empty name gives the elsewhere folder itself, which
        // the folder import case uses.
        return juce::File(appData.path()).getChildFile("elsewhere").getChildFile(name);
    }

    juce::File writeOutsideFile(const juce::String& name, const juce::MemoryBlock& bytes) const
    {
        const auto file = outsideFile(name);
        // Creates the elsewhere folder first so the write has a directory to go into.
        file.getParentDirectory().createDirectory();
        file.replaceWithData(bytes.getData(), bytes.getSize());
        return file;
    }

    // Sets parameter 0 from a normalised value; tests park it at 0.9 so that whether a load or
    // import changed it shows in firstParameter().
    void setFirstParameter(float value) { processor->getParameters()[0]->setValue(value); }
};

TEST_F(PresetManagerControllerTest, LoadsPresetFilesWithAndWithoutHeader)
{
    // legacy is a headerless payload cut to 76 bytes, and shortHeadered is the same 76 bytes with
    // the header added, so both forms of an old file are covered.
    auto legacy = testPayload(0.15f);
    legacy.setSize(76);
    auto shortHeadered = legacy;
    PresetLibrary::addPresetHeader(shortHeadered);
    addUserPreset("Old.orvopreset", legacy);
    addUserPreset("Older.orvopreset", shortHeadered);
    openEditor();

    struct Case
    {
        int preset;
        float value;
    };

    // Rows 0 and 1 are the two files added above and share the payload's 0.15; row 2 is a user
    // preset the fixture provides, which sets 0.6.
    for (const auto& c : {Case{0, 0.15f}, Case{1, 0.15f}, Case{2, 0.6f}})
    {
        SCOPED_TRACE(c.preset);
        // Resetting to 0.9 each round means a load that skipped the parameter fails the
        // EXPECT_NEAR instead of passing on the previous round's value.
        setFirstParameter(0.9f);
        EXPECT_TRUE(controller().loadPreset(userCategory, c.preset));
        EXPECT_NEAR(firstParameter(), c.value, 1e-4);
        // Every successful load must also send a change message.
        EXPECT_TRUE(waitForChangeMessage());
    }

    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT") << "loading does not select";
}

TEST_F(PresetManagerControllerTest, PositionsOutsideTheLibraryAreAnsweredQuietly)
{
    openEditor();
    setFirstParameter(0.9f);
    // A snapshot of every file under app data, compared at the end to show that no request
    // created, changed or removed a file.
    const auto treeBefore = everythingInTree();

    // Each pair names no preset: categories below zero and past the last, rows past the end or
    // negative, the empty category, and row 2 of the two user presets.
    for (const auto& [category, preset] :
         {std::pair{-1, 0}, std::pair{99, 0}, std::pair{roomsCategory, 3}, std::pair{roomsCategory, -1},
          std::pair{emptyCategory, 0}, std::pair{userCategory, 2}})
    {
        SCOPED_TRACE(juce::String(category) + "/" + juce::String(preset));
        EXPECT_FALSE(controller().loadPreset(category, preset));
        // Deletes at the same positions must also do nothing, which the tree comparison below
        // checks.
        controller().deletePreset(category, preset);
    }

    // Index 5 is one past the five categories INIT, Rooms, Empty, Halls and User Presets.
    for (const int category : {-1, 5, 99})
        EXPECT_FALSE(view().presetExists(category, "Booth")) << category;

    // A factory preset is never deleted.
    controller().deletePreset(roomsCategory, 0);

    // A delete request for a row outside the shown list asks about an empty name, and its
    // confirmation deletes nothing.
    view().deleteClicked(PresetManagerView::presetListId, 7);
    // ASSERT because the label check and the click need the dialogue shown inside the view.
    ASSERT_EQ(view().deleteDialogue.getParentComponent(), &view());
    EXPECT_EQ(view().deleteDialogue.messageLabel.getText(), "");
    click(view().deleteDialogue.deleteButton);

    // The category list has no delete buttons; a request from it is ignored.
    view().deleteClicked(PresetManagerView::categoryListId, 0);
    EXPECT_EQ(view().deleteDialogue.getParentComponent(), nullptr);

    // Nothing above changed the files, the parameter, the current preset or the shown category.
    EXPECT_EQ(everythingInTree(), treeBefore);
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
    EXPECT_TRUE(processor->presetLibrary.getCurrentPreset().valid);
    EXPECT_EQ(view().getShownCategory(), initCategory);
}

TEST_F(PresetManagerControllerTest, AFileThatFailsTheRulesIsNotApplied)
{
    auto foreign = testPresetFile(0.3f);
    // Flipping one bit of byte 4 turns a good preset file into one the controller must refuse.
    static_cast<char*>(foreign.getData())[4] ^= 1;
    // The good bytes go in first so the library lists Foreign when the editor opens; overwriting
    // the file afterwards means loadPreset must read and check the file again rather than rely on
    // the scan.
    addUserPreset("Foreign.orvopreset", testPresetFile(0.3f));
    openEditor();
    userPresetFile("Foreign").replaceWithData(foreign.getData(), foreign.getSize());
    setFirstParameter(0.9f);

    EXPECT_FALSE(controller().loadPreset(userCategory, 0));
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
}

TEST_F(PresetManagerControllerTest, ImportAppliesAFileFromElsewhereWithoutCopyingIt)
{
    openEditor();
    // Opening the browser first lets the test show that an import closes it.
    click(view().presetBar);
    const auto file = writeOutsideFile("Warm Hall.orvopreset", testPresetFile(0.8f));
    // The tree and category count are taken after the outside file is written, so any copy the
    // import made would show up as a difference.
    const auto treeBefore = everythingInTree();
    const auto categoriesBefore = processor->presetLibrary.getCategories().size();

    controller().importPresetFile(file);

    EXPECT_NEAR(firstParameter(), 0.8f, 1e-4);
    EXPECT_EQ(everythingInTree(), treeBefore);
    EXPECT_EQ(processor->presetLibrary.getCategories().size(), categoriesBefore);

    const auto current = processor->presetLibrary.getCurrentPreset();
    EXPECT_EQ(current.name, "Warm Hall");
    // The imported preset carries the file's name without its extension but is marked not valid,
    // and the bar, stepping buttons and save button below follow from that.
    EXPECT_FALSE(current.valid);

    const auto& bar = view().presetBar;
    EXPECT_EQ(bar.getPreset().name, "Warm Hall");
    EXPECT_FALSE(bar.getPreset().valid);
    EXPECT_FALSE(bar.previousButton.isButtonEnabled());
    EXPECT_FALSE(bar.nextButton.isButtonEnabled());
    EXPECT_FALSE(view().panel.saveButton.isButtonEnabled());
    EXPECT_FALSE(view().isOpen());

    // After the change message arrives, no list row is selected and the bar still shows the
    // imported name.
    ASSERT_TRUE(waitForChangeMessage());
    for (int i = 0; i < view().presetList.getNumItems(); ++i)
        EXPECT_FALSE(view().presetList.getItem(i)->isSelected());
    EXPECT_EQ(view().presetBar.getPreset().name, "Warm Hall");
}

TEST_F(PresetManagerControllerTest, ImportOfAnythingButAPresetChangesNothingAndCloses)
{
    openEditor();
    auto wrongPlugin = testPresetFile(0.8f);
    static_cast<char*>(wrongPlugin.getData())[4] ^= 1;

    struct Case
    {
        const char* what;
        juce::File file;
    };

    // The cases are 93 bytes of 'x', a preset with byte 4 altered, zero bytes, a correctly
    // headered 2 MiB file, a path never written, and the elsewhere folder itself.
    for (const auto& c : {Case{"text", writeOutsideFile("Notes.orvopreset", filledBlock(93, 'x'))},
                          Case{"another plug-in's", writeOutsideFile("Other.orvopreset", wrongPlugin)},
                          Case{"empty", writeOutsideFile("Empty.orvopreset", {})},
                          Case{"huge", writeOutsideFile("Huge.orvopreset", hugeHeaderedFile())},
                          Case{"gone", outsideFile("Gone.orvopreset")}, Case{"a folder", outsideFile("")}})
    {
        SCOPED_TRACE(c.what);
        // The browser is reopened each round, since each import, failed or not, must close it.
        click(view().presetBar);
        setFirstParameter(0.9f);

        controller().importPresetFile(c.file);

        EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
        EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
        EXPECT_TRUE(processor->presetLibrary.getCurrentPreset().valid);
        EXPECT_EQ(view().presetBar.getPreset().name, "INIT");
        EXPECT_FALSE(view().isOpen());
    }
}

TEST_F(PresetManagerControllerTest, ExportWritesWhatASaveWritesReplacingAnyFileThere)
{
    openEditor();
    setFirstParameter(0.9f);
    // capturePresetFile snapshots the state at 0.9, the moment of the export click.
    const auto captured = controller().capturePresetFile();
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->getSize(), 93u);

    // The state of the click is exported, not a later one.
    setFirstParameter(0.1f);
    const auto fresh = outsideFile("Fresh.orvopreset");
    // The existing 200-byte file is longer than a 93-byte preset, so a write that kept its tail
    // would fail the byte comparison.
    const auto existing = writeOutsideFile("Existing.orvopreset", filledBlock(200, 'x'));
    EXPECT_TRUE(PresetManagerController::exportPresetFile(fresh, *captured));
    EXPECT_TRUE(PresetManagerController::exportPresetFile(existing, *captured));

    setFirstParameter(0.9f);
    // A save as Twin at the same 0.9 yields the bytes a save writes, for comparing with both
    // exports.
    click(view().presetBar);
    click(view().panel.saveAsButton);
    view().saveAsOverlay.textInput.setText("Twin", true);
    // Handles pending messages so the typed name reaches the overlay before the save click.
    runPendingMessages();
    click(view().saveAsOverlay.saveButton);

    const auto saved = fileBytes(userPresetFile("Twin"));
    EXPECT_EQ(saved.getSize(), 93u);
    EXPECT_EQ(fileBytes(fresh), saved);
    EXPECT_EQ(fileBytes(existing), saved);

    EXPECT_TRUE(view().isOpen()) << "an export leaves the browser open";
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "Twin");
}

TEST_F(PresetManagerControllerTest, AnExportThatCannotBeWrittenLeavesNothingBehind)
{
    openEditor();
    const auto captured = controller().capturePresetFile();
    const auto folder = outsideFile("Folder.orvopreset");
    folder.createDirectory();

    // A path that is a directory and a path whose parent folder doesn't exist must both fail.
    EXPECT_FALSE(PresetManagerController::exportPresetFile(folder, *captured));
    EXPECT_FALSE(PresetManagerController::exportPresetFile(outsideFile("missing/No.orvopreset"), *captured));
    EXPECT_TRUE(folder.isDirectory());
    // The elsewhere folder still holds only Folder.orvopreset, so neither failed export left a
    // file or created the missing folder.
    EXPECT_EQ(folder.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"), 1);
}

TEST_F(PresetManagerControllerTest, AnnouncementsRescanTheUserPresetsOrApplyAPreset)
{
    openEditor();
    addUserPreset("Arrived.orvopreset", testPresetFile(0.35f));

    // The message r makes the controller rescan: the user category is shown and the new file is
    // its first row.
    controller().presetsChanged("r");
    EXPECT_EQ(view().getShownCategory(), userCategory);
    EXPECT_EQ(view().presetList.getItem(0)->getName(), "Arrived");

    setFirstParameter(0.9f);
    // A non-base64 string, an empty one, well-formed base64 whose bytes are no preset, and a null
    // pointer must all change nothing.
    for (const auto* message : {"%%% not base64 %%%", "", "QUJD"})
        controller().presetsChanged(message);
    controller().presetsChanged(nullptr);
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");

    const auto preset = testPresetFile(0.45f);
    // A preset file sent as base64 text is applied, named ** Imported ** and marked not valid.
    controller().presetsChanged(juce::Base64::toBase64(preset.getData(), preset.getSize()).toRawUTF8());
    EXPECT_NEAR(firstParameter(), 0.45f, 1e-4);
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "** Imported **");
    EXPECT_EQ(view().presetBar.getPreset().name, "** Imported **");
    EXPECT_FALSE(view().presetBar.getPreset().valid);
}

TEST_F(PresetManagerControllerTest, WithoutProviderAndLibraryNothingHappens)
{
    openEditor();
    const PresetBarStyle plainStyle({}, 14.0f, juce::Colours::black, juce::Colours::red, {}, {}, {}, {}, {},
                                    {}, {40.0f, 40.0f});
    // A second controller built straight from the library, editor and a plain style; none of its
    // operations may load, capture or apply anything.
    PresetManagerController unconnected(processor->presetLibrary, editor.get(), plainStyle);
    setFirstParameter(0.9f);

    EXPECT_FALSE(unconnected.loadPreset(initCategory, 0));
    EXPECT_EQ(unconnected.getPresetData(), nullptr);
    EXPECT_EQ(unconnected.capturePresetFile(), nullptr);
    unconnected.importPresetFile(writeOutsideFile("A.orvopreset", testPresetFile(0.3f)));
    unconnected.presetsChanged("r");
    EXPECT_NEAR(firstParameter(), 0.9f, 1e-4);
}
