// The editor's faceplate: the whole window's base image, under every widget.
//
// A light ceramic header carries the product name and the preset bar's window; a dark graphite
// plate carries the controls, divided into sections by engraved grooves (input | room | ducker,
// modulation and output | meters); a thin ceramic footer carries the maker's name and, printed
// by the editor, the version. The knobs sit in recessed seats that hold their shadows (the knob
// images turn, so they cannot); the room list, the ducker meter, the sliders and the level meters
// sit in plain wells, in which the widgets draw their own tracks and texts. Captions are drawn by
// the editor and are left out here.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

#include "room_generator/Random.h"

#include <algorithm>
#include <cmath>

namespace artwork
{
namespace
{
using namespace faceplate;

juce::Path circle(juce::Point<float> centre, float radius)
{
    juce::Path path;
    path.addEllipse(centre.x - radius, centre.y - radius, radius * 2, radius * 2);
    return path;
}

juce::Path roundedRectangle(juce::Rectangle<float> area, float corner)
{
    juce::Path path;
    path.addRoundedRectangle(area, corner);
    return path;
}

juce::Path textOutline(const juce::Font& font, const juce::String& text, juce::Point<float> baselineStart)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font, text, baselineStart.x, baselineStart.y);
    juce::Path outline;
    glyphs.createPath(outline);
    return outline;
}

// ---------------------------------------------------------------------------------------------
// Materials

juce::Rectangle<float> plateArea()
{
    return layout::editor.withTop(headerHeight).withBottom(footerTop);
}

void paintPlate(Canvas& canvas)
{
    auto& g = canvas.graphics();
    const auto plate = plateArea();
    g.setGradientFill(juce::ColourGradient::vertical(palette::plateTop, palette::plateBottom, plate));
    g.fillRect(plate);

    // A broad, soft sheen from above and darker flanks give the plate some depth.
    juce::ColourGradient sheen(palette::plateSheen, plate.getCentreX(), plate.getY(),
                               palette::plateSheen.withAlpha(0.0f), plate.getCentreX(),
                               plate.getY() + plate.getHeight() * 0.8f, true);
    g.setGradientFill(sheen);
    g.fillRect(plate);

    juce::ColourGradient flanks(palette::plateFlank, plate.getX(), 0, palette::plateFlank, plate.getRight(),
                                0, false);
    flanks.addColour(0.06, juce::Colours::transparentBlack);
    flanks.addColour(0.94, juce::Colours::transparentBlack);
    g.setGradientFill(flanks);
    g.fillRect(plate);
}

void paintCeramic(Canvas& canvas, juce::Rectangle<float> area)
{
    auto& g = canvas.graphics();
    g.setGradientFill(juce::ColourGradient::vertical(palette::ceramicTop, palette::ceramicBottom, area));
    g.fillRect(area);
}

// A fine texture over the whole plate, which also breaks up the banding of its dark gradients.
// Drawn from a fixed seed, so every build gets the same grain.
void addGrain(juce::Image& image)
{
    roommodel::Random random(0x4f72766f); // "Orvo"
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
        {
            const auto delta = static_cast<int>(std::lround(random.nextBipolar() * 1.6));
            auto colour = pixels.getPixelColour(x, y);
            const auto shift = [delta](juce::uint8 v)
            { return static_cast<juce::uint8>(std::clamp(static_cast<int>(v) + delta, 0, 255)); };
            pixels.setPixelColour(x, y,
                                  juce::Colour::fromRGB(shift(colour.getRed()), shift(colour.getGreen()),
                                                        shift(colour.getBlue())));
        }
}

// ---------------------------------------------------------------------------------------------
// Header and footer

juce::Rectangle<float> headerArea()
{
    return layout::editor.withHeight(headerHeight);
}

juce::Rectangle<float> footerArea()
{
    return layout::editor.withTop(footerTop);
}

