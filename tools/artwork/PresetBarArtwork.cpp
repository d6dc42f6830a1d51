// The preset bar's previous and next arrows. The bar draws them at 40 x 40 in squares as high as
// the bar and clips them there, so the chevron stays small and centred; it is printed into the
// header's light ceramic like the preset name beside it.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

namespace artwork
{
namespace
{
constexpr float chevronHeight = 10.0f;
constexpr float chevronDepth = 5.0f;
constexpr float chevronStroke = 1.8f;
constexpr float pressedDiscRadius = controls::arrowVisibleSize / 2 - 4.5f; // inside the visible square

juce::Path chevron(juce::Point<float> centre, ArrowDirection direction)
{
    // Centred on the chevron's own extent; the point faces the way the arrow steps.
    const auto sign = direction == ArrowDirection::next ? 1.0f : -1.0f;
    const auto tipX = centre.x + sign * chevronDepth / 2;
    const auto tailX = centre.x - sign * chevronDepth / 2;

    juce::Path line;
    line.startNewSubPath(tailX, centre.y - chevronHeight / 2);
    line.lineTo(tipX, centre.y);
    line.lineTo(tailX, centre.y + chevronHeight / 2);

    juce::Path outline;
    stroke(chevronStroke).createStrokedPath(outline, line);
    return outline;
}
} // namespace

template <ArrowDirection direction, ArrowFace face>
void paintPresetArrow(Canvas& canvas, const ArtworkFonts&)
{
    auto& g = canvas.graphics();
    const auto centre = canvas.area().getCentre();
    const auto mark = chevron(centre, direction);

    if (face == ArrowFace::pressed)
    {
        juce::Path disc;
        disc.addEllipse(centre.x - pressedDiscRadius, centre.y - pressedDiscRadius, pressedDiscRadius * 2,
                        pressedDiscRadius * 2);
        g.setColour(palette::arrowPressedDisc);
        g.fillPath(disc);
        canvas.innerShadow(disc, palette::shadeLight, 1.5f, {0, 0.8f});
    }

    // Printed into the ceramic: a light lip below the ink.
    if (face != ArrowFace::disabled)
    {
        g.setColour(palette::ceramicHighlight.withAlpha(0.9f));
        g.fillPath(mark, juce::AffineTransform::translation(0, 0.6f));
    }

    const auto ink = face == ArrowFace::normal    ? palette::arrowInk
                     : face == ArrowFace::pressed ? palette::arrowPressedInk
                                                  : palette::arrowDisabledInk;
    g.setColour(ink);
    g.fillPath(mark);
}

template void paintPresetArrow<ArrowDirection::previous, ArrowFace::normal>(Canvas&, const ArtworkFonts&);
template void paintPresetArrow<ArrowDirection::previous, ArrowFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintPresetArrow<ArrowDirection::previous, ArrowFace::disabled>(Canvas&, const ArtworkFonts&);
template void paintPresetArrow<ArrowDirection::next, ArrowFace::normal>(Canvas&, const ArtworkFonts&);
template void paintPresetArrow<ArrowDirection::next, ArrowFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintPresetArrow<ArrowDirection::next, ArrowFace::disabled>(Canvas&, const ArtworkFonts&);
} // namespace artwork
