#pragma once

#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHParameterComponent.h"

/** Rotary control that shows its value by turning one image about its centre.

    Vertical drags change the value relative to the previous event (up raises it, Alt for fine
    steps), the wheel moves it by 0.2 per unit of wheel travel (0.02 with Alt) without a gesture,
    and a double-click resets it to the parameter's default inside one gesture. Angles are radians
    clockwise from twelve o'clock; the knob turns from -rotationRange (value 0) to +rotationRange
    (value 1). Without an image it draws a plain vector knob. A disabled knob ignores presses,
    drags, double-clicks and the wheel but still reports hover; disabling it while it is held ends
    the gesture then, and the rest of that press does nothing.
*/
class BHImageKnob : public BHParameterComponent, public BHBackgroundElement
{
public:
    BHImageKnob();
    ~BHImageKnob() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    /** Both setters store and repaint only when the value differs from the stored one. */
    void setValue(float newValue, bool shouldRepaint) override;
    void setValue(float newValue) override;
    void parameterChanged(int index, float newValue) override;

    virtual float valueToAngle(float v) const;
    virtual void paintFallback(juce::Graphics& g, float angle);
    virtual float getRotationRange() const;
    virtual void setRotationRange(float range);

    /** The image that turns, drawn at the knob's width; null draws the vector knob. */
    juce::Image knobImage;

protected:
    /** Keeps the value in 0 to 1 after a relative change. */
    static float limitToRange(float v) noexcept { return juce::jlimit(0.0f, 1.0f, v); }

    /** The point at `angle` (radians clockwise from twelve o'clock) and `distance` from `centre`. */
    static juce::Point<float> pointAtAngle(juce::Point<float> centre, float angle, float distance) noexcept
    {
        return {centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle)};
    }

    /** One drag event: vertical motion since the last event, times `sensitivity` (a tenth of it
        with Alt), over at least 60 pixels of height, turns the value; reports it and repaints.
        Relative to the previous event, so motion past an end is lost and turning back acts at once. */
    void turnWithDrag(const juce::MouseEvent& e, float sensitivity);
    /** One wheel step of 0.2 (0.02 with Alt) per unit of vertical delta, reported without a
        gesture; repaints. */
    void turnWithWheel(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel);

    juce::Point<int> lastMousePosition;
    float rotationRange = 2.3561945f;
    float dragSensitivity = 0.45f;
};