void paintHeader(Canvas& canvas)
{
    auto& g = canvas.graphics();
    const auto header = headerArea();

    // The header overhangs the plate a little and throws a short shadow on it.
    juce::Path body;
    body.addRectangle(header);
    canvas.softShape(body, palette::plateShadow, 3.0f, {0, 1.5f});

    paintCeramic(canvas, header);
    g.setColour(palette::ceramicHighlight);
    g.fillRect(header.withHeight(1.0f));
    g.setColour(palette::ceramicEdge);
    g.fillRect(header.withTop(header.getBottom() - 1.0f));
}

void paintFooter(Canvas& canvas, const ArtworkFonts& fonts)
{
    auto& g = canvas.graphics();
    const auto footer = footerArea();
    paintCeramic(canvas, footer);
    g.setColour(palette::ceramicEdge);
    g.fillRect(footer.withHeight(1.0f));
    g.setColour(palette::ceramicHighlight.withAlpha(0.8f));
    g.fillRect(footer.withTrimmedTop(1.0f).withHeight(0.5f));

    // The maker's name, engraved small and wide at the left; the editor prints its version at
    // the right end of the same strip.
    const auto font = fonts.caption.withHeight(makerNameHeight).withExtraKerningFactor(makerNameTracking);
    const auto baseline = footer.withTrimmedTop(1.0f).getCentreY() + capitalHeight(font) / 2;
    const auto name = textOutline(font, "BRENNHOLT", {logoLeft, baseline});
    g.setColour(palette::ceramicHighlight);
    g.fillPath(name, juce::AffineTransform::translation(0, 0.5f));
    g.setColour(palette::ceramicMutedInk.darker(0.35f));
    g.fillPath(name);
}

void paintLogo(Canvas& canvas, const ArtworkFonts& fonts)
{
    auto& g = canvas.graphics();
    const auto header = headerArea();
    const auto markCentre = juce::Point<float>(logoLeft + logoMarkDiameter / 2, header.getCentreY());

    // The mark: a sound and the first two walls it meets, rings opening to the lower right.
    juce::Path rings;
    addArc(rings, markCentre, logoMarkDiameter / 2 - 0.7f, pi * 0.95, pi * 2.62, true);
    addArc(rings, markCentre, logoMarkDiameter / 2 - 4.1f, pi * 1.05, pi * 2.52, true);
    juce::Path ringOutline;
    stroke(1.35f).createStrokedPath(ringOutline, rings);
    g.setColour(palette::ceramicHighlight);
    g.fillPath(ringOutline, juce::AffineTransform::translation(0, 0.5f));
    g.setColour(palette::ceramicInk);
    g.fillPath(ringOutline);
    g.setColour(palette::ceramicMark);
    g.fillPath(circle(markCentre, 2.3f));

    // The product name, wide-set capitals, given a touch more weight than the face has.
    const auto nameFont =
        fonts.caption.withHeight(productNameHeight).withExtraKerningFactor(productNameTracking);
    const auto nameLeft = logoLeft + logoMarkDiameter + 9.0f;
    const auto baseline = header.getCentreY() + capitalHeight(nameFont) / 2;
    const auto name = textOutline(nameFont, "ORVO", {nameLeft, baseline});
    juce::Path heavier;
    stroke(0.5f).createStrokedPath(heavier, name);
    heavier.addPath(name);
    g.setColour(palette::ceramicHighlight);
    g.fillPath(heavier, juce::AffineTransform::translation(0, 0.6f));
    g.setColour(palette::ceramicInk);
    g.fillPath(heavier);

    // What it is, small, after a hairline.
    const auto nameRight = heavier.getBounds().getRight();
    const auto ruleX = nameRight + 10.0f;
    g.setColour(palette::ceramicMutedInk.withAlpha(0.6f));
    g.fillRect(juce::Rectangle<float>(ruleX, header.getCentreY() - 7, 0.75f, 14));

    const auto tagFont = fonts.caption.withHeight(taglineHeight).withExtraKerningFactor(0.3f);
    g.setColour(palette::ceramicMutedInk);
    g.fillPath(
        textOutline(tagFont, "ROOM REVERB", {ruleX + 10, header.getCentreY() + capitalHeight(tagFont) / 2}));
}

