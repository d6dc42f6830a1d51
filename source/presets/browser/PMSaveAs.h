#pragma once

#include "presets/browser/PMSimpleButton.h"
#include "presets/browser/PMTextInput.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The overlay in which the user names a preset to save, over a dark veil.

    It holds the state captured when it was opened until Save, Overwrite or Cancel. Save stays
    greyed out for names shorter than two characters and for names no preset can be saved under;
    a name that already exists shows Overwrite instead, and Return never overwrites.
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

        /** `data` stays owned by the overlay, which frees it as soon as this returns. */
        virtual void saveAs(int categoryIndex, const juce::String& name, juce::MemoryBlock* data) = 0;
    };

    explicit PMSaveAs(Delegate* delegate);
    ~PMSaveAs() override;

    /** Takes the state to save, the category it goes into and the name to propose. The caller
        then shows the overlay; the field does not take the keyboard focus by itself. */
    void open(std::unique_ptr<juce::MemoryBlock> data, int categoryIndex, const juce::String& name);

    void updateButtons();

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
    void save();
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

private:
    int categoryIndex = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMSaveAs)
};
