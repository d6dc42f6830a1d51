#pragma once

#include "gui/kit/BHTextStyle.h"

class BHDynamicImage;

/** Mixin through which a widget contributes a fixed image and a caption to its owner's
    pre-rendered background (BHBackground). Widgets derive from juce::Component (or a component
    class) first and from this second.

    In every drawing operation `bounds` is the widget's bounds in its parent with each coordinate
    doubled, and `position` the widget's top-left corner in the background, also doubled: the
    background has twice the display resolution. Changes show at the next render.
*/
class BHBackgroundElement
{
public:
    BHBackgroundElement();
    virtual ~BHBackgroundElement();

    /** Draws the image centred on the widget at its own pixel size (half its size on screen). */
    virtual void drawImage(juce::Graphics& g, const juce::Rectangle<float>& bounds,
                           const juce::Point<float>& position);
    virtual void drawCaption(juce::Graphics& g, const juce::Rectangle<float>& bounds,
                             const juce::Point<float>& position);
    /** Room for a widget's own static drawing between image and caption; draws nothing here. */
    virtual void drawExtra(juce::Graphics& g, const juce::Rectangle<float>& bounds,
                           const juce::Point<float>& position);
    /** Draws image, extra and caption of `component` (the widget itself) at (x, y) of the target. */
    virtual void renderInto(const juce::Component& component, float x, float y, BHDynamicImage* target);
    /** The caption's box for the style's placement; (0, 0, 0, 0) for an empty caption. */
    virtual juce::Rectangle<float> getCaptionBounds(const juce::Rectangle<float>& bounds,
                                                    const juce::Point<float>& position);
    virtual void setContent(const juce::Image& newImage, const juce::String& newCaption,
                            const BHTextStyle& newStyle);
    /** Stores the image and its pixel size (0 by 0 for a null image). */
    virtual void setImage(const juce::Image& newImage);

    void setCaption(const juce::String& newCaption);
    void setStyle(const BHTextStyle& newStyle);

    const BHTextStyle& getStyle() const noexcept { return style; }
    BHTextStyle& getStyle() noexcept { return style; }
    const juce::Image& getImage() const noexcept { return image; }
    const juce::String& getCaption() const noexcept { return caption; }
    juce::Point<float> getImageSize() const noexcept { return imageSize; }

    /** Justification of the caption inside its box for a placement code. */
    static juce::Justification captionJustification(int placement);

protected:
    BHTextStyle style;
    juce::Image image;
    juce::String caption;
    juce::Point<float> imageSize;
};
