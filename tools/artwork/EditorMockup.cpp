// Stills of the editor and of the preset browser, drawn from the artwork as the widgets place
// and draw it (positions, angles, arcs, captions and colours), so that the artwork can be judged
// in place. Sample values stand in for the parameters.

#include "ArtworkReview.h"
#include "ArtworkStyle.h"

#include <cmath>

namespace artwork
{
namespace
{
constexpr float captionKerning = 0.02f; // the editor's caption font is set a little wide

// A path with no rendered image yields an invalid image. drawRotated and drawHalfSize then draw
// nothing, so a missing picture leaves a gap in the still.
juce::Image imageOf(const RenderedArtwork& images, const std::string& path)
{
    const auto found = images.find(path);
    return found != images.end() ? found->second : juce::Image();
}

// The image at half its pixel size in `area`'s top-left, turned by `angle` about its centre.
void drawRotated(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area, double angle)
{
    if (!image.isValid())
        return;

    // The centre is in the image's own pixels. The transform turns the picture about that point
    // first, then scales it by area width / image width (for example, 80 pixels into a 40-wide
    // area gives 0.5), then moves it to the area's top-left.
    const auto centre = image.getBounds().toFloat().getCentre();
    const auto scale = area.getWidth() / static_cast<float>(image.getWidth());
    // Opacity is reset here because drawHalfSize may have left a lower opacity in the same
    // Graphics.
    g.setOpacity(1.0f);
    g.drawImageTransformed(image,
                           rotationAbout(angle, centre).scaled(scale).translated(area.getX(), area.getY()));
}

void drawHalfSize(juce::Graphics& g, const juce::Image& image, juce::Point<float> centre,
                  float opacity = 1.0f)
{
    if (!image.isValid())
        return;

    // The picture's display size is its pixel size divided by storedScale, centred on the given
    // point. Callers pass 0.5 for dimmed states.
    const auto size = image.getBounds().toFloat() / storedScale;
    g.setOpacity(opacity);
    g.drawImage(image, size.withCentre(centre), juce::RectanglePlacement::stretchToFit);
}

// Every caption in the editor still uses this font at the default caption height, unless a height
// is given, as the room list does with 22.
juce::Font captionFont(const ArtworkFonts& fonts, float height = layout::captionHeight)
{
    return fonts.caption.withHeight(height).withExtraKerningFactor(captionKerning);
}

// A caption centred under its widget, its box `rise` above the widget's bottom edge.
void captionBelow(juce::Graphics& g, const ArtworkFonts& fonts, const juce::String& text,
                  juce::Rectangle<float> widget, float rise)
{
    // The box is exactly as wide as the measured text and centred on the widget. Its top sits rise
    // above the widget's bottom, so a larger rise lifts the caption closer to the widget.
    const auto font = captionFont(fonts);
    const auto width = font.getStringWidthFloat(text);
    g.setFont(font);
    g.setColour(palette::caption);
    g.drawText(text,
               juce::Rectangle<float>(widget.getCentreX() - width / 2, widget.getBottom() - rise, width,
                                      layout::captionBoxHeight),
               juce::Justification::centredTop, true);
}

// A ducker caption, ending a little left of its widget and centred on it.
void captionLeft(juce::Graphics& g, const ArtworkFonts& fonts, const juce::String& text,
                 juce::Rectangle<float> widget)
{
    // The caption box ends duckerCaptionGap to the left of the widget and is centred vertically on
    // it.
    const auto font = captionFont(fonts);
    const auto width = font.getStringWidthFloat(text);
    g.setFont(font);
    g.setColour(palette::caption);
    g.drawText(text,
               juce::Rectangle<float>(widget.getX() - width - layout::duckerCaptionGap,
                                      widget.getCentreY() - layout::captionBoxHeight / 2, width,
                                      layout::captionBoxHeight),
               juce::Justification::centredRight, true);
}

// Chooses where a knob's value arc starts: at the start of the travel, at its end, spreading both
// ways from the top, or from the top towards the value.
enum class ArcMode
{
    fromMinimum,
    fromMaximum,
    symmetric,
    fromTop
};

// One knob of the still: its bounds, picture path, end-tick length, arc mode, a sample value from
// 0 to 1, and its caption with the caption's rise.
struct MockKnob
{
    juce::Rectangle<float> bounds;
    const char* image;
    float tickLength;
    ArcMode mode;
    float value;
    const char* caption;
    float captionRise;
};

void paintKnob(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts,
               const MockKnob& knob)
{
    const auto b = knob.bounds;
    const juce::Point<float> centre = b.getCentre();
    // Both radii come to half the width less 0.5, so the ticks end exactly on the arc.
    const auto arcRadius = (b.getWidth() - 1) / 2;
    const auto tickRadius = b.getWidth() / 2 - 0.5f;
    // The travel runs over 3π/2, from 5π/4 to 11π/4, and a value maps onto it linearly. A value of
    // 0.5 gives 2π, the middle of the travel.
    const auto start = pi * 5 / 4;
    const auto end = pi * 11 / 4;
    const auto valueAngle = start + knob.value * pi * 3 / 2;

    // A radial tick of tickLength that ends on the arc's radius.
    const auto tick = [&](double angle)
    {
        juce::Path path;
        path.startNewSubPath(polarPoint(centre, tickRadius - knob.tickLength, angle));
        path.lineTo(polarPoint(centre, tickRadius, angle));
        return path;
    };

    // The grey track is the start tick, the full arc and the end tick. The value arc is stroked
    // over it in the accent colour, or in the second colour for the symmetric mode.
    juce::Path track = tick(start);
    addArc(track, centre, arcRadius, start, end, false);
    track.addPath(tick(end));
    g.setColour(palette::valueTrack);
    g.strokePath(track, stroke(1.0f, juce::PathStrokeType::butt));

    juce::Path arc;
    auto colour = palette::accent;

    switch (knob.mode)
    {
        case ArcMode::fromMinimum:
            arc = tick(start);
            addArc(arc, centre, arcRadius, start, valueAngle, false);
            break;
        case ArcMode::fromMaximum:
            // The arc runs back from the end of the travel. For example, a value of 0.8 gives a
            // value angle of 2.45π, so the arc runs from 2.75π back to 2.45π.
            arc = tick(end);
            addArc(arc, centre, arcRadius, end, valueAngle, false);
            break;
        case ArcMode::symmetric:
        {
            // The arc spans the same angle each side of 0, with half = |2v − 1| · 3π/4. For
            // example, 0.7 gives 0.3π each way. The colour switches to the second colour at or
            // above 0.5.
            const auto half = std::abs(2 * knob.value - 1) * pi * 3 / 4;
            addArc(arc, centre, arcRadius, -half, half, true);
            colour = knob.value >= 0.5f ? palette::second : palette::accent;
            break;
        }
        case ArcMode::fromTop:
            // At exactly 0.5 nothing is drawn. Otherwise the arc runs from 0 to valueAngle − 2π.
            // For example, 0.62 gives 2.18π − 2π = 0.18π, and values below 0.5 give a negative end
            // angle.
            if (knob.value != 0.5f)
                addArc(arc, centre, arcRadius, 0, valueAngle - 2 * pi, true);
            break;
    }

    g.setColour(colour);
    g.strokePath(arc, stroke(1.0f, juce::PathStrokeType::butt));

    // The knob picture is drawn at its display size, centred on the knob and turned by the same
    // angle as the value.
    const auto image = imageOf(images, knob.image);
    const auto size = image.getBounds().toFloat() / storedScale;
    drawRotated(g, image, size.withCentre(centre), valueAngle);
    captionBelow(g, fonts, knob.caption, b, knob.captionRise);
}

// Only icons[0] and icons[1] are ever read. A null entry is skipped.
struct MockSwitch
{
    juce::Rectangle<float> bounds;
    int positions;
    int selected;
    const char* icons[2];
    const char* caption;
};

void paintSwitch(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts,
                 const MockSwitch& knob)
{
    const auto image = imageOf(images, "archive/MediumYellowKnob.png");
    const auto centre = knob.bounds.getCentre();
    // Positions are spread evenly from −π/4 to π/4: two positions give ±π/4, and three give −π/4,
    // 0 and π/4. A positions value of 1 would divide by zero.
    const auto angleOf = [&](int position) { return pi / 4 * (2.0 * position / (knob.positions - 1) - 1); };

    drawRotated(g, image, (image.getBounds().toFloat() / storedScale).withCentre(centre),
                angleOf(knob.selected));

    for (int i = 0; i < knob.positions; ++i)
    {
        // The selected position's tick is drawn in full accent, and the others at 25%. Its icon is
        // dimmed the same way.
        g.setColour(palette::accent.withAlpha(i == knob.selected ? 1.0f : 0.25f));
        const auto a = angleOf(i);
        g.drawLine(juce::Line<float>(polarPoint(centre, layout::switchTickRadius, a),
                                     polarPoint(centre, layout::switchTickRadius + 3, a)));

        if (i < 2 && knob.icons[i] != nullptr)
        {
            drawHalfSize(g, imageOf(images, knob.icons[i]), polarPoint(centre, layout::switchIconRadius, a),
                         i == knob.selected ? 1.0f : 0.25f);
        }
    }

    captionBelow(g, fonts, knob.caption, knob.bounds, layout::captionRise);
}

void paintSpreadType(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts,
                     int selected)
{
    const auto bounds = layout::spreadTypeSwitch;
    // spreadTypeKnobBox is relative to the switch, so it is moved by the switch's position.
    const auto box = layout::spreadTypeKnobBox + bounds.getPosition();
    const auto centre = box.getCentre();
    // Positions step by π/4 about π/2: 0, 1 and 2 give π/4, π/2 and 3π/4.
    const auto angleOf = [](int position) { return pi / 4 * (position - 1) + pi / 2; };
    drawRotated(g, imageOf(images, "archive/SmallGreyKnob.png"), box, angleOf(selected));

    const char* letters[] = {"A", "B", "C"};
    const juce::Rectangle<float> letterBoxes[] = {{bounds.getWidth() - 10, 0, 8, 16},
                                                  {bounds.getWidth() - 8, bounds.getWidth() / 2 - 8, 8, 16},
                                                  {bounds.getWidth() - 10, bounds.getHeight() - 16, 8, 16}};
    g.setFont(captionFont(fonts));

    for (int i = 0; i < 3; ++i)
    {
        g.setColour(palette::accent.withAlpha(i == selected ? 1.0f : 0.25f));
        const auto a = angleOf(i);
        g.drawLine(juce::Line<float>(polarPoint(centre, layout::smallSwitchTickRadius, a),
                                     polarPoint(centre, layout::smallSwitchTickRadius + 1.5f, a)));
        // Each letter's box is given relative to the switch and moved by its position. The letter
        // shares the tick's opacity, so only the selected letter is fully lit.
        g.drawText(letters[i], letterBoxes[i] + bounds.getPosition(), juce::Justification::centred, true);
    }
}

void paintRoomList(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts, int selected)
{
    const char* rooms[] = {" HALLWAY",  " BEDROOM A", " BEDROOM B", " OFFICE",   " STUDIO A",
                           " STUDIO B", " KITCHEN",   " STAIRCASE", " CORRIDOR", " WORKSHOP"};
    const auto list = layout::roomList;
    // Ten rows of equal height. The names start 24 in from the list's left, leaving room for the
    // tick.
    const auto rowHeight = list.getHeight() / 10;
    g.setFont(captionFont(fonts, 22));

    for (int i = 0; i < 10; ++i)
    {
        const auto row =
            juce::Rectangle<float>(list.getX() + 24, list.getY() + rowHeight * static_cast<float>(i),
                                   list.getWidth() - 24, rowHeight);
        g.setColour(i == selected ? palette::accent : palette::roomRow);
        g.drawText(rooms[i], row, juce::Justification::centredLeft, true);
    }

    // The tick is centred 12 in from the list's left, at the middle of the selected row. For
    // example, selected 3 (OFFICE) puts it at 3.5 row heights down.
    drawHalfSize(g, imageOf(images, "archive/Tick.png"),
                 {list.getX() + 12, list.getY() + rowHeight * (static_cast<float>(selected) + 0.5f)});
}

// An 11-tall track centred in the slider. The accent bar covers the fraction shown (0 to 1) from
// the left, rounded only on its left corners.
void paintSlider(juce::Graphics& g, juce::Rectangle<float> slider, float shown)
{
    const auto track = slider.withSizeKeepingCentre(slider.getWidth(), 11);
    g.setColour(palette::valueTrack);
    g.fillRoundedRectangle(track, 5.5f);
    juce::Path bar;
    bar.addRoundedRectangle(track.getX(), track.getY(), track.getWidth() * shown, 11, 5.5f, 5.5f, true, false,
                            true, false);
    g.setColour(palette::accent);
    g.fillPath(bar);
}

void paintLevelMeter(juce::Graphics& g, juce::Rectangle<float> meter, float level)
{
    const auto n = layout::levelMeterSegments;
    const auto size = layout::meterSegmentSize;
    // The pitch spreads n segments so that the lowest sits on the meter's bottom and the top of
    // the highest meets the meter's top.
    const auto pitch = (meter.getHeight() - size) / static_cast<float>(n - 1);

    for (int i = 0; i < n; ++i)
    {
        const auto share = static_cast<float>(i) / static_cast<float>(n);
        // Each segment's threshold rises with the square root of its index, from −100 at i = 0
        // towards 5, which it never reaches because share stays below 1. A segment lights when
        // level − 2 exceeds its threshold. For example, a level of −7 lights thresholds below −9:
        // those from −13 to −9 in the middle colour and those below −13 in the low colour.
        const auto threshold = 105 * std::sqrt(share) - 100;
        auto colour = palette::meterUnlit;

        if (level - 2 > threshold)
            colour = threshold > -3    ? palette::meterHigh
                     : threshold > -13 ? palette::meterMiddle
                                       : palette::meterLow;

        g.setColour(colour);
        g.fillRect(juce::Rectangle<float>(
            meter.getX(), meter.getBottom() - static_cast<float>(i) * pitch - size, size, size));
    }
}

void paintDuckerMeter(juce::Graphics& g, float gain)
{
    const auto meter = layout::duckerMeter;
    constexpr int n = 23;
    // A gain of 0.7 gives 16 of the 23 squares (indices 0 to 15) the first colour.
    const auto lit = static_cast<int>(n * gain);
    // The 3.5-wide squares are spaced so that the last one ends at the meter's right edge.
    const auto pitch = (meter.getWidth() - 3.5f) / (n - 1);

    for (int i = 0; i < n; ++i)
    {
        g.setColour(i < lit ? palette::meterUnlit : palette::meterLow);
        g.fillRect(juce::Rectangle<float>(meter.getX() + static_cast<float>(i) * pitch,
                                          meter.getY() + (meter.getHeight() - 3.5f) / 2, 3.5f, 3.5f));
    }
}

void paintPresetBar(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts,
                    const char* name)
{
    const auto bar = layout::presetBar;
    // A square at each end, as wide as the bar is tall. i walks faces in step with these squares.
    const auto squares = {bar.withWidth(bar.getHeight()),
                          bar.withTrimmedLeft(bar.getWidth() - bar.getHeight())};
    const char* faces[] = {"archive/presets/btn_presets_left_default.png",
                           "archive/presets/btn_presets_right_default.png"};
    int i = 0;

    for (const auto& square : squares)
    {
        g.saveState();
        // The arrow picture is drawn at arrowImageSize centred in its square, and clipped to the
        // square.
        g.reduceClipRegion(square.toNearestInt());
        g.setOpacity(1.0f);
        g.drawImage(imageOf(images, faces[i++]),
                    juce::Rectangle<float>(controls::arrowImageSize, controls::arrowImageSize)
                        .withCentre(square.getCentre()),
                    juce::RectanglePlacement::stretchToFit);
        g.restoreState();
    }

    g.setFont(fonts.caption.withHeight(14).withExtraKerningFactor(captionKerning));
    g.setColour(palette::presetNameValid);
    // The preset name is centred across the whole bar, between the arrows.
    g.drawText(name, bar, juce::Justification::centred, true);
}
} // namespace

void paintEditorMockup(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts)
{
    g.setOpacity(1.0f);
    // The faceplate is drawn first. Everything after it is painted over it in display units at the
    // layout's positions, and the caller supplies any offset or scale.
    g.drawImage(imageOf(images, "archive/base.png"), layout::editor, juce::RectanglePlacement::stretchToFit);

    const auto rise = layout::captionRise;
    // Sample values for each knob. The GAIN caption rises twice the usual amount and the STEREO
    // caption half of it.
    const MockKnob knobs[] = {
        {layout::gainKnob, "archive/BigGreyKnob.png", 5, ArcMode::fromTop, 0.62f, "GAIN", rise * 2},
        {layout::highCutKnob, "archive/MediumYellowKnob.png", 3, ArcMode::fromMaximum, 0.8f, "HIGH CUT",
         rise},
        {layout::lowCutKnob, "archive/MediumYellowKnob.png", 3, ArcMode::fromMinimum, 0.22f, "LOW CUT", rise},
        {layout::preDelayKnob, "archive/MediumYellowKnob.png", 3, ArcMode::fromMinimum, 0.35f, "PRE DELAY",
         rise},
        {layout::fatnessKnob, "archive/MediumGreyKnob.png", 3, ArcMode::fromMinimum, 0.4f, "FATNESS", rise},
        {layout::spreadKnob, "archive/MediumGreyKnob.png", 3, ArcMode::fromMinimum, 0.25f, "SPREAD", rise},
        {layout::stereoKnob, "archive/SmallYellowKnob.png", 2, ArcMode::symmetric, 0.7f, "STEREO", rise / 2},
        {layout::dryKnob, "archive/MediumGreyKnob.png", 3.5f, ArcMode::fromMinimum, 0.75f, "DRY", rise},
        {layout::wetKnob, "archive/MediumGreyKnob.png", 3.5f, ArcMode::fromMinimum, 0.55f, "WET", rise},
    };

    for (const auto& knob : knobs)
        paintKnob(g, images, fonts, knob);

    // The mic switch has two positions with icons, with position 1 selected, so the cardioid icon
    // is the lit one. The character switch has three positions and no icons, with the middle one
    // selected.
    paintSwitch(g, images, fonts,
                {layout::micSwitch, 2, 1, {"archive/icn_omni.png", "archive/icn_cardioid.png"}, "MIC"});
    paintSwitch(g, images, fonts, {layout::characterSwitch, 3, 1, {nullptr, nullptr}, "CHARACTER"});
    // Spread type A is selected, and the room list highlights OFFICE.
    paintSpreadType(g, images, fonts, 0);
    paintRoomList(g, images, fonts, 3);

    // SYNC and the note opener (sync off: the opener at half opacity).
    drawHalfSize(g, imageOf(images, "archive/checkbox_off.png"), layout::syncCheckbox.getCentre());
    captionBelow(g, fonts, "SYNC", layout::syncCheckbox, 3);
    g.setColour(palette::noteButton.withMultipliedAlpha(0.5f));
    g.fillRoundedRectangle(layout::noteOpener, 2);
    drawHalfSize(g, imageOf(images, "archive/notepicker/note_8d_black.png"), layout::noteOpener.getCentre(),
                 0.5f);

    // The ducker block.
    drawHalfSize(g, imageOf(images, "archive/On.png"), layout::duckerSwitch.getCentre());
    paintDuckerMeter(g, 0.7f);
    captionLeft(g, fonts, "DUCKER", layout::duckerMeter);
    paintSlider(g, layout::thresholdSlider, 0.6f);
    // The attack and release sample values go through pow(·, 0.7): 0.3 shows as about 0.43 of the
    // bar, and 0.5 as about 0.62.
    paintSlider(g, layout::attackSlider, std::pow(0.3f, 0.7f));
    paintSlider(g, layout::releaseSlider, std::pow(0.5f, 0.7f));
    captionLeft(g, fonts, "THRESHOLD", layout::thresholdSlider);
    captionLeft(g, fonts, "ATTACK", layout::attackSlider);
    captionLeft(g, fonts, "RELEASE", layout::releaseSlider);

    // Output.
    drawHalfSize(g, imageOf(images, "archive/Unlock.png"), layout::lockCheckbox.getCentre());
    paintLevelMeter(g, layout::leftMeter, -7);
    // At −2.5, level − 2 is −4.5, so the segments above −3 stay unlit.
    paintLevelMeter(g, layout::rightMeter, -2.5f);

    paintPresetBar(g, images, fonts, "INIT");

    g.setFont(fonts.caption.withHeight(11));
    g.setColour(palette::versionText);
    g.drawText("v1.0.2", layout::versionText, juce::Justification::centredRight, true);
}

void paintBrowserMockup(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts,
                        int overlay)
{
    // The browser still measures 370 x 270 display units. Sixteen-unit corners hold the frame, the
    // edges are stretched between them, and the centre piece fills the inside. overlay 0 shows the
    // plain browser, 1 the save-as dialog, and any other value the delete dialog.
    constexpr float W = 370, H = 270;
    const auto draw = [&](const char* name, juce::Rectangle<float> area)
    {
        g.setOpacity(1.0f);
        g.drawImage(imageOf(images, std::string("browser/") + name + ".png"), area,
                    juce::RectanglePlacement::stretchToFit);
    };

    draw("frame_top_left", {0, 0, 16, 16});
    draw("frame_top", {16, 0, W - 32, 16});
    draw("frame_top_right", {W - 16, 0, 16, 16});
    draw("frame_right", {W - 16, 16, 16, H - 32});
    draw("frame_bottom_right", {W - 16, H - 16, 16, 16});
    draw("frame_bottom", {16, H - 16, W - 32, 16});
    draw("frame_bottom_left", {0, H - 16, 16, 16});
    draw("frame_left", {0, 16, 16, H - 32});
    draw("frame_centre", {16, 16, W - 32, H - 32});

    juce::Path header;
    // The header is 40 tall, inset 12, with only its top corners rounded.
    header.addRoundedRectangle(12, 12, W - 24, 40, 2, 2, true, true, false, false);
    g.setColour(palette::browserHeader);
    g.fillPath(header);

    // 40% of the 338-unit inner width, 135.2. The category list spans 19 to 164.2, and the preset
    // list spans 171.2 to 350.
    const auto split = (W - 32) * 0.4f;
    draw("label_category", {19, 60, 41, 7});
    draw("label_preset", {split + 36, 60, 30, 7});
    g.setColour(palette::browserList);
    g.fillRoundedRectangle({19, 70, split + 10, H - 91}, 2);
    g.fillRoundedRectangle({split + 36, 70, (W - 32) * 0.6f - 24, H - 91}, 2);

    // The panel's buttons.
    const auto panelRight = 23 + W - 45;
    // panelRight is 348. Export is right-aligned there at 280 to 348, and load sits 8 to its left
    // at 212 to 272.
    draw("panel_save_disabled", {23, 20, 53, 24});
    draw("panel_save_as_normal", {23 + 61, 20, 72, 24});
    draw("panel_load_normal", {panelRight - 68 - 60 - 8, 20, 60, 24});
    draw("panel_export_pressed", {panelRight - 68, 20, 68, 24});

    // Some rows: categories on the left, the presets of one on the right.
    const auto rowFont = fonts.semiBold.withHeight(13);
    g.setFont(rowFont);
    const char* categories[] = {"INIT", "Ambience", "Drums", "Vocals", "User Presets"};
    const char* presets[] = {"Close Room", "Warm Hallway", "My Snare Room", "Tight Booth"};

    // Five category rows of 24 from y = 71, with the last one selected.
    for (int i = 0; i < 5; ++i)
    {
        const juce::Rectangle<float> row(19, 71 + 24.0f * static_cast<float>(i), split + 2, 24);

        if (i == 4)
        {
            g.setColour(palette::browserRowSelected);
            g.fillRect(row);
        }

        g.setColour(juce::Colours::white);
        g.drawText(categories[i], row.withTrimmedLeft(5), juce::Justification::centredLeft, true);
    }

    for (int i = 0; i < 4; ++i)
    {
        const juce::Rectangle<float> row(split + 39 - 3, 71 + 24.0f * static_cast<float>(i),
                                         (W - 32) * 0.6f - 34, 24);

        if (i == 1)
        {
            g.setColour(palette::browserRowSelected);
            g.fillRect(row);
        }

        g.setColour(juce::Colours::white);
        g.drawText(presets[i], row.withTrimmedLeft(5), juce::Justification::centredLeft, true);
        // Row 2 shows its trash can pressed, and the delete overlay names this row's preset. Each
        // 18 x 18 can is centred 10 in from its row's right edge.
        draw(i == 2 ? "trash_pressed" : "trash_normal",
             juce::Rectangle<float>(18, 18).withCentre({row.getRight() - 10, row.getCentreY()}));
    }

    if (overlay == 0)
        return;

    // The veil covers the panel inset by 13. The dialogs are centred on it at x = 185, y = 135.
    const juce::Rectangle<float> box(13, 13, W - 26, H - 26);
    g.setColour(palette::browserVeil);
    g.fillRect(box);

    if (overlay == 1)
    {
        // The 200-wide name field starts at x = 85 with its top at 125.4. The box behind it
        // reaches 7 beyond the field on each side.
        const auto left = box.getX() + box.getWidth() / 2 - 100;
        const auto top = box.getY() + box.getHeight() / 2 - 9.6f;
        g.setColour(palette::browserBox);
        g.fillRoundedRectangle(left - 7, box.getY() + box.getHeight() / 2 - 28, 214, 78, 4);
        g.setColour(palette::browserField);
        g.fillRoundedRectangle(left, top, 200, 24, 4);
        draw("label_preset_name", {left, top - 11, 53, 7});
        g.setColour(palette::browserFieldText);
        g.setFont(fonts.regular.withHeight(18));
        g.drawText("Warm Hallway", juce::Rectangle<float>(left + 4, top, 192, 24),
                   juce::Justification::centredLeft);
        // Both buttons are right-aligned to the field's right edge at 285: overwrite at 229 to
        // 285, and cancel at 169 to 217.
        const auto right = left + 200;
        draw("cancel_normal", {right - 48 - 56 - 8, top + 29, 48, 24});
        draw("overwrite_normal", {right - 56, top + 29, 56, 24});
    }
    else
    {
        // The 250 x 120 delete box is centred on the veil, at x = 60, y = 75.
        const auto left = box.getX() + box.getWidth() / 2 - 125;
        const auto top = box.getY() + box.getHeight() / 2 - 60;
        g.setColour(palette::browserBox);
        g.fillRoundedRectangle(left, top, 250, 120, 4);
        g.setColour(juce::Colours::white);
        g.setFont(fonts.regular.withHeight(22));
        g.drawText("Delete preset?", juce::Rectangle<float>(left + 5, top + 10, 240, 20),
                   juce::Justification::centred);
        g.setFont(fonts.regular.withHeight(16));
        g.drawText("My Snare Room", juce::Rectangle<float>(left + 5, top + 45, 240, 15),
                   juce::Justification::centred);
        draw("cancel_pressed", {left + 134, top + 86, 48, 24});
        draw("delete_normal", {left + 192, top + 86, 48, 24});
    }
}
} // namespace artwork
