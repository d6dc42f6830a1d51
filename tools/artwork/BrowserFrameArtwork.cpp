// The preset browser's frame and its column captions.
//
// The browser assembles its panel from nine pieces: four corners, four edges stretched along
// their sides, and a centre stretched over the inside. Every piece is computed pixel by pixel
// from one description of the panel's rim, so that the pieces meet without seams: an opaque
// body, an opaque border line a little lighter than the body with rounded corners, and outside
// the line a soft shadow that is lightest above the panel and heaviest below it.

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

#include <algorithm>
#include <cmath>

namespace artwork
{
namespace
{
using namespace browser;

struct Sides
{
    bool top, bottom, left, right;
};

constexpr Sides sidesOf(FramePiece piece)
{
    switch (piece)
    {
        case FramePiece::top:
            return {true, false, false, false};
        case FramePiece::bottom:
            return {false, true, false, false};
        case FramePiece::left:
            return {false, false, true, false};
        case FramePiece::right:
            return {false, false, false, true};
        case FramePiece::topLeft:
            return {true, false, true, false};
        case FramePiece::topRight:
            return {true, false, false, true};
        case FramePiece::bottomLeft:
            return {false, true, true, false};
        case FramePiece::bottomRight:
            return {false, true, false, true};
        case FramePiece::centre:
            break;
    }

    return {false, false, false, false};
}

struct Shadow
{
    float nearOpacity; // next to the line, of 255
    float reach;       // stored pixels
};

constexpr Shadow topShadow{shadowTopOpacity, shadowTopReachStored};
constexpr Shadow bottomShadow{shadowBottomOpacity, shadowBottomReachStored};
constexpr Shadow sideShadow{shadowSideOpacity, shadowSideReachStored};

// Where a point of the piece lies against the rim: its signed distance outside the line's outer
// edge (negative inside), and the shadow that falls there.
struct RimPoint
{
    float outside;
    Shadow shadow;
};

RimPoint rimPoint(Sides sides, float x, float y)
{
    constexpr auto edge = static_cast<float>(frameLineInsetStored);
    constexpr auto size = static_cast<float>(framePieceStored);
    constexpr auto radius = frameCornerRadiusStored;
    constexpr auto cornerCentre = edge + radius;
    constexpr auto inside = -1000.0f;

    // Depths into the panel from the piece's outer edges.
    const auto fromHorizontalEdge = sides.top ? y : sides.bottom ? size - y : inside;
    const auto fromVerticalEdge = sides.left ? x : sides.right ? size - x : inside;
    const auto horizontalShadow = sides.top ? topShadow : bottomShadow;

    if (!sides.top && !sides.bottom && !sides.left && !sides.right)
        return {inside, sideShadow};

    if (!sides.left && !sides.right)
        return {edge - fromHorizontalEdge, horizontalShadow};

    if (!sides.top && !sides.bottom)
        return {edge - fromVerticalEdge, sideShadow};

    // A corner: straight beyond the arc's reach, round within it, with the shadow blending
    // from one side's to the other's round the arc.
    const auto dx = cornerCentre - fromVerticalEdge;
    const auto dy = cornerCentre - fromHorizontalEdge;

    if (dx > 0 && dy > 0)
    {
        const auto share = dy / (dx + dy);
        const Shadow blended{sideShadow.nearOpacity +
                                 (horizontalShadow.nearOpacity - sideShadow.nearOpacity) * share,
                             sideShadow.reach + (horizontalShadow.reach - sideShadow.reach) * share};
        return {std::sqrt(dx * dx + dy * dy) - radius, blended};
    }

    if (dx > 0)
        return {edge - fromVerticalEdge, sideShadow};

    if (dy > 0)
        return {edge - fromHorizontalEdge, horizontalShadow};

    return {std::max(edge - fromHorizontalEdge, edge - fromVerticalEdge), sideShadow};
}

// Opacity (of 255) of the shadow at a distance outside the line: from its near value next to
// the line down to the far value at its reach, easing out, and nothing beyond.
float shadowOpacity(const Shadow& shadow, float outside)
{
    if (outside > shadow.reach)
        return 0;

    const auto t = std::clamp((outside - 0.5f) / (shadow.reach - 1), 0.0f, 1.0f);
    const auto far = static_cast<float>(shadowFarOpacity);
    return far + (shadow.nearOpacity - far) * (1 - t) * (1 - t);
}

void paintPiece(juce::Image& image, Sides sides)
{
    constexpr int subsamples = 4;
    constexpr auto step = 1.0f / static_cast<float>(subsamples);
    constexpr auto lineWidth = static_cast<float>(frameLineWidthStored);
    const auto body = palette::browserBody;
    const auto line = palette::browserLine;

    juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // Coverage of body, line and outside, from a grid of samples in the pixel.
            float inBody = 0, onLine = 0, outside = 0;

            for (int sy = 0; sy < subsamples; ++sy)
                for (int sx = 0; sx < subsamples; ++sx)
                {
                    const auto point =
                        rimPoint(sides, static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                                 static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step);
                    auto& share = point.outside > 0 ? outside : point.outside > -lineWidth ? onLine : inBody;
                    share += step * step;
                }

            const auto centre = rimPoint(sides, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const auto shadow = shadowOpacity(centre.shadow, std::max(centre.outside, 0.5f)) / 255.0f;

            const auto alpha = inBody + onLine + outside * shadow;
            const auto channel = [&](juce::uint8 bodyValue, juce::uint8 lineValue)
            { return alpha > 0 ? (inBody * bodyValue + onLine * lineValue) / alpha : 0.0f; };

            const auto toByte = [](float v)
            { return static_cast<juce::uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
            pixels.setPixelColour(x, y,
                                  juce::Colour::fromRGBA(toByte(channel(body.getRed(), line.getRed())),
                                                         toByte(channel(body.getGreen(), line.getGreen())),
                                                         toByte(channel(body.getBlue(), line.getBlue())),
                                                         toByte(alpha * 255)));
        }
}

// The column captions: light capitals in Overpass SemiBold filling the caption's height, with
// the same letter spacing in every caption so that they read as one set.
const juce::StringArray captionTexts{"CATEGORY", "PRESET", "PRESET NAME"};
const float captionStoredWidths[] = {82, 60, 106};
constexpr float captionStoredHeight = 14;

juce::Font captionFont(const juce::Font& semiBold)
{
    const auto height = captionStoredHeight / storedScale;
    const auto capRatio = capitalHeight(semiBold.withHeight(100)) / 100;
    const auto font = semiBold.withHeight(height * captionCapHeightFraction / capRatio);

    // The widest spacing that every caption still fits at, up to an airy 0.12.
    auto tracking = 0.12f;

    for (int i = 0; i < captionTexts.size(); ++i)
    {
        const auto text = captionTexts[i];
        const auto room = captionStoredWidths[i] / storedScale - 0.5f;
        const auto plain = font.getStringWidthFloat(text);
        const auto perUnit = font.withExtraKerningFactor(1.0f).getStringWidthFloat(text) - plain;

        if (perUnit > 0)
            tracking = std::min(tracking, (room - plain) / perUnit);
    }

    return font.withExtraKerningFactor(std::max(0.0f, tracking));
}

void paintCaption(Canvas& canvas, const ArtworkFonts& fonts, const juce::String& text)
{
    auto& g = canvas.graphics();
    g.setColour(palette::browserLabel);
    const auto font = captionFont(fonts.semiBold);
    drawTextLine(g, fittedFont(font, font.getHeight(), text, canvas.area().getWidth()), text, canvas.area(),
                 juce::Justification::centredLeft);
}
} // namespace

template <FramePiece piece>
void paintFramePiece(Canvas& canvas, const ArtworkFonts&)
{
    paintPiece(canvas.image(), sidesOf(piece));
}

template void paintFramePiece<FramePiece::top>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::left>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::right>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::bottom>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::topLeft>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::topRight>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::bottomLeft>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::bottomRight>(Canvas&, const ArtworkFonts&);
template void paintFramePiece<FramePiece::centre>(Canvas&, const ArtworkFonts&);

void paintCategoryCaption(Canvas& canvas, const ArtworkFonts& fonts)
{
    paintCaption(canvas, fonts, captionTexts[0]);
}

void paintPresetCaption(Canvas& canvas, const ArtworkFonts& fonts)
{
    paintCaption(canvas, fonts, captionTexts[1]);
}

void paintPresetNameCaption(Canvas& canvas, const ArtworkFonts& fonts)
{
    paintCaption(canvas, fonts, captionTexts[2]);
}
} // namespace artwork
