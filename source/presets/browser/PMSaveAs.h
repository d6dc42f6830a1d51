#pragma once

#include "presets/browser/PMSimpleButton.h"
#include "presets/browser/PMTextInput.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The overlay in which the user names a preset to save, over a dark veil.

    It holds the state captured when it was opened until a save succeeds or the box is cancelled.
    Save stays greyed out for names shorter than two characters and for names no preset can be
    saved under; a name under which the save would replace a file shows Overwrite instead, and
    Return never overwrites. A save that fails leaves the box open with its name and says so.
*/
class PMSaveAs : public juce::Component, public PMSimpleButton::Delegate, public juce::TextEditor::Listener
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual bool presetExists(int categoryIndex, const juce::String& name) = 0;
        virtual void close() = 0;

        /** Returns whether the preset was written. `data` stays owned by the overlay, which frees
            it once a save succeeds and keeps it, unchanged, for another try when it fails. */
        virtual bool saveAs(int categoryIndex, const juce::String& name, juce::MemoryBlock* data) = 0;
    };

    explicit PMSaveAs(Delegate* delegate);
    ~PMSaveAs() override;

    /** Takes the state to save, the category it goes into and the name to propose. The caller
        then shows the overlay; the field does not take the keyboard focus by itself. */
    void open(std::unique_ptr<juce::MemoryBlock> data, int categoryIndex, const juce::String& name);

    void updateButtons();

    /** Says that the preset could not be written, until the name is edited or the box opens
        again. */
    void showWriteFailure();
    bool showsWriteFailure() const { return failureLabel.isVisible(); }

    /** Frees the held state, for when the browser closes under an open box. */
    void discardPresetData() { presetData.reset(); }
    bool holdsPresetData() const { return presetData != nullptr; }
    int getCategoryIndex() const { return categoryIndex; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(PMSimpleButton* button) override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;

private:
    juce::Point<float> fieldPosition() const;
    void save(const PMSimpleButton& clicked);
    void cancel();

    juce::Image nameLabelImage;

public:
    PMTextInput textInput;

private:
    Delegate* delegate;
    std::unique_ptr<juce::MemoryBlock> presetData;

public:
    PMSimpleButton cancelButton;
    PMSimpleButton saveButton;
    PMSimpleButton overwriteButton;
    juce::Label failureLabel;

private:
    int categoryIndex = -1;
    juce::String nameThatFailed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMSaveAs)
};
