#pragma once

#include "presets/browser/PMSimpleButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The browser's row of buttons: Save and Save as... on the left, Load... and Export... on the
    right. It paints nothing itself. */
class PMPanel : public juce::Component, public PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void saveAsClicked() = 0;
        virtual void saveClicked() = 0;
        virtual void loadClicked() = 0;
        virtual void exportClicked() = 0;
    };

    explicit PMPanel(Delegate* delegate);
    ~PMPanel() override;

    void resized() override;
    void buttonClicked(PMSimpleButton* button) override;

    PMSimpleButton saveAsButton;
    /** Enabled by the owner only while the shown preset is a valid user preset. */
    PMSimpleButton saveButton;
    PMSimpleButton loadButton;
    PMSimpleButton exportButton;

private:
    Delegate* delegate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMPanel)
};
