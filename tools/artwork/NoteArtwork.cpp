// The note-value symbols of the note picker: a tilted note head, a stem and up to three flags,
// with a dot for the dotted values. Each symbol is centred on its own extent, so that the
// button shows it in its middle whatever its shape.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

namespace artwork
{
namespace
{
// Geometry of the symbol in display pixels, about the note head's centre.
constexpr float headRadiusX = 3.2f;
constexpr float headRadiusY = 2.3f;
constexpr double headTilt = -0.36; // radians: the head leans up to the right
constexpr float stemWidth = 1.1f;
constexpr float stemHeight = 12.0f;
constexpr float flagSpacing = 3.1f;
constexpr float flagRoot = 1.9f; // a flag's thickness where it leaves the stem
constexpr float dotRadius = 1.05f;
constexpr float dotGap = 2.2f;

struct NoteShape
{
    int flags;
    bool dotted;
};

constexpr NoteShape shapeOf(NoteValue value)
{
    switch (value)
    {
        case NoteValue::quarter:
            return {0, false};
        case NoteValue::dottedEighth:
            return {1, true};
        case NoteValue::eighth:
            return {1, false};
        case NoteValue::dottedSixteenth:
            return {2, true};
        case NoteValue::sixteenth:
            return {2, false};
        case NoteValue::thirtySecond:
            return {3, false};
    }

    return {0, false};
}

// One flag hanging from the stem's right side at height y: a swelling curve that tapers back
// towards the stem.
void addFlag(juce::Path& path, float stemX, float y)
{
    path.startNewSubPath(stemX, y);
    path.cubicTo(stemX + 0.4f, y + 2.2f, stemX + 4.6f, y + 3.2f, stemX + 3.7f, y + 7.4f);
    path.cubicTo(stemX + 3.4f, y + 4.6f, stemX + 1.6f, y + 3.0f, stemX, y + flagRoot);
    path.closeSubPath();
}

juce::Path noteSymbol(NoteShape shape)
{
    juce::Path symbol;
    symbol.addEllipse(-headRadiusX, -headRadiusY, headRadiusX * 2, headRadiusY * 2);
    symbol.applyTransform(rotationAbout(headTilt, {0, 0}));

    // The stem rises from the head's right flank; more flags need a longer stem.
    const auto stemRight = headRadiusX - 0.15f;
    const auto stemTop = -stemHeight - static_cast<float>(std::max(0, shape.flags - 2)) * flagSpacing * 0.6f;
    symbol.addRectangle(stemRight - stemWidth, stemTop, stemWidth, -stemTop - 0.6f);

    for (int i = 0; i < shape.flags; ++i)
        addFlag(symbol, stemRight, stemTop + static_cast<float>(i) * flagSpacing);

    if (shape.dotted)
    {
        const auto x = headRadiusX + dotGap + dotRadius;
        symbol.addEllipse(x - dotRadius, -0.4f - dotRadius, dotRadius * 2, dotRadius * 2);
    }

    symbol.setUsingNonZeroWinding(true);
    return symbol;
}
} // namespace

template <NoteValue value, NoteInk ink>
void paintNote(Canvas& canvas, const ArtworkFonts&)
{
    auto symbol = noteSymbol(shapeOf(value));
    const auto shift = canvas.area().getCentre() - symbol.getBounds().getCentre();
    symbol.applyTransform(juce::AffineTransform::translation(shift));

    auto& g = canvas.graphics();

    // A faint lip on the side away from the light lifts the symbol off the button.
    g.setColour(ink == NoteInk::black ? palette::highlightFaint : palette::shade);
    g.fillPath(symbol, juce::AffineTransform::translation(0, 0.5f));

    g.setColour(ink == NoteInk::black ? palette::noteBlack : palette::noteWhite);
    g.fillPath(symbol);
}

#define ORVO_NOTE(value)                                                                                     \
    template void paintNote<NoteValue::value, NoteInk::black>(Canvas&, const ArtworkFonts&);                 \
    template void paintNote<NoteValue::value, NoteInk::white>(Canvas&, const ArtworkFonts&);

ORVO_NOTE(quarter)
ORVO_NOTE(dottedEighth)
ORVO_NOTE(eighth)
ORVO_NOTE(dottedSixteenth)
ORVO_NOTE(sixteenth)
ORVO_NOTE(thirtySecond)

#undef ORVO_NOTE
} // namespace artwork
