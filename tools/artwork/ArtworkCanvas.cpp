#include "ArtworkCanvas.h"

#include "room_generator/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork
{
float portableSine(double radians)
{
    return static_cast<float>(roommodel::portableSin(radians));
}

float portableCosine(double radians)
{
    return static_cast<float>(roommodel::portableCos(radians));
}

juce::Point<float> polarPoint(juce::Point<float> centre, float distance, double angle)
{
    return {centre.x + distance * portableSine(angle), centre.y - distance * portableCosine(angle)};
}

void addArc(juce::Path& path, juce::Point<float> centre, float radius, double fromAngle, double toAngle,
            bool startAsNewSubPath)
{
    const auto sweep = toAngle - fromAngle;
    const auto segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (pi / 2) - 1e-9)));
    const auto step = sweep / segments;

    // A cubic through the ends of an arc of angle a, with its control points on the tangents
    // at 4/3 tan(a/4) of the radius, stays within 0.03 % of the circle for a quarter turn.
    const auto quarter = step / 4;
    const auto handle =
        static_cast<float>(4.0 / 3.0 * roommodel::portableSin(quarter) / roommodel::portableCos(quarter)) *
        radius;

    auto start = polarPoint(centre, radius, fromAngle);

    if (startAsNewSubPath)
        path.startNewSubPath(start);
    else
        path.lineTo(start);

    for (int i = 0; i < segments; ++i)
    {
        const auto a0 = fromAngle + step * i;
        const auto a1 = a0 + step;
        const auto end = polarPoint(centre, radius, a1);

        // The tangent of the clockwise circle at angle a points along (cos a, sin a).
        const juce::Point<float> tangent0{portableCosine(a0), portableSine(a0)};
        const juce::Point<float> tangent1{portableCosine(a1), portableSine(a1)};
        path.cubicTo(start + tangent0 * handle, end - tangent1 * handle, end);
        start = end;
    }
}

juce::AffineTransform rotationAbout(double angle, juce::Point<float> centre)
{
    const auto c = portableCosine(angle);
    const auto s = portableSine(angle);
    return juce::AffineTransform::translation(-centre.x, -centre.y)
        .followedBy(juce::AffineTransform(c, -s, 0, s, c, 0))
        .translated(centre.x, centre.y);
}

juce::PathStrokeType stroke(float width, juce::PathStrokeType::EndCapStyle ends)
{
    return juce::PathStrokeType(width, juce::PathStrokeType::mitered, ends);
}

namespace
{
// One pass of a running mean of width 2 * radius + 1 along a line of `count` values spaced
// `stride` apart; the line's ends are treated as empty.
void boxBlurLine(float* values, int count, int stride, int radius, std::vector<float>& scratch)
{
    scratch.assign(static_cast<size_t>(count), 0.0f);
    const auto width = static_cast<float>(2 * radius + 1);
    float sum = 0;

    for (int i = 0; i <= radius && i < count; ++i)
        sum += values[i * stride];

    for (int i = 0; i < count; ++i)
    {
        scratch[static_cast<size_t>(i)] = sum / width;

        if (i + radius + 1 < count)
            sum += values[(i + radius + 1) * stride];

        if (i - radius >= 0)
            sum -= values[(i - radius) * stride];
    }

    for (int i = 0; i < count; ++i)
        values[i * stride] = scratch[static_cast<size_t>(i)];
}

// Three box passes in each direction: close to a Gaussian blur, with no transcendental maths.
void blur(std::vector<float>& values, int width, int height, float sigma)
{
    const auto radius = static_cast<int>(std::floor(std::sqrt(sigma * sigma + 1.0f) + 0.5f));

    if (radius < 1)
        return;

    std::vector<float> scratch;

    for (int pass = 0; pass < 3; ++pass)
    {
        for (int y = 0; y < height; ++y)
            boxBlurLine(values.data() + y * width, width, 1, radius, scratch);

        for (int x = 0; x < width; ++x)
            boxBlurLine(values.data() + x, height, width, radius, scratch);
    }
}

// Renders `shape` (in display pixels, under `transform`) into a coverage mask covering
// `pixelArea` of the target, blurs it and returns it as a single-channel image.
juce::Image blurredMask(const juce::Path& shape, const juce::AffineTransform& transform,
                        juce::Rectangle<int> pixelArea, float sigma)
{
    juce::Image mask(juce::Image::SingleChannel, pixelArea.getWidth(), pixelArea.getHeight(), true,
                     juce::SoftwareImageType());
    {
        juce::Graphics maskGraphics(mask);
        maskGraphics.setColour(juce::Colours::white);
        maskGraphics.fillPath(shape, transform.translated(static_cast<float>(-pixelArea.getX()),
                                                          static_cast<float>(-pixelArea.getY())));
    }

    const auto width = mask.getWidth();
    const auto height = mask.getHeight();
    std::vector<float> values(static_cast<size_t>(width * height));

    {
        const juce::Image::BitmapData pixels(mask, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                values[static_cast<size_t>(y * width + x)] = *pixels.getPixelPointer(x, y);
    }

    blur(values, width, height, sigma);

    const juce::Image::BitmapData pixels(mask, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto v = values[static_cast<size_t>(y * width + x)];
            *pixels.getPixelPointer(x, y) = static_cast<juce::uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f));
        }

