#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A small rounded value bubble that places itself next to a target component, attaches itself
    to a host found above the target, and fades in and out on its own 16 ms timer. It never takes
    mouse clicks.

    The owner calls showAt when a gesture begins, setText as the value changes, and clears
    fadingIn when the gesture ends: the timer then fades the tooltip out and stops itself. The
    fade level climbs to 1.5 while held, so the tooltip stays fully visible for a few ticks after
    the gesture ends before it fades.

    Placements: 0 above, 1 right, 2 below, 3 left, 4 above left, 5 above right, 6 below left,
    7 below right; any other value centres the tooltip on the target.
*/
class BHTooltip : public juce::Component, public juce::Timer
{
public:
    BHTooltip();
    ~BHTooltip() override;

    void paint(juce::Graphics& g) override;
    /** One fade step. */
    void timerCallback() override;

    virtual void paintBox(juce::Graphics& g);
    virtual void paintText(juce::Graphics& g);
    /** Starts fading in (from the current level) with an empty text, placed by `placement` at
        `gap` pixels from the target's edge; a null target only restarts the fade. */
    virtual void showAt(juce::Component* target, int width, int height, int placement, float gap,
                        juce::Point<float> offset, int justificationFlags);

    void setText(const juce::String& newText);

    const juce::String& getText() const noexcept { return text; }
    float getFadeLevel() const noexcept { return alpha; }
    int getJustification() const noexcept { return justification; }

    float borderWidth = 0.5f;
    /** True: fading in or held; false: fading out. */
    bool fadingIn = false;
    juce::Colour textColour{0xa0000000};
    juce::Colour fillColour{0xd0ffffe0};
    juce::Colour borderColour{0xa0000000};
    juce::Font font;
    float fadeStep = 0.1f;
    /** 0 or less draws a square box with a 1-pixel outline. */
    float cornerRadius = 2.0f;

private:
    juce::String text;
    float alpha = 0.0f;
    int justification = juce::Justification::centred;
};
