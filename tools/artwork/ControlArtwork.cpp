// The small controls and icons on the plate: the room list's tick, the microphone pattern icons,
// the SYNC checkbox, the ducker's on/off switch and the mix lock. They are lit in the accent
// colour when on and sit as dark insets when off, like the rest of the plate.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

namespace artwork
{
namespace
{
juce::Path checkMark(juce::Rectangle<float> box)
{
    juce::Path mark;
    mark.startNewSubPath(box.getRelativePoint(0.2f, 0.53f));
    mark.lineTo(box.getRelativePoint(0.42f, 0.74f));
    mark.lineTo(box.getRelativePoint(0.8f, 0.28f));
    return mark;
}

juce::Path stroked(const juce::Path& line, float width)
{
    juce::Path outline;
    stroke(width).createStrokedPath(outline, line);
    return outline;
}

// The light the accent gives off round a lit mark.
void glow(Canvas& canvas, const juce::Path& shape, float strength, float softness)
{
    canvas.softShape(shape, palette::accent.withAlpha(strength), softness);
}

// A recessed dark inset, as the off state of the checkbox and the switch.
void paintInset(Canvas& canvas, const juce::Path& shape)
{
    auto& g = canvas.graphics();
    g.setColour(palette::wellLip);
    g.fillPath(shape, juce::AffineTransform::translation(0, 0.6f));
    g.setColour(palette::controlInset);
    g.fillPath(shape);
    canvas.innerShadow(shape, palette::wellShadow, 1.4f, {0, 0.8f});
}

// A lit accent plate, as the on state of the checkbox and the switch.
void paintLit(Canvas& canvas, const juce::Path& shape)
{
    auto& g = canvas.graphics();
    glow(canvas, shape, 0.35f, 2.0f);
    const auto bounds = shape.getBounds();
    g.setGradientFill(juce::ColourGradient::vertical(palette::accent.brighter(0.12f),
                                                     palette::accent.darker(0.12f), bounds));
    g.fillPath(shape);
    g.setColour(palette::highlightFaint);
    g.strokePath(shape, stroke(0.6f), juce::AffineTransform::translation(0, 0.15f));
}

juce::Path lockBody(juce::Rectangle<float> box)
{
    juce::Path body;
    body.addRoundedRectangle(box.getRelativePoint(0.2f, 0.47f).x, box.getRelativePoint(0.2f, 0.47f).y,
                             box.getWidth() * 0.6f, box.getHeight() * 0.44f, box.getWidth() * 0.1f);
    return body;
}

juce::Path lockShackle(juce::Rectangle<float> box, float lift, bool open)
{
    const auto radius = box.getWidth() * 0.19f;
    const auto centre = box.getRelativePoint(0.5f, 0.33f).translated(0, -lift);
    const auto legBottom = box.getRelativePoint(0.5f, 0.5f).y;

    juce::Path shackle;
    shackle.startNewSubPath(centre.x - radius, legBottom - lift * 0.35f);
    shackle.lineTo(centre.x - radius, centre.y);
    addArc(shackle, centre, radius, -pi / 2, pi / 2, false);
    shackle.lineTo(centre.x + radius, open ? centre.y + radius * 0.6f : legBottom);
    return shackle;
}

void paintLock(Canvas& canvas, bool locked)
{
    auto& g = canvas.graphics();
    const auto box = canvas.area();
    const auto width = box.getWidth() * 0.11f;
    const auto shackle = stroked(lockShackle(box, locked ? 0 : box.getHeight() * 0.12f, !locked), width);
    const auto body = lockBody(box);
    const auto colour = locked ? palette::accent : palette::lockOpen;

    if (locked)
    {
        juce::Path whole(shackle);
        whole.addPath(body);
        glow(canvas, whole, 0.4f, 2.0f);
    }

    g.setColour(colour);
    g.fillPath(shackle);
    g.setGradientFill(
        juce::ColourGradient::vertical(colour.brighter(0.1f), colour.darker(0.15f), body.getBounds()));
    g.fillPath(body);

    // The keyhole.
    const auto hole = body.getBounds().getCentre();
    juce::Path keyhole;
    const auto r = box.getWidth() * 0.055f;
    keyhole.addEllipse(hole.x - r, hole.y - r * 1.6f, r * 2, r * 2);
    keyhole.addRectangle(hole.x - r * 0.45f, hole.y - r * 0.6f, r * 0.9f, r * 2.4f);
    g.setColour(palette::controlInk.withAlpha(locked ? 0.85f : 0.7f));
    g.fillPath(keyhole);
}

void paintToggle(Canvas& canvas, bool on)
{
    auto& g = canvas.graphics();
    const auto box = canvas.area().reduced(1.0f);
    const auto radius = box.getHeight() / 2;
    juce::Path track;
    track.addRoundedRectangle(box, radius);

    if (on)
        paintLit(canvas, track);
    else
    {
        paintInset(canvas, track);
        g.setColour(palette::controlRim.withMultipliedAlpha(0.6f));
        g.strokePath(track, stroke(0.7f));
    }

    // A mark on the side the thumb has left: a bar for on, a ring for off.
    const auto markCentre =
        juce::Point<float>(on ? box.getX() + radius : box.getRight() - radius, box.getCentreY());
    juce::Path mark;

    if (on)
    {
        mark.startNewSubPath(markCentre.x, markCentre.y - radius * 0.38f);
        mark.lineTo(markCentre.x, markCentre.y + radius * 0.38f);
        g.setColour(palette::controlInk.withAlpha(0.6f));
    }
    else
    {
        mark.addEllipse(markCentre.x - radius * 0.3f, markCentre.y - radius * 0.3f, radius * 0.6f,
                        radius * 0.6f);
        g.setColour(palette::accent.withAlpha(0.45f));
    }

    g.strokePath(mark, stroke(1.0f));

    // The thumb.
    const auto thumbRadius = radius - 2.0f;
    const auto thumbCentre =
        juce::Point<float>(on ? box.getRight() - radius : box.getX() + radius, box.getCentreY());
    juce::Path thumb;
    thumb.addEllipse(thumbCentre.x - thumbRadius, thumbCentre.y - thumbRadius, thumbRadius * 2,
                     thumbRadius * 2);
    canvas.softShape(thumb, palette::shadeDeep, 1.4f, {0, 0.8f});
    const auto thumbColour = on ? palette::controlThumbOn : palette::controlThumbOff;
    g.setGradientFill(juce::ColourGradient::vertical(thumbColour.brighter(0.15f), thumbColour.darker(0.2f),
                                                     thumb.getBounds()));
    g.fillPath(thumb);
    g.setColour(palette::highlight);
    g.strokePath(thumb, stroke(0.5f));
}

void paintCheckbox(Canvas& canvas, bool on)
{
    auto& g = canvas.graphics();
    const auto box = canvas.area().reduced(1.5f);
    juce::Path square;
    square.addRoundedRectangle(box, 3.0f);

    if (on)
    {
        paintLit(canvas, square);
        g.setColour(palette::controlInk);
        g.strokePath(checkMark(box.reduced(1.0f)), stroke(1.8f));
    }
    else
    {
        paintInset(canvas, square);
        g.setColour(palette::controlRim);
        g.strokePath(square, stroke(0.8f));
    }
}

// The polar pattern of a microphone: distance from the capsule by direction, front up.
juce::Path polarPattern(juce::Point<float> capsule, float size, float omniShare)
{
    juce::Path pattern;
    constexpr int steps = 96;

    for (int i = 0; i <= steps; ++i)
    {
        const auto angle = 2 * pi * i / steps;
        const auto distance = size * (omniShare + (1 - omniShare) * portableCosine(angle));
        const auto point = polarPoint(capsule, distance, angle);

        if (i == 0)
            pattern.startNewSubPath(point);
        else
            pattern.lineTo(point);
    }

    pattern.closeSubPath();
    return pattern;
}

void paintMicIcon(Canvas& canvas, float omniShare)
{
    auto& g = canvas.graphics();
    const auto box = canvas.area();
    // An omni pattern is a circle round the capsule; a cardioid, r = a (1 + cos), reaches 2a
    // ahead and a quarter of a behind, so it is drawn larger and centred on its own extent. Both
    // stay well inside the picture: the switch draws its position ticks just inside the icons.
    const auto size = omniShare >= 1 ? box.getWidth() * 0.31f : box.getWidth() * 0.5f;
    auto pattern = polarPattern({0, 0}, size, omniShare);
    const auto bounds = pattern.getBounds();
    const auto shift = box.getCentre() - bounds.getCentre();
    pattern.applyTransform(juce::AffineTransform::translation(shift));

    g.setColour(palette::accent);
    g.fillPath(stroked(pattern, 1.2f));
}
} // namespace

void paintRoomTick(Canvas& canvas, const ArtworkFonts&)
{
    const auto mark = stroked(checkMark(canvas.area().reduced(0.5f)), 1.7f);
    glow(canvas, mark, 0.55f, 1.6f);
    canvas.graphics().setColour(palette::accent);
    canvas.graphics().fillPath(mark);
}

void paintOmniIcon(Canvas& canvas, const ArtworkFonts&)
{
    paintMicIcon(canvas, 1.0f);
}

void paintCardioidIcon(Canvas& canvas, const ArtworkFonts&)
{
    paintMicIcon(canvas, 0.5f);
}

void paintCheckboxOn(Canvas& canvas, const ArtworkFonts&)
{
    paintCheckbox(canvas, true);
}

void paintCheckboxOff(Canvas& canvas, const ArtworkFonts&)
{
    paintCheckbox(canvas, false);
}

void paintToggleOn(Canvas& canvas, const ArtworkFonts&)
{
    paintToggle(canvas, true);
}

void paintToggleOff(Canvas& canvas, const ArtworkFonts&)
{
    paintToggle(canvas, false);
}

void paintLocked(Canvas& canvas, const ArtworkFonts&)
{
    paintLock(canvas, true);
}

void paintUnlocked(Canvas& canvas, const ArtworkFonts&)
{
    paintLock(canvas, false);
}
} // namespace artwork
