/*
 * Checks how images and fonts are read out of an asset archive. AssetFixture builds an archive
 * from name and byte entries and writes it into a temporary folder, where an AssetArchive opens it
 * and loadAssetImage or loadAssetFont decodes an entry. After a load, scribbleOver flips one byte
 * of an entry on disk, so a later getAsset shows whether the archive read the file again (images,
 * released once decoded) or handed out a kept copy (fonts, cached). Missing, undecodable and empty
 * cases must give a null image or a default font at height 14.
 */
#include "gui/GuiTestSupport.h"

#include "AssetArchiveWriter.h"
#include "TemporaryAppData.h"
#include "gui/kit/BHAssets.h"
#include "presets/AssetArchive.h"

namespace
{
// Reads the whole file into a byte vector, so tests can search it and compare single bytes.
std::vector<unsigned char> fileBytes(const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData(block);
    const auto* data = static_cast<const unsigned char*>(block.getData());
    return {data, data + block.getSize()};
}

// An archive file in a temporary folder, with its entries' positions known so that a test can
// change an entry's bytes on disk behind the archive's back.
class AssetFixture : public ::testing::Test
{
protected:
    // Each call writes to the same Assets.bha in the fixture's folder. A failed build is reported
    // through the expectation with the builder's error text, and the file is written anyway.
    juce::File write(const std::vector<AssetArchiveEntry>& entries)
    {
        std::vector<unsigned char> bytes;
        std::string error;
        EXPECT_TRUE(buildAssetArchive(entries, bytes, error)) << error;
        auto file = juce::File(folder.path()).getChildFile("Assets.bha");
        file.replaceWithData(bytes.data(), bytes.size());
        return file;
    }

    // Overwrites the first byte of the data of the entry whose data starts with `prefix`.
    static void scribbleOver(const juce::File& file, const std::vector<unsigned char>& prefix)
    {
        // The search takes the first match anywhere in the file, so the prefix has to be long or
        // distinctive enough not to also occur in the archive's own header.
        auto bytes = fileBytes(file);
        const auto at = std::search(bytes.begin(), bytes.end(), prefix.begin(), prefix.end());
        ASSERT_NE(at, bytes.end());
        *at = static_cast<unsigned char>(*at ^ 0xff);
        juce::FileOutputStream stream(file);
        // A JUCE FileOutputStream opened on an existing file starts at its end; moving back to the
        // match's offset overwrites that one byte in place.
        stream.setPosition(at - bytes.begin());
        stream.writeByte(static_cast<char>(*at));
    }

    TemporaryAppData folder;
};

std::vector<unsigned char> fontFileBytes()
{
    // ORVO_TEST_CAPTION_FONT is a path from the build; its bytes are a real font for the archive.
    return fileBytes(juce::File(ORVO_TEST_CAPTION_FONT));
}
} // namespace

TEST_F(AssetFixture, ImageDecodesAndIsReleasedFromTheArchive)
{
    auto picture = solidImage(6, 4, juce::Colour(0xff3366cc));
    const auto png = pngBytes(picture);
    const auto file = write({{"Tick.png", png}});
    AssetArchive archive(file);

    const auto image = loadAssetImage(archive, "Tick.png");

    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getBounds(), juce::Rectangle<int>(0, 0, 6, 4));
    // Checks the far corner pixel (5, 3) of the 6 x 4 image, so the decoded image is neither
    // cropped nor shifted.
    EXPECT_TRUE(colourIs(image, 5, 3, juce::Colour(0xff3366cc), 0));

    // Released: the next request reads the file again and sees the changed bytes.
    scribbleOver(file, png);
    int size = 0;
    const auto* data = static_cast<const unsigned char*>(archive.getAsset("Tick.png", size));
    ASSERT_NE(data, nullptr);
    // A differing first byte proves getAsset read the file again instead of returning bytes kept
    // from the image load.
    EXPECT_NE(data[0], png[0]);
}

TEST_F(AssetFixture, MissingOrUndecodableImagesAreNull)
{
    // Five bytes that no image decoder accepts, stored under a name that does exist.
    const auto file = write({{"Broken.png", {1, 2, 3, 4, 5}}});
    AssetArchive archive(file);
    // Points at a file that was never written, so every lookup in it fails.
    AssetArchive noArchive(juce::File(folder.path()).getChildFile("absent.bha"));

    EXPECT_FALSE(loadAssetImage(archive, "Missing.png").isValid());
    EXPECT_FALSE(loadAssetImage(archive, "broken.png").isValid()) << "names are case-sensitive";
    EXPECT_FALSE(loadAssetImage(archive, "Broken.png").isValid());
    EXPECT_FALSE(loadAssetImage(noArchive, "Tick.png").isValid());
}

TEST_F(AssetFixture, FontComesFromTheArchiveAndStaysCached)
{
    const auto font = fontFileBytes();
    const auto file = write({{"RobotoCondensed-Regular.ttf", font}});
    AssetArchive archive(file);

    const auto loaded = loadAssetFont(archive, "RobotoCondensed-Regular.ttf");

    ASSERT_NE(loaded.getTypefacePtr(), nullptr);
    EXPECT_EQ(loaded.getTypefacePtr()->getName(), "Roboto Condensed");
    EXPECT_EQ(loaded.getHeight(), 14.0f);

    // Still cached: changing the file does not change what the archive hands out.
    scribbleOver(file, std::vector<unsigned char>(font.begin(), font.begin() + 16));
    int size = 0;
    const auto* data =
        static_cast<const unsigned char*>(archive.getAsset("RobotoCondensed-Regular.ttf", size));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0], font[0]);
    // The size reported matches the original font, so the cache holds the whole entry and not just
    // a prefix.
    EXPECT_EQ(size, static_cast<int>(font.size()));
}

TEST_F(AssetFixture, MissingOrBrokenFontGivesTheDefaultFont)
{
    const auto font = fontFileBytes();
    // Three kinds of bad font data: short garbage, the first 4000 bytes of a real font, and a PNG
    // under a .ttf name. The loop adds a fourth case, a name not in the archive.
    const auto file = write({{"Garbage.ttf", {0, 1, 0, 0, 9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 7, 8}},
                             {"Truncated.ttf", std::vector<unsigned char>(font.begin(), font.begin() + 4000)},
                             {"Image.ttf", pngBytes(solidImage(4, 4, juce::Colours::red))}});
    AssetArchive archive(file);
    // A default-constructed Font gives the typeface name that every failed load must match.
    const auto defaultName = juce::Font().getTypefaceName();

    for (const auto* name : {"RobotoCondensed-Regular.ttf", "Garbage.ttf", "Truncated.ttf", "Image.ttf"})
    {
        const auto loaded = loadAssetFont(archive, name);
        EXPECT_EQ(loaded.getTypefaceName(), defaultName) << name;
        EXPECT_EQ(loaded.getHeight(), 14.0f) << name;
    }
}

TEST_F(AssetFixture, EmptyArchiveGivesNullImagesAndTheDefaultFont)
{
    // An archive built from no entries at all, which must still open and answer lookups.
    const auto file = write({});
    AssetArchive archive(file);

    EXPECT_FALSE(loadAssetImage(archive, "base.png").isValid());
    EXPECT_EQ(loadAssetFont(archive, "RobotoCondensed-Regular.ttf").getTypefaceName(),
              juce::Font().getTypefaceName());
}
