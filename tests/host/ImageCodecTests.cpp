// The plug-ins decode their pictures (the asset archive's and the embedded browser images)
// through JUCE's PNG and JPEG formats, which Debian's JUCE builds on the system's libpng and
// libjpeg; the Windows build compiles both from Debian's sources. This host links the same
// libraries, so a round trip through each format checks them on the platform the tests run on.

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
juce::Image gradient()
{
    juce::Image image(juce::Image::ARGB, 64, 48, true);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt(x, y,
                             juce::Colour(static_cast<juce::uint8>(x * 4), static_cast<juce::uint8>(y * 5),
                                          static_cast<juce::uint8>(128), static_cast<juce::uint8>(255 - x)));
    return image;
}

juce::Image roundTrip(juce::ImageFileFormat& format, const juce::Image& image)
{
    juce::MemoryOutputStream encoded;
    if (!format.writeImageToStream(image, encoded))
        return {};
    juce::MemoryInputStream input(encoded.getData(), encoded.getDataSize(), false);
    return format.decodeImage(input);
}

// Every pixel of the decoded image with the original's alpha and its colour channels within
// `tolerance`.
void expectClose(const juce::Image& original, const juce::Image& decoded, int tolerance)
{
    ASSERT_TRUE(decoded.isValid());
    ASSERT_EQ(decoded.getBounds(), original.getBounds());
    for (int y = 0; y < original.getHeight(); ++y)
        for (int x = 0; x < original.getWidth(); ++x)
        {
            const auto a = original.getPixelAt(x, y), b = decoded.getPixelAt(x, y);
            ASSERT_EQ(a.getAlpha(), b.getAlpha()) << x << ", " << y;
            ASSERT_NEAR(a.getRed(), b.getRed(), tolerance) << x << ", " << y;
            ASSERT_NEAR(a.getGreen(), b.getGreen(), tolerance) << x << ", " << y;
            ASSERT_NEAR(a.getBlue(), b.getBlue(), tolerance) << x << ", " << y;
        }
}

// PNG is lossless; JUCE keeps pixels with premultiplied alpha, so a translucent pixel's colour
// is rounded once on the way in and once on the way out.
TEST(ImageCodecs, PngKeepsThePictureAndItsAlpha)
{
    juce::PNGImageFormat png;
    const auto original = gradient();
    expectClose(original, roundTrip(png, original), 2);
}

TEST(ImageCodecs, JpegKeepsThePictureClose)
{
    juce::JPEGImageFormat jpeg;
    jpeg.setQuality(1.0f);
    const auto original = gradient().convertedToFormat(juce::Image::RGB);
    expectClose(original, roundTrip(jpeg, original), 8);
}
} // namespace