void paintPresetWindow(Canvas& canvas)
{
    auto& g = canvas.graphics();
    const auto bar = layout::presetBar;
    const auto window = bar.reduced(2, presetWindowInset);
    const auto pill = roundedRectangle(window, window.getHeight() / 2);

    // A recess in the ceramic: a bright lower lip, a slightly darker floor and a shadow under
    // its upper rim. The bar prints the preset's name and its arrows into it.
    g.setColour(palette::ceramicHighlight);
    g.fillPath(pill, juce::AffineTransform::translation(0, 0.8f));
    g.setGradientFill(juce::ColourGradient::vertical(palette::displayTop, palette::displayBottom, window));
    g.fillPath(pill);
    canvas.innerShadow(pill, palette::displayShadow, 2.0f, {0, 1.0f});
    g.setColour(palette::displayRim);
    g.strokePath(pill, stroke(0.75f));

    // Hairlines that set the arrows' squares apart from the name.
    for (const auto x : {bar.getX() + bar.getHeight(), bar.getRight() - bar.getHeight()})
    {
        const auto rule = juce::Rectangle<float>(x - 0.5f, bar.getCentreY() - 6.5f, 0.75f, 13);
        g.setColour(palette::displayRim.withAlpha(0.7f));
        g.fillRect(rule);
        g.setColour(palette::ceramicHighlight);
        g.fillRect(rule.translated(0.75f, 0));
    }
}

// ---------------------------------------------------------------------------------------------
// Plate: dividers, wells and seats

// An engraved groove that fades out towards its ends.
void paintGroove(Canvas& canvas, juce::Point<float> from, juce::Point<float> to)
{
    auto& g = canvas.graphics();
    const auto vertical = from.x == to.x;
    const auto dark = vertical ? juce::Rectangle<float>(from.x - 0.5f, from.y, 1.0f, to.y - from.y)
                               : juce::Rectangle<float>(from.x, from.y - 0.5f, to.x - from.x, 1.0f);
    const auto light =
        vertical ? dark.translated(1.0f, 0).withWidth(0.5f) : dark.translated(0, 1.0f).withHeight(0.5f);

    const auto fade = [&](juce::Colour colour)
    {
        juce::ColourGradient gradient(colour.withAlpha(0.0f), from, colour.withAlpha(0.0f), to, false);
        gradient.addColour(0.15, colour);
        gradient.addColour(0.85, colour);
        return gradient;
    };

    g.setGradientFill(fade(palette::grooveDark));
    g.fillRect(dark);
    g.setGradientFill(fade(palette::grooveLight));
    g.fillRect(light);
}

// The sections of the plate between the dividers.
std::vector<juce::Rectangle<float>> sections()
{
    const auto plate = plateArea();
    const auto input = plate.withRight(inputRoomDivider);
    const auto room = plate.withLeft(inputRoomDivider).withRight(roomRightDivider);
    const auto right = plate.withLeft(roomRightDivider).withRight(rightMetersDivider);
    return {input,
            room,
            right.withBottom(duckerModulationDivider),
            right.withTop(duckerModulationDivider).withBottom(modulationOutputDivider),
            right.withTop(modulationOutputDivider),
            plate.withLeft(rightMetersDivider)};
}

// A soft pool of light over each section, brightest at its upper middle, so that the sections
// read as areas of their own without hard edges near the widgets' captions.
void paintSectionLight(Canvas& canvas)
{
    auto& g = canvas.graphics();

    for (const auto& section : sections())
    {
        const auto centre = section.getRelativePoint(0.5f, 0.35f);
        const auto reach = std::max(section.getWidth(), section.getHeight()) * 0.6f;
        g.setGradientFill(juce::ColourGradient(palette::sectionGlow, centre,
                                               palette::sectionGlow.withAlpha(0.0f),
                                               centre.translated(reach, 0), true));
        g.fillRect(section);
    }
}

