#pragma once

#include "gui/kit/BHPixelFilter.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>

/** An ARGB bitmap with direct access to its pixels, the target of background renders.

    Pixels are 32-bit premultiplied ARGB words in JUCE's native order (alpha in the top byte of
    the word). The pixel operations are for widgets that compose bitmaps themselves; the
    background renderer only draws into the image.
*/
class BHDynamicImage
{
public:
    BHDynamicImage(int imageWidth, int imageHeight);
    virtual ~BHDynamicImage();

    /** Sets every pixel to 0 (transparent black). */
    virtual void clear();
    /** Lowers every colour byte by colourAmount and every alpha byte by alphaAmount, stopping at 0. */
    virtual void darken(int alphaAmount, int colourAmount);
    /** Takes ownership of the filter. A null filter is refused: the current one stays. */
    virtual void setPixelFilter(BHPixelFilter* newFilter);
    /** Sets the colour of setPixel (x, y) from a straight ARGB word; it is stored premultiplied. */
    virtual void setColour(juce::uint32 argb);
    virtual void setPixel(int x, int y);
    /** Writes through the pixel filter. Coordinates past the right or bottom edge land on the last
        column or row; negative ones on the first. */
    virtual void setPixel(int x, int y, juce::uint32 pixel);
    /** The word at (x, y); coordinates outside the image are brought to its nearest edge. */
    virtual juce::uint32 getPixel(int x, int y);

    juce::Image& getImage() noexcept { return image; }
    int getWidth() const noexcept { return width; }
    int getHeight() const noexcept { return height; }
    juce::uint32 getColour() const noexcept { return colour; }
    juce::uint32 getPixelValue() const noexcept { return pixelValue; }

    /** Opens the pixel access afresh over the whole image, after drawing into it. */
    void refreshBitmapData();

private:
    juce::uint32* pixelAddress(int x, int y) const;

    std::unique_ptr<BHPixelFilter> pixelFilter;
    juce::uint32 colour = 0xffffffff;
    juce::uint32 pixelValue = 0;
    int width;
    int height;
    juce::Image image;
    std::unique_ptr<juce::Image::BitmapData> bitmapData;

    JUCE_DECLARE_NON_COPYABLE(BHDynamicImage)
};
