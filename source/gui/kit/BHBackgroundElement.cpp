#include "gui/kit/BHBackgroundElement.h"

#include "gui/kit/BHDynamicImage.h"

BHBackgroundElement::BHBackgroundElement()
    : style(juce::Colour(0xff020202), 18.0f, juce::Font())
{
}

BHBackgroundElement::~BHBackgroundElement() = default;

void BHBackgroundElement::drawImage(juce::Graphics& g, const juce::Rectangle<float>& bounds,
                                    const juce::Point<float>& position)
{
    if (!image.isValid())
        return;

    g.drawImage(image,
                {position.x + bounds.getWidth() / 2 - imageSize.x / 2,
                 position.y + bounds.getHeight() / 2 - imageSize.y / 2, imageSize.x, imageSize.y},
                juce::RectanglePlacement::stretchToFit);
}

void BHBackgroundElement::drawCaption(juce::Graphics& g, const juce::Rectangle<float>& bounds,
                                      const juce::Point<float>& position)
{
    if (caption.isEmpty())
        return;

    g.setFont(style.font);
    g.setColour(style.colour);
    g.drawText(caption, getCaptionBounds(bounds, position), captionJustification(style.placement), true);
}

void BHBackgroundElement::drawExtra(juce::Graphics&, const juce::Rectangle<float>&, const juce::Point<float>&)
{
}

void BHBackgroundElement::renderInto(const juce::Component& component, float x, float y,
                                     BHDynamicImage* target)
{
    if (target == nullptr)
        return;

    juce::Graphics g(target->getImage());
    const auto bounds = component.getBounds().toFloat() * 2.0f;
    const juce::Point<float> position(x, y);

    drawImage(g, bounds, position);
    drawExtra(g, bounds, position);
    drawCaption(g, bounds, position);
}

juce::Rectangle<float> BHBackgroundElement::getCaptionBounds(const juce::Rectangle<float>& bounds,
                                                             const juce::Point<float>& position)
{
    if (caption.isEmpty())
        return {};

    const auto tw = style.font.getStringWidthFloat(caption);
    const auto th = style.fontHeight + 5.0f;
    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();
    const auto px = position.x;
    const auto py = position.y;

    juce::Point<float> topLeft;

    switch (style.placement)
    {
        case 0:
            topLeft = {px + w / 2 - tw / 2, py - th};
            break;
        case 1:
            topLeft = {px + w, py + h / 2 - th / 2};
            break;
        case 2:
            topLeft = {px + w / 2 - tw / 2, py + h};
            break;
        case 3:
            topLeft = {px - tw, py + h / 2 - th / 2};
            break;
        case 4:
            topLeft = {px, py - th};
            break;
        case 5:
            topLeft = {px + w - tw, py - th};
            break;
        case 6:
            topLeft = {px, py + h};
            break;
        case 7:
            topLeft = {px + w - tw, py + h};
            break;
        case 8:
            topLeft = {px + w / 2 - tw / 2, py + h / 2 - th / 2};
            break;
        default:
            break;
    }

    return {topLeft.x + style.offset.x, topLeft.y + style.offset.y, tw, th};
}

juce::Justification BHBackgroundElement::captionJustification(int placement)
{
    switch (placement)
    {
        case 0:
            return juce::Justification::centredBottom;
        case 1:
            return juce::Justification::centredLeft;
        case 2:
            return juce::Justification::centredTop;
        case 3:
            return juce::Justification::centredRight;
        case 4:
            return juce::Justification::bottomLeft;
        case 5:
            return juce::Justification::bottomRight;
        case 6:
            return juce::Justification::topLeft;
        case 7:
            return juce::Justification::topRight;
        default:
            return juce::Justification::centred;
    }
}

void BHBackgroundElement::setContent(const juce::Image& newImage, const juce::String& newCaption,
                                     const BHTextStyle& newStyle)
{
    setImage(newImage);
    caption = newCaption;
    style = newStyle;
}

void BHBackgroundElement::setImage(const juce::Image& newImage)
{
    image = newImage;
    imageSize = image.isValid() ? juce::Point<float>(static_cast<float>(image.getWidth()),
                                                     static_cast<float>(image.getHeight()))
                                : juce::Point<float>();
}

void BHBackgroundElement::setCaption(const juce::String& newCaption)
{
    caption = newCaption;
}

void BHBackgroundElement::setStyle(const BHTextStyle& newStyle)
{
    style = newStyle;
}
