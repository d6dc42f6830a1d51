#pragma once

#include "presets/PresetLibrary.h"
#include "presets/browser/BackgroundPlateDelegate.h"
#include "presets/browser/PMList.h"
#include "presets/browser/PMModalDialogue.h"
#include "presets/browser/PMPanel.h"
#include "presets/browser/PMRevealButton.h"
#include "presets/browser/PMSaveAs.h"
#include "presets/browser/PMScrollableList.h"
#include "presets/browser/PresetBarStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The preset browser: a 370 x 270 panel over the editor's top right, above a dimming layer that
    covers the whole editor, with the categories on the left, the presets of one category on the
    right, a row of buttons above them, and the save-as box and the delete confirmation as
    overlays. It also owns the preset bar, which the editor shows at all times.

    The view keeps the lists and the bar in step with the library and leaves everything that
    touches preset files or the processor's state to its delegate.
*/
class PresetManagerView : public juce::Component,
                          public PMRevealButton::Delegate,
                          public BackgroundPlateDelegate,
                          public PMList::Delegate,
                          public PMPanel::Delegate,
                          public PMSaveAs::Delegate,
                          public PMModalDialogue::Delegate
{
public:
    /** File and state work, done for the view by its owner. */
    class Delegate
    {
    public:
        virtual ~Delegate() = default;

        /** Reads, checks and applies a preset file; true when it was applied. */
        virtual bool loadPreset(int categoryIndex, int presetIndex) = 0;

        /** The current state in preset form, without header. */
        virtual std::unique_ptr<juce::MemoryBlock> getPresetData() = 0;

        virtual void importPreset() = 0;
        virtual void exportPreset() = 0;
        virtual void deletePreset(int categoryIndex, int presetIndex) = 0;
    };

    /** The dimming layer under the open browser; a press anywhere on it closes the browser. */
    class Background : public juce::Component
    {
    public:
        explicit Background(BackgroundPlateDelegate* delegate);
        ~Background() override;

        void paint(juce::Graphics& g) override;
        void mouseDown(const juce::MouseEvent& event) override;

    private:
        BackgroundPlateDelegate* delegate;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Background)
    };

    PresetManagerView(PresetLibrary& library, juce::Component* editor, Delegate* delegate,
                      const PresetBarStyle& style);
    ~PresetManagerView() override;

    /** Highlights a category and fills the preset list with its presets. */
    void showCategory(int categoryIndex);

    /** Shows an entry on the bar and updates the arrows and the Save button. */
    void updatePresetBar(const PresetEntry& entry);

    /** Shows the library's current preset on the bar and highlights no preset row. */
    void refreshPresetBar();

    int getShownCategory() const { return shownCategory; }

    /** Whether the browser is open over the editor. */
    bool isOpen() const;

    bool hitTest(int x, int y) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    // PMRevealButton::Delegate: opening the browser and stepping with the bar's arrows.
    void revealClicked() override;
    void nextClicked() override;
    void previousClicked() override;
    bool hasNext() override;
    bool hasPrevious() override;

    // BackgroundPlateDelegate: closing the browser.
    void backgroundClicked() override;

    // PMList::Delegate
    void itemClicked(int listId, int index) override;
    void deleteClicked(int listId, int index) override;

    // PMPanel::Delegate
    void saveAsClicked() override;
    void saveClicked() override;
    void loadClicked() override;
    void exportClicked() override;

    // PMSaveAs::Delegate
    bool presetExists(int categoryIndex, const juce::String& name) override;
    void close() override;
    bool saveAs(int categoryIndex, const juce::String& name, juce::MemoryBlock* data) override;

    // PMModalDialogue::Delegate
    void confirmed(int choice, int categoryIndex, int presetIndex) override;

    static constexpr int categoryListId = 0;
    static constexpr int presetListId = 1;

    PMModalDialogue deleteDialogue;
    PMSaveAs saveAsOverlay;

private:
    Delegate* delegate;

public:
    PMRevealButton presetBar;
    Background background;
    PMScrollableList categoryScroller;
    PMScrollableList presetScroller;
    PMList categoryList;
    PMList presetList;
    PMPanel panel;

private:
    void stepTo(const PresetEntry& entry);
    int userCategoryIndex() const;

    /** Rebuilds the preset list and the bar after the library rescanned, keeping the lists where
        they are scrolled: rows act by position, and a rescan may have moved every position. */
    void showRescannedLibrary();
    bool writeUserPreset(const juce::MemoryBlock& state, const juce::String& name, int categoryIndex);
    void openSaveAs(std::unique_ptr<juce::MemoryBlock> data, int categoryIndex, const juce::String& name);

    int shownCategory = -1;

    // The preset the open delete confirmation asks about, kept whole so that the answer finds it
    // by its file wherever a rescan has moved it since.
    PresetEntry presetToDelete;

    PresetLibrary* library;
    juce::Component* editor;
    juce::Image categoryLabelImage, presetLabelImage;
    juce::Image frameTopImage, frameLeftImage, frameRightImage, frameBottomImage, frameTopLeftImage,
        frameTopRightImage, frameBottomLeftImage, frameBottomRightImage, frameCentreImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetManagerView)
};