void paintDividers(Canvas& canvas)
{
    const auto top = headerHeight + dividerInset;
    const auto bottom = footerTop - dividerInset;

    for (const auto x : {inputRoomDivider, roomRightDivider})
        paintGroove(canvas, {x, top}, {x, bottom});

    const auto left = roomRightDivider + dividerInset;
    const auto right = rightMetersDivider - dividerInset;

    for (const auto y : {duckerModulationDivider, modulationOutputDivider})
        paintGroove(canvas, {left, y}, {right, y});
}

// A plain recess: a bright lower lip, a dark floor, and the shadow of its upper rim.
void paintWell(Canvas& canvas, const juce::Path& shape, float depth)
{
    auto& g = canvas.graphics();
    g.setColour(palette::wellLip);
    g.fillPath(shape, juce::AffineTransform::translation(0, 0.75f));
    g.setColour(palette::wellFill);
    g.fillPath(shape);
    canvas.innerShadow(shape, palette::wellShadow, depth, {0, depth * 0.5f});
}

void paintRoomWell(Canvas& canvas)
{
    auto& g = canvas.graphics();
    paintWell(canvas, roundedRectangle(roomWell, roomWellCorner), 3.0f);

    // Faint rules between the ten rows and beside the tick column.
    const auto list = layout::roomList;
    const auto rowHeight = list.getHeight() / 10;
    const auto namesLeft = list.getX() + roomTickColumn;
    g.setColour(palette::wellRule);

    for (int row = 1; row < 10; ++row)
        g.fillRect(juce::Rectangle<float>(namesLeft + 2,
                                          list.getY() + rowHeight * static_cast<float>(row) - 0.25f,
                                          list.getRight() - namesLeft - 8, 0.5f));

    g.fillRect(juce::Rectangle<float>(namesLeft - 0.25f, list.getY() + 4, 0.5f, list.getHeight() - 8));
}

void paintDuckerWells(Canvas& canvas)
{
    paintWell(canvas, roundedRectangle(duckerMeterSlot, duckerMeterSlot.getHeight() / 2), 1.5f);

    // The sliders draw an 11-pixel track centred in their height; each sits in a slot just
    // wider than it.
    for (const auto& slider : {layout::thresholdSlider, layout::attackSlider, layout::releaseSlider})
    {
        const auto track = slider.withSizeKeepingCentre(slider.getWidth(), 11).expanded(1.5f);
        paintWell(canvas, roundedRectangle(track, track.getHeight() / 2), 1.5f);
    }
}

// The height of the level meters' segment whose threshold is `decibels`: the meters space their
// segments at 105 sqrt(i / n) - 100 dB from the bottom.
float meterScaleY(float decibels)
{
    const auto meter = layout::leftMeter;
    const auto n = static_cast<float>(layout::levelMeterSegments);
    const auto share = (decibels + 100) / 105;
    const auto segment = n * share * share;
    const auto pitch = (meter.getHeight() - layout::meterSegmentSize) / (n - 1);
    return meter.getBottom() - segment * pitch - layout::meterSegmentSize / 2;
}

void paintMeterWell(Canvas& canvas, const ArtworkFonts& fonts)
{
    auto& g = canvas.graphics();
    paintWell(canvas, roundedRectangle(meterWell, meterWellCorner), 2.5f);

    // A scale beside the meters: a short mark and the figure in dB at each level.
    const auto markLeft = meterWell.getRight() + 1.5f;
    const auto figureRight = layout::presetBar.getRight();
    const auto font = fonts.caption.withHeight(meterScaleFigureHeight + 1.5f);
    const auto capHeight = capitalHeight(font);
    g.setColour(palette::scaleInk);

    for (const auto decibels : meterScaleMarks)
    {
        const auto y = meterScaleY(decibels);
        g.fillRect(juce::Rectangle<float>(markLeft, y - 0.375f, meterScaleTickLength, 0.75f));
        const auto text = juce::String(static_cast<int>(std::abs(decibels)));
        const auto width = font.getStringWidthFloat(text);
        g.fillPath(textOutline(font, text, {figureRight - width, y + capHeight / 2}));
    }

    // Which meter is which, above them.
    const auto labelBaseline = (headerHeight + meterWell.getY()) / 2 + capHeight / 2 + 1;

    for (const auto& [meter, label] : {std::pair{layout::leftMeter, "L"}, std::pair{layout::rightMeter, "R"}})
    {
        const auto width = font.getStringWidthFloat(label);
        g.fillPath(textOutline(font, label, {meter.getCentreX() - width / 2, labelBaseline}));
    }
}