    return mask;
}
} // namespace

Canvas::Canvas(juce::Image& image, float scale)
    : target(image)
    , pixelScale(scale)
    , g(image)
{
    g.addTransform(juce::AffineTransform::scale(scale));
}

juce::Rectangle<float> Canvas::area() const
{
    return target.getBounds().toFloat() / pixelScale;
}

void Canvas::softShape(const juce::Path& shape, juce::Colour colour, float softness,
                       juce::Point<float> offset)
{
    const auto toPixels = juce::AffineTransform::translation(offset).scaled(pixelScale);
    const auto sigma = softness * pixelScale / 2;
    const auto margin = static_cast<int>(std::ceil(sigma * 3)) + 2;
    const auto pixelArea =
        shape.getBoundsTransformed(toPixels).getSmallestIntegerContainer().expanded(margin).getIntersection(
            target.getBounds());

    if (pixelArea.isEmpty())
        return;

    const auto mask = blurredMask(shape, toPixels, pixelArea, sigma);

    g.saveState();
    g.addTransform(juce::AffineTransform::scale(1.0f / pixelScale));
    g.setColour(colour);
    g.drawImageAt(mask, pixelArea.getX(), pixelArea.getY(), true);
    g.restoreState();
}

void Canvas::innerShadow(const juce::Path& shape, juce::Colour colour, float softness,
                         juce::Point<float> offset)
{
    // The shadow is cast by everything outside the shape: a frame around it with the shape as
    // its hole, blurred, moved and seen only through the shape.
    const auto reach = softness * 3 + offset.getDistanceFromOrigin() + 2;
    juce::Path frame;
    frame.addRectangle(shape.getBounds().expanded(reach));
    frame.addPath(shape);
    frame.setUsingNonZeroWinding(false);

    g.saveState();
    g.reduceClipRegion(shape);
    softShape(frame, colour, softness, offset);
    g.restoreState();
}

float capitalHeight(const juce::Font& font)
{
    juce::GlyphArrangement capital;
    capital.addLineOfText(font, "H", 0, 0);
    juce::Path outline;
    capital.createPath(outline);
    return outline.getBounds().getHeight();
}

juce::Font fittedFont(const juce::Font& font, float height, const juce::String& text, float maxWidth)
{
    auto fitted = font.withHeight(height);
    const auto width = fitted.getStringWidthFloat(text);

    if (width > maxWidth && width > 0)
        fitted.setHorizontalScale(fitted.getHorizontalScale() * maxWidth / width);

    return fitted;
}

void drawTextLine(juce::Graphics& g, const juce::Font& font, const juce::String& text,
                  juce::Rectangle<float> area, juce::Justification justification)
{
    // Place by the cap height rather than the font's ascent, so that capitals and figures sit
    // optically centred whatever the face's line metrics.
    const auto capHeight = capitalHeight(font);

    const auto width = font.getStringWidthFloat(text);
    auto x = area.getX();

    if (justification.testFlags(juce::Justification::horizontallyCentred))
        x = area.getCentreX() - width / 2;
    else if (justification.testFlags(juce::Justification::right))
        x = area.getRight() - width;

    auto baseline = area.getCentreY() + capHeight / 2;

    if (justification.testFlags(juce::Justification::top))
        baseline = area.getY() + capHeight;
    else if (justification.testFlags(juce::Justification::bottom))
        baseline = area.getBottom();

    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font, text, x, baseline);
    juce::Path outlines;
    glyphs.createPath(outlines);
    g.fillPath(outlines);
}
} // namespace artwork
