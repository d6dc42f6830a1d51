// Draws the product's artwork and writes it as PNG files:
//   orvo_artwork CAPTION_FONT REGULAR_FONT SEMIBOLD_FONT OUTPUT_FOLDER PATH [PATH ...]
// The PATHs are the files the build expects; they must be exactly the generator's catalogue, so
// that the build's list and the pictures drawn here cannot drift apart. Beside them it writes two
// review pictures: contact-sheet.png (every picture at display size, with stills of the editor
// and the browser) and editor-mockup.png (the editor still at the stored resolution).

#include "ArtworkCatalogue.h"
#include "ArtworkReview.h"
#include "ArtworkStyle.h"

#include <juce_graphics/juce_graphics.h>

#include <iostream>
#include <set>
#include <string>

namespace
{
// Only the project's own font files letter the artwork: a font that does not load is an error,
// never a silent fall-back to whatever the machine has installed.
bool loadFont(const juce::File& file, juce::Font& font)
{
    juce::MemoryBlock data;

    if (!file.loadFileAsData(data))
        return false;

    const auto typeface = juce::Typeface::createSystemTypefaceFor(data.getData(), data.getSize());

    if (typeface == nullptr)
        return false;

    font = juce::Font(typeface);
    return true;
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

juce::Image render(const artwork::ArtworkEntry& entry, const artwork::ArtworkFonts& fonts)
{
    // Software rendering only: the same pixels on every machine, with or without a display.
    juce::Image image(juce::Image::ARGB, entry.width, entry.height, true, juce::SoftwareImageType());
    artwork::Canvas canvas(image, artwork::storedScale);
    entry.paint(canvas, fonts);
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

    for (const auto& entry : artwork::artworkCatalogue())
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

    artwork::ArtworkFonts fonts;

    for (const auto& [argument, font] :
         {std::pair{argv[1], &fonts.caption}, std::pair{argv[2], &fonts.regular},
          std::pair{argv[3], &fonts.semiBold}})
    {
        if (!loadFont(file(argument), *font))
        {
            std::cerr << "cannot load the font " << argument << "\n";
            return 1;
        }
    }

    artwork::RenderedArtwork rendered;

    for (const auto& entry : artwork::artworkCatalogue())
    {
        const auto image = render(entry, fonts);
        rendered[entry.path] = image;

        if (!writePng(image, outputFolder.getChildFile(entry.path)))
        {
            std::cerr << "cannot write " << entry.path << "\n";
            return 1;
        }
    }

    if (!writePng(artwork::drawContactSheet(rendered, fonts),
                  outputFolder.getChildFile("contact-sheet.png")) ||
        !writePng(artwork::drawEditorMockup(rendered, fonts), outputFolder.getChildFile("editor-mockup.png")))
    {
        std::cerr << "cannot write the review pictures\n";
        return 1;
    }

    return 0;
}
