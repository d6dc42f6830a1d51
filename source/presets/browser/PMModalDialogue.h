#pragma once

#include "presets/browser/PMSimpleButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The confirmation box shown before a preset is deleted: a title, a message, Delete and Cancel,
    over a dark veil. It is a plain child of its host, not a modal window; either button removes
    it again. */
class PMModalDialogue : public juce::Component, public PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;

        /** `choice` is 1 for Delete; the indices are those given to open(). */
        virtual void confirmed(int choice, int categoryIndex, int presetIndex) = 0;
    };

    PMModalDialogue(juce::Component& host, Delegate* delegate);
    ~PMModalDialogue() override;

    /** Shows the dialogue as the host's topmost child. */
    void open(const juce::String& title, const juce::String& message, int categoryIndex, int presetIndex);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(PMSimpleButton* button) override;

private:
    juce::Point<float> boxPosition() const;

    int categoryIndex = 0;
    int presetIndex = 0;

public:
    juce::Label titleLabel;
    juce::Label messageLabel;
    PMSimpleButton deleteButton;
    PMSimpleButton cancelButton;

private:
    juce::Font font;
    juce::Component& host;
    Delegate* delegate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMModalDialogue)
};
