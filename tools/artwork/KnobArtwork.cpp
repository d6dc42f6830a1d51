// The knob images. A knob image is the part that turns: the widget rotates it about its centre
// with the value, pointer straight up at the middle of the travel. Everything but the pointer
// is therefore drawn rotationally symmetric (radial shading, concentric rings, evenly spaced
// ridges), so that the light does not appear to turn with the knob; the shadow that anchors it
// to the plate lies on the faceplate, which does not turn.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

#include <algorithm>
#include <cmath>

namespace artwork
{
namespace
{
enum class Face
{
    graphite,
    champagne
};

struct KnobLook
{
    Face face;
    float diameter; // of the knob itself, centred in the picture
};

juce::Path circle(juce::Point<float> centre, float radius)
{
    juce::Path path;
    path.addEllipse(centre.x - radius, centre.y - radius, radius * 2, radius * 2);
    return path;
}

void strokeCircle(juce::Graphics& g, juce::Point<float> centre, float radius, float width)
{
    g.strokePath(circle(centre, radius), stroke(width));
}

void paintSkirt(juce::Graphics& g, juce::Point<float> centre, float radius, float faceRadius)
{
    // The knurled graphite body, shaded darker towards its edge.
    juce::ColourGradient body(palette::skirtTop, centre.x, centre.y, palette::skirtBottom, centre.x + radius,
                              centre.y, true);
    body.addColour(faceRadius / radius, palette::skirtTop);
    g.setGradientFill(body);
    g.fillPath(circle(centre, radius));

    // Grip ridges, one every few pixels of circumference.
    const auto count = std::max(16, static_cast<int>(2 * pi * radius / 2.6f));
    juce::Path ridges;

    for (int i = 0; i < count; ++i)
    {
        const auto angle = 2 * pi * i / count;
        ridges.startNewSubPath(polarPoint(centre, faceRadius + 1.2f, angle));
        ridges.lineTo(polarPoint(centre, radius - 0.7f, angle));
    }

    g.setColour(palette::skirtRidge);
    g.strokePath(ridges, stroke(knobs::skirtRidgeWidth, juce::PathStrokeType::butt));

    g.setColour(palette::skirtGroove);
    g.strokePath(ridges, stroke(knobs::skirtRidgeWidth * 0.6f, juce::PathStrokeType::butt),
                 rotationAbout(pi / count, centre));

    // A fine bright rim where the edge turns away.
    g.setColour(palette::skirtRim);
    strokeCircle(g, centre, radius - 0.45f, 0.8f);
}

void paintFace(juce::Graphics& g, juce::Point<float> centre, float faceRadius, Face face)
{
    // A dark step between body and face, then the face itself.
    g.setColour(palette::faceStep);
    g.fillPath(circle(centre, faceRadius + 0.9f));

    const auto inner = face == Face::graphite ? palette::greyFaceCentre : palette::champagneFaceCentre;
    const auto outer = face == Face::graphite ? palette::greyFaceEdge : palette::champagneFaceEdge;
    juce::ColourGradient shading(inner, centre.x, centre.y, outer, centre.x + faceRadius, centre.y, true);
    shading.addColour(0.55, inner.interpolatedWith(outer, 0.25f));
    g.setGradientFill(shading);
    g.fillPath(circle(centre, faceRadius));

    // Concentric turning marks, alternately catching and losing the light.
    if (faceRadius > 8)
    {
        int ring = 0;

        for (auto r = 1.6f; r < faceRadius - 1.0f; r += 1.1f, ++ring)
        {
            g.setColour(ring % 2 == 0 ? palette::faceSpinLight : palette::faceSpinDark);
            strokeCircle(g, centre, r, 0.55f);
        }
    }

    // The chamfer round the face's edge.
    g.setColour(palette::faceBevel);
    strokeCircle(g, centre, faceRadius - 0.45f, 0.9f);
}

void paintPointer(Canvas& canvas, juce::Point<float> centre, float radius, Face face)
{
    auto& g = canvas.graphics();
    const auto width = std::max(knobs::pointerMinimumWidth, radius * knobs::pointerWidthFraction);
    juce::Path line;
    line.startNewSubPath(centre.x, centre.y - radius * knobs::pointerInner);
    line.lineTo(centre.x, centre.y - radius * knobs::pointerOuter);
    juce::Path pointer;
    stroke(width).createStrokedPath(pointer, line);

    if (face == Face::graphite)
    {
        // A lit indicator: a faint glow of the accent round a bright line.
        canvas.softShape(pointer, palette::accent.withAlpha(0.45f), width * 1.2f);
        g.setColour(palette::greyPointer);
    }
    else
    {
        // An engraved line: a light lower lip under a dark groove.
        g.setColour(palette::highlight);
        g.fillPath(pointer, juce::AffineTransform::translation(0, 0.5f));
        g.setColour(palette::champagnePointer);
    }

    g.fillPath(pointer);
}

void paintKnob(Canvas& canvas, const KnobLook& look)
{
    auto& g = canvas.graphics();
    const auto centre = canvas.area().getCentre();
    const auto radius = look.diameter / 2 - 0.25f;
    const auto faceRadius = radius * knobs::faceFraction;

    paintSkirt(g, centre, radius, faceRadius);
    paintFace(g, centre, faceRadius, look.face);
    paintPointer(canvas, centre, radius, look.face);
}
} // namespace

void paintBigGreyKnob(Canvas& canvas, const ArtworkFonts&)
{
    paintKnob(canvas, {Face::graphite, knobs::bigDiameter});
}

void paintMediumYellowKnob(Canvas& canvas, const ArtworkFonts&)
{
    paintKnob(canvas, {Face::champagne, knobs::mediumDiameter});
}

void paintMediumGreyKnob(Canvas& canvas, const ArtworkFonts&)
{
    paintKnob(canvas, {Face::graphite, knobs::mediumDiameter});
}

void paintSmallYellowKnob(Canvas& canvas, const ArtworkFonts&)
{
    paintKnob(canvas, {Face::champagne, knobs::smallYellowDiameter});
}

void paintSmallGreyKnob(Canvas& canvas, const ArtworkFonts&)
{
    // The small switch stretches this picture over a fixed box; the knob fills most of it.
    paintKnob(canvas, {Face::graphite, knobs::smallGreyCapDiameter});
}
} // namespace artwork
