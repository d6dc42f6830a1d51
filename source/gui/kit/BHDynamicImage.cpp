#include "gui/kit/BHDynamicImage.h"

BHPixelFilter::~BHPixelFilter() = default;

void DefaultPixelFilter::filter(juce::uint32* pixelOut, juce::uint32 pixel)
{
    *pixelOut = pixel;
}

BHDynamicImage::BHDynamicImage(int imageWidth, int imageHeight)
    : pixelFilter(std::make_unique<DefaultPixelFilter>())
    , width(juce::jmax(1, imageWidth))
    , height(juce::jmax(1, imageHeight))
    , image(juce::Image::ARGB, width, height, true, juce::NativeImageType())
{
    refreshBitmapData();
}

BHDynamicImage::~BHDynamicImage() = default;

void BHDynamicImage::refreshBitmapData()
{
    bitmapData.reset();
    bitmapData = std::make_unique<juce::Image::BitmapData>(image, 0, 0, width, height,
                                                           juce::Image::BitmapData::readWrite);
}

juce::uint32* BHDynamicImage::pixelAddress(int x, int y) const
{
    return reinterpret_cast<juce::uint32*>(bitmapData->getPixelPointer(x, y));
}

void BHDynamicImage::clear()
{
    for (int y = 0; y < height; ++y)
        std::fill_n(pixelAddress(0, y), width, juce::uint32(0));
}

void BHDynamicImage::darken(int alphaAmount, int colourAmount)
{
    const auto lower = [](juce::uint32 word, int shift, int amount)
    {
        const auto byte = static_cast<int>((word >> shift) & 0xffu);
        return static_cast<juce::uint32>(juce::jmax(0, byte - amount)) << shift;
    };

    for (int y = 0; y < height; ++y)
    {
        auto* row = pixelAddress(0, y);

        for (int x = 0; x < width; ++x)
        {
            const auto word = row[x];
            row[x] = lower(word, 24, alphaAmount) | lower(word, 16, colourAmount) |
                     lower(word, 8, colourAmount) | lower(word, 0, colourAmount);
        }
    }
}

void BHDynamicImage::setPixelFilter(BHPixelFilter* newFilter)
{
    if (newFilter == nullptr)
        return;

    pixelFilter.reset(newFilter);
}

void BHDynamicImage::setColour(juce::uint32 argb)
{
    colour = argb;
    const auto straight = juce::Colour(argb);
    const auto alpha = straight.getFloatAlpha();
    pixelValue = juce::Colour::fromFloatRGBA(straight.getFloatRed() * alpha, straight.getFloatGreen() * alpha,
                                             straight.getFloatBlue() * alpha, alpha)
                     .getARGB();
}

void BHDynamicImage::setPixel(int x, int y)
{
    setPixel(x, y, pixelValue);
}

void BHDynamicImage::setPixel(int x, int y, juce::uint32 pixel)
{
    pixelFilter->filter(pixelAddress(juce::jlimit(0, width - 1, x), juce::jlimit(0, height - 1, y)), pixel);
}

juce::uint32 BHDynamicImage::getPixel(int x, int y)
{
    return *pixelAddress(juce::jlimit(0, width - 1, x), juce::jlimit(0, height - 1, y));
}