// Where a knob image lies on the plate: its centre and diameter.
struct KnobSite
{
    juce::Point<float> centre;
    float diameter;
};

std::vector<KnobSite> knobSites()
{
    const auto spreadType = layout::spreadTypeKnobBox.getCentre() + layout::spreadTypeSwitch.getPosition();
    return {
        {layout::gainKnob.getCentre(), knobs::bigDiameter},
        {layout::lowCutKnob.getCentre(), knobs::mediumDiameter},
        {layout::highCutKnob.getCentre(), knobs::mediumDiameter},
        {layout::micSwitch.getCentre(), knobs::mediumDiameter},
        {layout::characterSwitch.getCentre(), knobs::mediumDiameter},
        {layout::preDelayKnob.getCentre(), knobs::mediumDiameter},
        {layout::fatnessKnob.getCentre(), knobs::mediumDiameter},
        {layout::spreadKnob.getCentre(), knobs::mediumDiameter},
        {spreadType, knobs::smallGreyCapDiameter},
        {layout::stereoKnob.getCentre(), knobs::smallYellowDiameter},
        {layout::dryKnob.getCentre(), knobs::mediumDiameter},
        {layout::wetKnob.getCentre(), knobs::mediumDiameter},
    };
}

// The seat of a knob: the knob's shadow and a dark collar just wider than it, whose lower rim
// catches the light.
void paintKnobSeat(Canvas& canvas, const KnobSite& site)
{
    auto& g = canvas.graphics();
    const auto radius = site.diameter / 2;
    const auto collar = radius + knobs::seatCollarWidth;

    canvas.softShape(circle(site.centre, radius + 0.3f), palette::seatShadow, knobs::seatShadowSoftness,
                     {0, knobs::seatShadowDrop});
    g.setColour(palette::seatCollar);
    g.fillPath(circle(site.centre, collar));

    const auto lipArea = juce::Rectangle<float>(collar * 2, collar * 2).withCentre(site.centre);
    g.setGradientFill(
        juce::ColourGradient::vertical(palette::seatLip.withAlpha(0.0f), palette::seatLip, lipArea));
    g.strokePath(circle(site.centre, collar + 0.35f), stroke(0.7f));
}

void paintNoteOpenerSeat(Canvas& canvas)
{
    // The opener paints its own green square; its shadow lies on the plate.
    const auto button = layout::noteOpener.withSizeKeepingCentre(24, 24);
    // Soft and short, since the opener is shown at half opacity while it is disabled.
    canvas.softShape(roundedRectangle(button.reduced(1.0f), 2), palette::shadeStrong, 2.5f, {0, 1.2f});
}
} // namespace

void paintFaceplate(Canvas& canvas, const ArtworkFonts& fonts)
{
    paintPlate(canvas);
    paintSectionLight(canvas);
    paintDividers(canvas);
    paintRoomWell(canvas);
    paintDuckerWells(canvas);
    paintMeterWell(canvas, fonts);

    for (const auto& site : knobSites())
        paintKnobSeat(canvas, site);

    paintNoteOpenerSeat(canvas);
    paintFooter(canvas, fonts);
    paintHeader(canvas);
    paintLogo(canvas, fonts);
    paintPresetWindow(canvas);
    addGrain(canvas.image());
}
} // namespace artwork
