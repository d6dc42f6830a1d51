#include "gui/kit/BHAssets.h"

#include "presets/AssetArchive.h"

namespace
{
juce::uint32 bigEndian32(const juce::uint8* bytes)
{
    return (juce::uint32(bytes[0]) << 24) | (juce::uint32(bytes[1]) << 16) | (juce::uint32(bytes[2]) << 8) |
           juce::uint32(bytes[3]);
}

// True when the bytes start like a TrueType or OpenType file whose table directory and tables all
// lie within the data. JUCE's typeface loader is not safe on other bytes (on Linux it crashes),
// so an archive entry that is damaged or not a font at all must never reach it.
bool looksLikeFontFile(const void* data, int size)
{
    const auto* bytes = static_cast<const juce::uint8*>(data);

    if (size < 12)
        return false;

    const auto version = bigEndian32(bytes);

    if (version != 0x00010000u && version != 0x74727565u /* true */ && version != 0x4f54544fu /* OTTO */)
        return false;

    const auto tableCount = static_cast<int>((juce::uint32(bytes[4]) << 8) | bytes[5]);
    const auto directoryEnd = juce::int64(12) + juce::int64(16) * tableCount;

    if (tableCount == 0 || directoryEnd > size)
        return false;

    for (int table = 0; table < tableCount; ++table)
    {
        const auto* record = bytes + 12 + 16 * table;
        const auto offset = juce::int64(bigEndian32(record + 8));
        const auto length = juce::int64(bigEndian32(record + 12));

        if (offset + length > size)
            return false;
    }

    return true;
}
} // namespace

juce::Image loadAssetImage(AssetArchive& archive, const char* name)
{
    int size = 0;
    const auto* data = archive.getAsset(name, size);

    if (data == nullptr)
        return {};

    auto image = juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
    archive.releaseAsset(name);
    return image;
}

juce::Font loadAssetFont(AssetArchive& archive, const char* name)
{
    int size = 0;
    const auto* data = archive.getAsset(name, size);

    if (data == nullptr || !looksLikeFontFile(data, size))
        return {};

    // A typeface that could not read the bytes has no name and would draw no glyphs at all:
    // the default font keeps the captions readable.
    auto typeface = juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size));

    if (typeface == nullptr || typeface->getName().isEmpty())
        return {};

    return juce::Font(typeface);
}

void drawImageRotated(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area, float opacity,
                      float angle)
{
    g.setOpacity(opacity);

    if (!image.isValid())
        return;

    const auto imageWidth = static_cast<float>(image.getWidth());
    const auto imageHeight = static_cast<float>(image.getHeight());
    const auto scale = area.getWidth() / imageWidth;

    const auto transform = juce::AffineTransform::rotation(angle, imageWidth / 2, imageHeight / 2)
                               .scaled(scale, scale)
                               .translated(area.getX(), area.getY());

    g.drawImageTransformed(image, transform);
}
