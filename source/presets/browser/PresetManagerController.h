#pragma once

#include "presets/PresetLibrary.h"
#include "presets/browser/PresetChangeObserver.h"
#include "presets/browser/PresetManagerView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Mediates between the preset browser, the processor's preset library and the processor's
    state, which it reaches only through a PresetDataProvider (the editor).

    The editor creates one controller, gives it the provider and the library, shows
    `view.presetBar`, places the bar and the view, and calls `view.showCategory` with the current
    preset's category after every change message of the processor.

    The import and export dialogues run asynchronously: a modal loop inside a host's mouse
    callback lets the host run anything, closing the editor included, before the loop returns.
    The part after a file has been chosen is importPresetFile / exportPresetFile.
*/
class PresetManagerController : public PresetManagerView::Delegate, public PresetChangeObserver::Delegate
{
public:
    /** Captures and applies the processor's state in preset form. */
    class PresetDataProvider
    {
    public:
        virtual ~PresetDataProvider() = default;

        /** The 77-byte state in preset form; the caller owns the block. */
        virtual std::unique_ptr<juce::MemoryBlock> getStateData() = 0;

        /** Applies bytes in preset form to the processor. */
        virtual void setStateData(const void* data, int size) = 0;
    };

    /** Builds the view over `editor` with the given bar style. The view does not call the
        controller while it is built, so the provider and the library can be given afterwards. */
    PresetManagerController(PresetLibrary& library, juce::Component* editor, const PresetBarStyle& style);
    ~PresetManagerController() override;

    /** The processor's state and preset library, both borrowed. Until they are given, loads
        fail and the other operations do nothing. */
    void setDataProvider(PresetDataProvider* provider, PresetLibrary* library);

    // PresetManagerView::Delegate
    bool loadPreset(int categoryIndex, int presetIndex) override;
    std::unique_ptr<juce::MemoryBlock> getPresetData() override;
    void importPreset() override;
    void exportPreset() override;
    void deletePreset(int categoryIndex, int presetIndex) override;

    // PresetChangeObserver::Delegate
    void presetsChanged(const char* message) override;

    /** The import once a file has been chosen: applies a valid preset file without copying it
        into the library, names the current preset after it, and closes the browser either way. */
    void importPresetFile(const juce::File& file);

    /** The state to export, header included, as a save would write it. */
    std::unique_ptr<juce::MemoryBlock> capturePresetFile();

    /** The export once a file has been chosen: replaces whatever is at `file` with the bytes. */
    static bool exportPresetFile(const juce::File& file, const juce::MemoryBlock& presetFile);

    /** The import or export dialogue while one is open, else null. */
    juce::FileChooser* getOpenDialogue() const;

    static constexpr const char* importDialogueTitle = "Import Preset";
    static constexpr const char* exportDialogueTitle = "Export Preset";

private:
    juce::String presetFilePattern() const;
    void applyPayload(const juce::MemoryBlock& payload);

    PresetDataProvider* dataProvider = nullptr;
    PresetLibrary* library = nullptr;

public:
    PresetManagerView view;

private:
    // Declared after the view so that an open dialogue closes, without calling back, before the
    // view goes.
    std::unique_ptr<juce::FileChooser> dialogue;
    std::unique_ptr<juce::MemoryBlock> pendingExport;
    bool dialogueOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetManagerController)
};
