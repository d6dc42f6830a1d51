// The preset browser's button faces and the list rows' trash can. A face is a rounded, softly
// shaded plate in the colour of its action (green to keep, blue to bring in, red to send out or
// back off, yellow to overwrite, grey when it cannot be used), with a small icon where the panel
// has one and the label in light Overpass SemiBold.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

namespace artwork
{
namespace
{
// Draws the preset browser's button faces and its trash can. Each paintButtonFace instance looks
// up its button's label, icon, colour and press behaviour in lookOf, then hands them to paintFace,
// which lays down the shaded plate and draws the icon (from iconLines) and the label centred
// together as one group. The face picks the plate's state: normal, pressed (sunk and recoloured)
// or disabled (grey with faint ink). Only the combinations instantiated below the template exist,
// so another button and face pairing needs its own line there. The two trash routines share
// paintTrash and differ only in colour and glow.
enum class Icon
{
    none,
    plus,
    tick,
    intoTray,
    outOfTray
};

// lighterWhenPressed chooses how a pressed face changes its colour: true brightens the plate by
// 0.3, false darkens it by 0.35.
struct ButtonLook
{
    const char* label;
    Icon icon;
    juce::Colour colour;
    bool lighterWhenPressed;
};

// The switch returns for each enumerator. The grey look with an empty label after it is reached
// only by a value outside the enum.
ButtonLook lookOf(BrowserButton button)
{
    switch (button)
    {
        case BrowserButton::panelSaveAs:
            return {"Save as...", Icon::plus, palette::buttonGreen, true};
        case BrowserButton::panelSave:
            return {"Save", Icon::tick, palette::buttonGreen, false};
        case BrowserButton::panelLoad:
            return {"Load...", Icon::intoTray, palette::buttonBlue, false};
        case BrowserButton::panelExport:
            return {"Export...", Icon::outOfTray, palette::buttonRed, false};
        case BrowserButton::cancel:
            return {"Cancel", Icon::none, palette::buttonRed, false};
        case BrowserButton::saveAsSave:
            return {"Save", Icon::none, palette::buttonGreen, false};
        case BrowserButton::overwrite:
            return {"Overwrite", Icon::none, palette::buttonYellow, false};
        case BrowserButton::confirmDelete:
            return {"Delete", Icon::none, palette::buttonGreen, false};
    }

    return {"", Icon::none, palette::buttonGrey, false};
}

// The icon's strokes in a square box.
juce::Path iconLines(Icon icon, juce::Rectangle<float> box)
{
    // Every point is a fraction of the box, taken through getRelativePoint. For example, in a
    // 9-pixel box at the origin the plus's vertical stroke runs from (4.5, 0.9) to (4.5, 8.1).
    juce::Path lines;
    const auto at = [&](float x, float y) { return box.getRelativePoint(x, y); };

    switch (icon)
    {
        case Icon::none:
            break;
        case Icon::plus:
            lines.startNewSubPath(at(0.5f, 0.1f));
            lines.lineTo(at(0.5f, 0.9f));
            lines.startNewSubPath(at(0.1f, 0.5f));
            lines.lineTo(at(0.9f, 0.5f));
            break;
        case Icon::tick:
            lines.startNewSubPath(at(0.08f, 0.55f));
            lines.lineTo(at(0.38f, 0.84f));
            lines.lineTo(at(0.92f, 0.2f));
            break;
        case Icon::intoTray:
        case Icon::outOfTray:
        {
            lines.startNewSubPath(at(0.05f, 0.55f));
            lines.lineTo(at(0.05f, 0.95f));
            lines.lineTo(at(0.95f, 0.95f));
            lines.lineTo(at(0.95f, 0.55f));

            // Both tray icons share the open tray. Only the arrow flips. For intoTray the tip is
            // at 0.68 with barbs above it at 0.42, so it points down into the tray. For outOfTray
            // the tip is at 0.02 with barbs below it at 0.28, so it points up and out.
            const auto into = icon == Icon::intoTray;
            const auto tipY = into ? 0.68f : 0.02f;
            const auto tailY = into ? 0.02f : 0.68f;
            const auto barbY = into ? 0.42f : 0.28f;
            lines.startNewSubPath(at(0.5f, tailY));
            lines.lineTo(at(0.5f, tipY));
            lines.startNewSubPath(at(0.24f, barbY));
            lines.lineTo(at(0.5f, tipY));
            lines.lineTo(at(0.76f, barbY));
            break;
        }
    }

    return lines;
}

void paintFace(Canvas& canvas, const ArtworkFonts& fonts, const ButtonLook& look, ButtonFace face)
{
    auto& g = canvas.graphics();
    // The half-pixel inset keeps the 0.6-wide rim stroke, which is centred on the plate's edge,
    // inside the picture.
    const auto bounds = canvas.area().reduced(0.5f);
    juce::Path plate;
    plate.addRoundedRectangle(bounds, browser::buttonCorner);

    auto colour = look.colour;

    // A disabled face turns grey whatever the button's own colour. This overrides both the button
    // colour and the pressed recolouring.
    if (face == ButtonFace::disabled)
        colour = palette::buttonGrey;
    else if (face == ButtonFace::pressed)
        colour = look.lighterWhenPressed ? colour.brighter(0.3f) : colour.darker(0.35f);

    // The plate: lit from above, with a bright top edge and a darker rim.
    g.setGradientFill(juce::ColourGradient::vertical(colour.brighter(0.12f), colour.darker(0.15f), bounds));
    g.fillPath(plate);

    // A pressed plate gets an inner shadow so it reads as sunk. Otherwise the plate's outline is
    // stroked 0.6 pixels lower and clipped to the plate, so only its inner top edge shows as a
    // bright line.
    if (face == ButtonFace::pressed)
        canvas.innerShadow(plate, palette::shadeStrong, 1.6f, {0, 1.0f});
    else
    {
        g.saveState();
        g.reduceClipRegion(plate);
        g.setColour(palette::highlightFaint);
        g.strokePath(plate, stroke(1.0f), juce::AffineTransform::translation(0, 0.6f));
        g.restoreState();
    }

    g.setColour(palette::shade);
    g.strokePath(plate, stroke(0.6f));

    // Icon and label, centred together.
    const auto ink = face == ButtonFace::disabled ? palette::buttonLabelFaint : palette::buttonLabel;
    // With an icon, the label gives up 13 pixels (a 9-pixel icon and a 4-pixel gap) besides the
    // 8-pixel margin. On a 79-pixel plate that leaves room = 79 - 8 - 9 - 4 = 58 for the label's
    // font to fit into.
    const auto iconSize = look.icon == Icon::none ? 0.0f : browser::buttonIconSize;
    const auto gap = look.icon == Icon::none ? 0.0f : 4.0f;
    const auto room = bounds.getWidth() - 8 - iconSize - gap;
    const auto font = fittedFont(fonts.semiBold, browser::buttonLabelHeight, look.label, room);
    const auto textWidth = font.getStringWidthFloat(look.label);
    // left centres the whole group of icon, gap and text. A 40-pixel label with an icon makes a
    // 53-pixel group, so it starts 26.5 pixels left of the plate's centre.
    const auto left = bounds.getCentreX() - (iconSize + gap + textWidth) / 2;

    const auto shadowOffset = juce::AffineTransform::translation(0, 0.5f);
    juce::Path icon;

    if (look.icon != Icon::none)
    {
        const juce::Rectangle<float> iconBox(left, bounds.getCentreY() - iconSize / 2, iconSize, iconSize);
        // The icon strokes become a filled outline, so the icon can be filled twice like the text:
        // once offset as the shadow and once as the ink.
        stroke(1.3f).createStrokedPath(icon, iconLines(look.icon, iconBox));
    }

    // A dark shadow under the ink keeps the light label legible on the brighter plates.
    const juce::Rectangle<float> textArea(left + iconSize + gap, bounds.getY(), textWidth + 1,
                                          bounds.getHeight());

    // Disabled faces get no shadow. For the others, the icon and label are first drawn 0.5 pixels
    // lower in shade, and the ink goes over them. With no icon, the icon path is empty and filling
    // it draws nothing.
    if (face != ButtonFace::disabled)
    {
        g.setColour(palette::shade);
        g.fillPath(icon, shadowOffset);
        g.saveState();
        g.addTransform(shadowOffset);
        drawTextLine(g, font, look.label, textArea, juce::Justification::centredLeft);
        g.restoreState();
    }

    g.setColour(ink);
    g.fillPath(icon);
    drawTextLine(g, font, look.label, textArea, juce::Justification::centredLeft);
}

// The shape is built from fractions of the canvas, so the can scales with whatever size the
// catalogue gives it.
void paintTrash(Canvas& canvas, juce::Colour colour, bool lit)
{
    auto& g = canvas.graphics();
    const auto box = canvas.area();
    const auto at = [&](float x, float y) { return box.getRelativePoint(x, y); };

    juce::Path can;
    // Lid with its handle.
    can.addRoundedRectangle(at(0.2f, 0.2f).x, at(0.2f, 0.2f).y, box.getWidth() * 0.6f,
                            box.getHeight() * 0.08f, box.getWidth() * 0.03f);
    juce::Path handle;
    handle.startNewSubPath(at(0.4f, 0.2f));
    handle.lineTo(at(0.4f, 0.13f));
    handle.lineTo(at(0.6f, 0.13f));
    handle.lineTo(at(0.6f, 0.2f));
    juce::Path handleOutline;
    // The handle is an open polyline. It is stroked into an outline with butt ends so it joins the
    // lid as a filled shape.
    stroke(box.getWidth() * 0.06f, juce::PathStrokeType::butt).createStrokedPath(handleOutline, handle);
    can.addPath(handleOutline);

    // Body, narrowing towards its foot, with three slots.
    juce::Path body;
    body.startNewSubPath(at(0.25f, 0.32f));
    body.lineTo(at(0.75f, 0.32f));
    body.lineTo(at(0.7f, 0.86f));
    body.quadraticTo(at(0.69f, 0.9f), at(0.65f, 0.9f));
    body.lineTo(at(0.35f, 0.9f));
    body.quadraticTo(at(0.31f, 0.9f), at(0.3f, 0.86f));
    body.closeSubPath();

    // Three narrow rounded slots, each 0.05 of the width wide, are centred on x 0.4, 0.5 and 0.6
    // inside the body.
    for (const auto x : {0.4f, 0.5f, 0.6f})
        body.addRoundedRectangle(at(x, 0.42f).x - box.getWidth() * 0.025f, at(x, 0.42f).y,
                                 box.getWidth() * 0.05f, box.getHeight() * 0.36f, box.getWidth() * 0.025f);

    // Even-odd filling makes the slots holes in the body. It also holds for the whole can because
    // the parts do not overlap: the handle lies above 0.2, the lid spans 0.2 to 0.28, and the body
    // starts at 0.32.
    body.setUsingNonZeroWinding(false);
    can.addPath(body);
    can.setUsingNonZeroWinding(false);

    // When lit, a soft copy of the shape in the half-transparent colour is drawn under the solid
    // can.
    if (lit)
        canvas.softShape(can, colour.withAlpha(0.5f), 1.6f);

    g.setColour(colour);
    g.fillPath(can);
}
} // namespace

// The button and face are template arguments, so each catalogue entry can point at a plain
// function with the routine signature.
template <BrowserButton button, ButtonFace face>
void paintButtonFace(Canvas& canvas, const ArtworkFonts& fonts)
{
    paintFace(canvas, fonts, lookOf(button), face);
}

// panelSave and saveAsSave are the only buttons with a disabled face. A pairing not listed here
// has no definition and fails to link.
template void paintButtonFace<BrowserButton::panelSaveAs, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelSaveAs, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelSave, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelSave, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelSave, ButtonFace::disabled>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelLoad, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelLoad, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelExport, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::panelExport, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::cancel, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::cancel, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::saveAsSave, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::saveAsSave, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::saveAsSave, ButtonFace::disabled>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::overwrite, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::overwrite, ButtonFace::pressed>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::confirmDelete, ButtonFace::normal>(Canvas&, const ArtworkFonts&);
template void paintButtonFace<BrowserButton::confirmDelete, ButtonFace::pressed>(Canvas&,
                                                                                 const ArtworkFonts&);

// The fonts are unused. The normal can is dim and has no glow.
void paintTrashNormal(Canvas& canvas, const ArtworkFonts&)
{
    paintTrash(canvas, palette::trashDim, false);
}

// The pressed can is bright and drawn with its soft glow.
void paintTrashPressed(Canvas& canvas, const ArtworkFonts&)
{
    paintTrash(canvas, palette::trashBright, true);
}
} // namespace artwork
