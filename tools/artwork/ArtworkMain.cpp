// Draws the product's artwork and writes it as PNG files:
//   orvo_artwork CAPTION_FONT REGULAR_FONT SEMIBOLD_FONT OUTPUT_FOLDER PATH [PATH ...]
// The PATHs are the files the build expects; they must be exactly the generator's catalogue, so
// that the build's list and the pictures drawn here cannot drift apart.

#include "ArtworkCatalogue.h"

#include <juce_graphics/juce_graphics.h>

#include <iostream>
#include <set>
#include <string>

namespace
{
juce::Font loadFont(const juce::File& file)
{
    juce::MemoryBlock data;

    if (!file.loadFileAsData(data))
        return {};

    return juce::Font(juce::Typeface::createSystemTypefaceFor(data.getData(), data.getSize()));
}

bool writePng(const juce::Image& image, const juce::File& file)
{
    if (!file.getParentDirectory().createDirectory())
        return false;

    file.deleteFile();
    juce::FileOutputStream stream(file);

    if (!stream.openedOk())
        return false;

    juce::PNGImageFormat png;
    return png.writeImageToStream(image, stream) && stream.getStatus().wasOk();
}

juce::Image render(const ArtworkEntry& entry, const ArtworkFonts& fonts)
{
    // Software rendering only: the same pixels on every machine, with or without a display.
    juce::Image image(juce::Image::ARGB, entry.width, entry.height, true, juce::SoftwareImageType());
    juce::Graphics g(image);
    entry.paint(g, image.getBounds().toFloat(), fonts);
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::cerr << "usage: " << argv[0]
                  << " CAPTION_FONT REGULAR_FONT SEMIBOLD_FONT OUTPUT_FOLDER PATH [PATH ...]\n";
        return 2;
    }

    const auto file = [](const char* path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile(path); };
    const auto outputFolder = file(argv[4]);

    std::set<std::string> requested(argv + 5, argv + argc);
    std::set<std::string> known;

    for (const auto& entry : artworkCatalogue())
        known.insert(entry.path);

    if (requested != known)
    {
        for (const auto& path : requested)
            if (known.count(path) == 0)
                std::cerr << "not in the catalogue: " << path << "\n";

        for (const auto& path : known)
            if (requested.count(path) == 0)
                std::cerr << "not requested by the build: " << path << "\n";

        return 1;
    }

    const ArtworkFonts fonts{loadFont(file(argv[1])), loadFont(file(argv[2])), loadFont(file(argv[3]))};

    for (const auto& entry : artworkCatalogue())
    {
        if (!writePng(render(entry, fonts), outputFolder.getChildFile(entry.path)))
        {
            std::cerr << "cannot write " << entry.path << "\n";
            return 1;
        }
    }

    return 0;
}
