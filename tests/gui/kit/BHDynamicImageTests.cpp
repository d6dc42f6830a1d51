#include "gui/GuiTestSupport.h"

#include "gui/kit/BHDynamicImage.h"

namespace
{
// Keeps the brighter of the two words, to show that writes go through the filter.
class MaxFilter : public BHPixelFilter
{
public:
    explicit MaxFilter(int* deletions)
        : deleted(deletions)
    {
    }
    ~MaxFilter() override { ++*deleted; }

    void filter(juce::uint32* pixelOut, juce::uint32 pixel) override
    {
        *pixelOut = std::max(*pixelOut, pixel);
    }

private:
    int* deleted;
};
} // namespace

TEST(BHDynamicImage, StartsClearWithWhiteColourButNoPixelValue)
{
    BHDynamicImage image(7, 3);

    EXPECT_EQ(image.getImage().getFormat(), juce::Image::ARGB);
    EXPECT_EQ(image.getImage().getBounds(), juce::Rectangle<int>(0, 0, 7, 3));
    EXPECT_EQ(image.getColour(), 0xffffffffu);
    EXPECT_EQ(image.getPixelValue(), 0u);
    EXPECT_EQ(image.getPixel(6, 2), 0u);
}

TEST(BHDynamicImage, SetColourPremultiplies)
{
    BHDynamicImage image(2, 2);

    const std::pair<juce::uint32, juce::uint32> cases[] = {
        {0xffdba499, 0xffdba499},
        {0x80ff0000, 0x80800000},
        {0x00ffffff, 0x00000000},
        {0x40dba499, 0x40372926},
    };

    for (const auto& [straight, premultiplied] : cases)
    {
        image.setColour(straight);
        EXPECT_EQ(image.getColour(), straight);
        EXPECT_EQ(image.getPixelValue(), premultiplied) << std::hex << straight;
    }
}

TEST(BHDynamicImage, SetPixelClampsToTheLastRowAndColumn)
{
    BHDynamicImage image(4, 3);
    image.setColour(0xff102030);

    image.setPixel(4 + 5, 3 + 5);
    image.setPixel(1, 1, 0x80402010);

    EXPECT_EQ(image.getPixel(3, 2), 0xff102030u);
    EXPECT_EQ(image.getPixel(1, 1), 0x80402010u);
    EXPECT_EQ(image.getImage().getPixelAt(3, 2), juce::Colour(0xff102030)) << "words are JUCE's pixels";

    image.setPixel(-3, -1, 0xff000001);
    EXPECT_EQ(image.getPixel(0, 0), 0xff000001u) << "negative coordinates land on the first pixel";
}

TEST(BHDynamicImage, WritesGoThroughTheFilterItOwns)
{
    int deletions = 0;
    {
        BHDynamicImage image(2, 2);
        image.setPixel(0, 0, 0x80808080);
        image.setPixelFilter(new MaxFilter(&deletions));
        image.setPixelFilter(nullptr);

        image.setPixel(0, 0, 0x10101010);
        EXPECT_EQ(image.getPixel(0, 0), 0x80808080u);
        image.setPixel(0, 0, 0xff808080);
        EXPECT_EQ(image.getPixel(0, 0), 0xff808080u);

        image.setPixelFilter(new MaxFilter(&deletions));
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(BHDynamicImage, DarkenLowersEachByteDownToZero)
{
    BHDynamicImage image(2, 1);
    image.setPixel(0, 0, 0xff80401a);
    image.setPixel(1, 0, 0x10203040);

    image.darken(0x20, 0x30);

    EXPECT_EQ(image.getPixel(0, 0), 0xdf501000u);
    EXPECT_EQ(image.getPixel(1, 0), 0x00000010u);

    image.clear();
    EXPECT_EQ(image.getPixel(0, 0), 0u);
    EXPECT_EQ(image.getPixel(1, 0), 0u);
}
