#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing helpers shared by every artwork routine.
//
// The pictures must come out as the same bytes on every machine, so nothing here calls the
// platform's maths library (whose sin and cos may differ in the last bit between systems):
// arcs, rotations and polar points use the portable sine and cosine, and blurs are plain
// box filters. JUCE's own arcs, rotations and curved stroke joints call the platform's
// functions and are not used by the artwork.
namespace artwork
{
constexpr double pi = 3.14159265358979323846;

float portableSine(double radians);
float portableCosine(double radians);

/** The point at `angle` (radians clockwise from twelve o'clock) and `distance` from `centre`. */
juce::Point<float> polarPoint(juce::Point<float> centre, float distance, double angle);

/** Adds an arc of a circle, clockwise from `fromAngle` to `toAngle` (radians from twelve
    o'clock), built from cubic segments of at most a quarter turn. */
void addArc(juce::Path& path, juce::Point<float> centre, float radius, double fromAngle, double toAngle,
            bool startAsNewSubPath);

/** Rotation by `angle` (radians, clockwise on screen) about `centre`. */
juce::AffineTransform rotationAbout(double angle, juce::Point<float> centre);

/** A stroke with straight joints, which need no trigonometry. */
juce::PathStrokeType stroke(float width,
                            juce::PathStrokeType::EndCapStyle ends = juce::PathStrokeType::rounded);

/** A target picture and a graphics context on it whose units are display pixels: the canvas
    scales them to the picture's stored pixels. */
class Canvas
{
public:
    Canvas(juce::Image& image, float scale);

    juce::Graphics& graphics() { return g; }
    juce::Image& image() { return target; }
    float scale() const { return pixelScale; }

    /** The picture's area in display pixels. */
    juce::Rectangle<float> area() const;

    /** A soft copy of `shape` in `colour`, moved by `offset` and blurred over about
        `softness` display pixels (shadows and glows). */
    void softShape(const juce::Path& shape, juce::Colour colour, float softness,
                   juce::Point<float> offset = {});

    /** A shadow cast inside `shape` by its rim, as if the shape were a recess lit from above. */
    void innerShadow(const juce::Path& shape, juce::Colour colour, float softness, juce::Point<float> offset);

private:
    juce::Image& target;
    float pixelScale;
    juce::Graphics g;
};

/** The height of the font's capitals, from the outline of an H. */
float capitalHeight(const juce::Font& font);

/** A font of `height` whose text is no wider than `maxWidth`, narrowed if needed. */
juce::Font fittedFont(const juce::Font& font, float height, const juce::String& text, float maxWidth);

/** Draws a single line of text as outlines, so that no glyph cache or hinting is involved. */
void drawTextLine(juce::Graphics& g, const juce::Font& font, const juce::String& text,
                  juce::Rectangle<float> area, juce::Justification justification);
} // namespace artwork
