#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A plain layer over a whole host component, below a popup: it dims the host in its colour and
    turns a press anywhere outside the popup into plateClicked. A fully transparent plate draws
    nothing but still takes the presses. */
class BHPlateView : public juce::Component
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate();
        virtual void plateClicked(BHPlateView* plate) = 0;
    };

    BHPlateView();
    ~BHPlateView() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

    Delegate* delegate = nullptr;
    juce::Colour colour{0x7f000000};
};
