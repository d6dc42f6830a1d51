#pragma once

#include "gui/kit/BHImageKnob.h"

#include <array>

/** A rotary switch for a choice parameter of two or three positions: a knob image that snaps to
    the positions, a short tick and an optional icon at each position, the current one
    highlighted. A click on a position's area picks it (one whole gesture); a press that moves
    more than 3 pixels turns the switch like a knob instead and picks nothing. The wheel and the
    double-click are the image knob's. A disabled switch draws at 30 % opacity and ignores
    presses, drags and clicks.

    Position i of N sits at the angle valueToAngle(i / (N - 1)) about the centre of the knob
    image bounds; its tick runs from the icon ring radius outwards, its icon sits 10 pixels beyond
    the ring and is clickable over at least 25 by 25 pixels around that point.

    The owner sets the index and delegate, knobImage, the icons, positionCount (calling
    layoutIcons when the switch already has a size), the caption, and the bounds at every layout.
    displayOverride pins the knob image and the reported value to displayOverrideValue while the
    highlighted tick keeps following the stored value.
*/
class OrvoSwitchKnob : public BHImageKnob
{
public:
    static constexpr int maxPositions = 3;

    OrvoSwitchKnob();
    ~OrvoSwitchKnob() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    /** The value of the position nearest the stored value (or the override value), 0 to 1. */
    float getValue() const override;
    /** Leaves the switch alone while it is held, so that a poll cannot move it under the hand. */
    bool updateFromDelegate(bool notify) override;

    virtual float getIconRingRadius() const;
    virtual float getTickLength() const;
    /** Draws position `position`'s icon at centre + radius * (sinA, cosA), cosA being -cos of
        the position's angle, in the current colour and opacity. */
    virtual void drawPositionIcon(juce::Graphics& g, int position, float sinA, float cosA,
                                  juce::Point<float> centre, float radius);
    virtual juce::Rectangle<float> getKnobImageBounds() const;

    /** Recomputes the click areas of the positions. */
    void layoutIcons();
    /** Ticks and icons of every position, the stored value's one at full opacity. */
    void paintPositions(juce::Graphics& g);

    /** Click area of a position (empty beyond the positions in use). */
    juce::Rectangle<float> getPositionBounds(int position) const;
    bool isPressed() const noexcept { return pressed; }

    /** 2 or 3. */
    int positionCount = 2;
    std::array<juce::Image, maxPositions> icons;
    bool displayOverride = false;
    float displayOverrideValue = 0.0f;

protected:
    /** positionCount limited to what the switch can show. */
    int positionsInUse() const noexcept { return juce::jlimit(1, maxPositions, positionCount); }
    float positionAngle(int position) const;
    juce::Point<float> knobCentre() const;

private:
    bool pressed = false;
    bool moved = false;
    std::array<juce::Rectangle<float>, 10> positionBounds;
};

/** The compact rotary switch: three positions on the right-hand side, labelled "A", "B" and "C"
    in letterFont instead of icons, about a knob image at the fixed bounds (5, 9, 29, 29). */
class SmallOrvoSwitchKnob : public OrvoSwitchKnob
{
public:
    SmallOrvoSwitchKnob();
    ~SmallOrvoSwitchKnob() override;

    float valueToAngle(float v) const override;
    float getIconRingRadius() const override;
    float getTickLength() const override;
    void drawPositionIcon(juce::Graphics& g, int position, float sinA, float cosA, juce::Point<float> centre,
                          float radius) override;
    juce::Rectangle<float> getKnobImageBounds() const override;

    juce::Font letterFont;
};
