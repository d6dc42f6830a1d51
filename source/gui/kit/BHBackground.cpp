#include "gui/kit/BHBackground.h"

#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHBackgroundLayer.h"

BHBackground::Delegate::~Delegate() = default;

BHBackground::BHBackground() = default;

BHBackground::~BHBackground() = default;

void BHBackground::render(juce::Component& owner, float width, float height)
{
    renderedImage = {};
    dynamicImage.reset();
    dynamicImage =
        std::make_unique<BHDynamicImage>(static_cast<int>(2.0f * width), static_cast<int>(2.0f * height));

    {
        juce::Graphics g(dynamicImage->getImage());
        g.fillAll(fillColour);

        if (baseImage.isValid())
            g.drawImage(baseImage, {0.0f, 0.0f, 2.0f * width, 2.0f * height},
                        juce::RectanglePlacement::stretchToFit);

        if (delegate != nullptr)
        {
            g.saveState();
            g.addTransform(juce::AffineTransform::scale(2.0f));
            delegate->paintBackground(g, width, height);
            g.restoreState();
        }
    }

    renderChildren(owner.getChildren(), dynamicImage.get(), 0.0f, 0.0f);

    dynamicImage->refreshBitmapData();
    renderedImage = dynamicImage->getImage();
}

void BHBackground::renderChildren(const juce::Array<juce::Component*>& children, BHDynamicImage* target,
                                  float x, float y)
{
    // A copy: an element may add or remove components while it draws.
    const juce::Array<juce::Component*> walk(children);

    for (auto* child : walk)
    {
        const auto childX = static_cast<float>(child->getX());
        const auto childY = static_cast<float>(child->getY());

        if (auto* element = dynamic_cast<BHBackgroundElement*>(child);
            element != nullptr && child->isVisible())
            element->renderInto(*child, 2.0f * (childX + x), 2.0f * (childY + y), target);

        if (dynamic_cast<BHBackgroundLayer*>(child) == nullptr && child->isVisible())
            renderChildren(child->getChildren(), target, x + childX, y + childY);
    }
}

void BHBackground::drawRenderedImage(juce::Graphics& g, juce::Rectangle<float> area) const
{
    if (!renderedImage.isValid())
        return;

    g.drawImage(renderedImage, area, juce::RectanglePlacement::stretchToFit);
}
