#pragma once

#include "gui/kit/BHDynamicImage.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Renders the static look of an owner component (fill, base image, the delegate's drawing and
    every visible BHBackgroundElement below the owner) once, at twice the display resolution, so
    that each paint of the owner only draws one prepared bitmap at half its pixel size.

    The owner renders at layout time (a popup when it opens or is resized); the rendered image
    does not follow later changes of the widgets until the next render.
*/
class BHBackground
{
public:
    /** Draws owner-specific static parts, in display units (the render applies the scale of 2). */
    class Delegate
    {
    public:
        virtual ~Delegate();
        virtual void paintBackground(juce::Graphics& g, float width, float height) = 0;
    };

    BHBackground();
    ~BHBackground();

    /** Builds a new rendered image of 2 * width by 2 * height pixels for the owner's size. */
    void render(juce::Component& owner, float width, float height);

    /** Draws the elements among `children` and below them at twice their position offset by
        (x, y) display pixels, skipping invisible components and the inside of layers. */
    void renderChildren(const juce::Array<juce::Component*>& children, BHDynamicImage* target, float x,
                        float y);

    bool hasRenderedImage() const noexcept { return renderedImage.isValid(); }
    /** The last render's image (twice the owner's size); null before the first render. */
    const juce::Image& getRenderedImage() const noexcept { return renderedImage; }
    /** Draws the rendered image stretched over `area`, which shows it at half its pixel size when
        `area` is the owner's local bounds. Draws nothing before the first render. */
    void drawRenderedImage(juce::Graphics& g, juce::Rectangle<float> area) const;

    Delegate* delegate = nullptr;
    juce::Colour fillColour{0xff7f7f7f};
    juce::Image baseImage;

private:
    std::unique_ptr<BHDynamicImage> dynamicImage;
    juce::Image renderedImage;

    JUCE_DECLARE_NON_COPYABLE(BHBackground)
};
