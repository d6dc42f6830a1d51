#pragma once

#include "gui/kit/BHImageKnob.h"

/** The rotary control of every continuous parameter: an image knob of one of four square sizes
    with a thin arc track around it, short radial ticks at both ends, and a value arc over the
    track in one of four modes. The knob image is drawn at half its pixel size, centred and turned
    with the value; without an image only the arcs show. A disabled knob draws at 30 % opacity.

    The travel runs clockwise from 5π/4 (lower left, value 0) through the top (value 0.5) to
    11π/4 (lower right, value 1). Drags move it by 0.45 per pixel over max(60, height) pixels
    (a tenth with Alt); the wheel by 0.2 per unit (0.02 with Alt) without a gesture.

    The owner sets knobImage, the parameter index and delegate, sizeClass and arcMode, the
    caption, and places the knob with setPositionBySize at every layout.
*/
class OrvoKnob : public BHImageKnob
{
public:
    /** How the value arc is drawn. */
    enum ArcMode
    {
        fromMinimum = 0,
        fromMaximum = 1,
        symmetricAboutTop = 2,
        fromTop = 3,
    };

    OrvoKnob();
    ~OrvoKnob() override;

    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;

    /** Bounds (x, y, s, s) with s the side of the size class: 36, 60, 64 or 106 pixels. A class
        outside 0 to 3 is taken as the nearest valid one. */
    void setPositionBySize(int x, int y);

    static int sideOfSizeClass(int sizeClass);
    /** Length of the end ticks: 2, 3, 3.5 or 5 pixels; 0 for any other class. */
    static float tickLengthOfSizeClass(int sizeClass);

    /** 0 to 3: sides 36, 60, 64 and 106 pixels. */
    int sizeClass = 1;
    /** One of ArcMode; any other value draws no value arc. */
    int arcMode = fromMinimum;

private:
    /** A radial line at `angle`, from `radius - length` out to `radius`. */
    static juce::Path radialTick(juce::Point<float> centre, float angle, float radius, float length);
};
