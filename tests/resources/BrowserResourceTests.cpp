// The preset browser's embedded images and fonts, as the plug-in carries them.

#include "PresetBrowserData.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
// One expected picture: the name the embedded-data lookup takes, and the width and height in
// stored pixels that the decoded image must have. The names follow the catalogue's browser paths
// with the folder dropped and the dot turned into an underscore, so browser/frame_top.png is
// looked up as frame_top_png.
struct EmbeddedImage
{
    const char* resource;
    int width;
    int height;
};

// Every picture the browser draws, at the pixel size its drawing code expects (twice the size it
// is drawn at).
const EmbeddedImage browserImages[] = {
    {"frame_top_png", 32, 32},
    {"frame_left_png", 32, 32},
    {"frame_right_png", 32, 32},
    {"frame_bottom_png", 32, 32},
    {"frame_top_left_png", 32, 32},
    {"frame_top_right_png", 32, 32},
    {"frame_bottom_left_png", 32, 32},
    {"frame_bottom_right_png", 32, 32},
    {"frame_centre_png", 32, 32},
    {"label_category_png", 82, 14},
    {"label_preset_png", 60, 14},
    {"label_preset_name_png", 106, 14},
    {"trash_normal_png", 36, 36},
    {"trash_pressed_png", 36, 36},
    {"panel_save_as_normal_png", 144, 48},
    {"panel_save_as_pressed_png", 144, 48},
    {"panel_save_normal_png", 106, 48},
    {"panel_save_pressed_png", 106, 48},
    {"panel_save_disabled_png", 106, 48},
    {"panel_load_normal_png", 120, 48},
    {"panel_load_pressed_png", 120, 48},
    {"panel_export_normal_png", 136, 48},
    {"panel_export_pressed_png", 136, 48},
    {"cancel_normal_png", 96, 48},
    {"cancel_pressed_png", 96, 48},
    {"save_as_save_normal_png", 112, 48},
    {"save_as_save_pressed_png", 112, 48},
    {"save_as_save_disabled_png", 112, 48},
    {"overwrite_normal_png", 112, 48},
    {"overwrite_pressed_png", 112, 48},
    {"delete_normal_png", 96, 48},
    {"delete_pressed_png", 96, 48},
};

// Looks each picture up by name, decodes it from its bytes and checks its size. A missing or
// undecodable resource stops the test at once, because the size checks would otherwise read an
// empty image. A wrong size fails only that check, so one run reports every mismatched picture,
// each tagged with its name.
TEST(BrowserResources, EveryImageDecodesAtItsSize)
{
    for (const auto& expected : browserImages)
    {
        int size = 0;
        const auto* data = PresetBrowserData::getNamedResource(expected.resource, size);
        ASSERT_NE(data, nullptr) << expected.resource;

        const auto image = juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
        ASSERT_TRUE(image.isValid()) << expected.resource;
        EXPECT_EQ(image.getWidth(), expected.width) << expected.resource;
        EXPECT_EQ(image.getHeight(), expected.height) << expected.resource;
    }
}

// Reads single stored pixels of the frame pieces and checks their exact colour. In the top piece,
// 32 stored pixels are 16 drawn ones, so the line at stored rows 22 and 23 is drawn row 11. Row 24
// is body, and the shadow runs from opacity 25 at row 21 down to 2 at row 12, ten rows, with
// nothing at row 11. The bottom piece mirrors this: the line is at rows 8 and 9, and the shadow
// runs from 94 at row 10 to 2 at row 31, twenty-two rows.
TEST(BrowserResources, FramePiecesPlaceLineBodyAndShadowOnTheBrowsersGrid)
{
    // The pieces are drawn at half size around a panel whose border line lies 11 drawn pixels
    // inside its edge: a two-pixel line of grey 52 (stored pixels 22 and 23 from the outer edge),
    // the body of grey 32 inside it, and outside it a black shadow whose opacity falls from 25
    // to 2 over 10 pixels above, from 59 to 2 over 16 at the sides and from 94 to 2 over 22 below.
    const juce::Colour line(0xff343434), body(0xff202020);
    // Pure black at the given opacity, so a shadow probe checks the alpha and also requires the
    // colour channels to be zero.
    const auto shadow = [](int opacity)
    { return juce::Colour::fromRGBA(0, 0, 0, static_cast<juce::uint8>(opacity)); };

    const struct
    {
        const char* resource;
        int x, y;
        juce::Colour expected;
    } probes[] = {
        {"frame_top_png", 16, 22, line},         {"frame_top_png", 16, 23, line},
        {"frame_top_png", 16, 24, body},         {"frame_top_png", 16, 21, shadow(25)},
        {"frame_top_png", 16, 12, shadow(2)},    {"frame_top_png", 16, 11, shadow(0)},
        {"frame_bottom_png", 16, 9, line},       {"frame_bottom_png", 16, 8, line},
        {"frame_bottom_png", 16, 7, body},       {"frame_bottom_png", 16, 10, shadow(94)},
        {"frame_bottom_png", 16, 31, shadow(2)}, {"frame_left_png", 22, 16, line},
        {"frame_left_png", 24, 16, body},        {"frame_left_png", 21, 16, shadow(59)},
        {"frame_left_png", 6, 16, shadow(2)},    {"frame_left_png", 5, 16, shadow(0)},
        {"frame_right_png", 9, 16, line},        {"frame_right_png", 7, 16, body},
        {"frame_right_png", 10, 16, shadow(59)}, {"frame_right_png", 26, 16, shadow(0)},
        {"frame_top_left_png", 31, 31, body},    {"frame_top_left_png", 31, 22, line},
        {"frame_top_left_png", 22, 31, line},    {"frame_top_left_png", 0, 0, shadow(0)},
        {"frame_bottom_right_png", 0, 0, body},  {"frame_centre_png", 0, 0, body},
        {"frame_centre_png", 31, 31, body},
    };

    for (const auto& probe : probes)
    {
        int size = 0;
        const auto* data = PresetBrowserData::getNamedResource(probe.resource, size);
        ASSERT_NE(data, nullptr) << probe.resource;
        const auto image = juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
        const auto pixel = image.getPixelAt(probe.x, probe.y);
        // Whole ARGB words are compared, so colour and opacity must both match exactly, with no
        // tolerance. A failure prints the pixel actually read, alpha included.
        EXPECT_EQ(pixel.getARGB(), probe.expected.getARGB())
            << probe.resource << " at " << probe.x << ", " << probe.y << ": " << pixel.toDisplayString(true);
    }
}

// Loads each embedded font from memory as a typeface. Each must report the family Overpass and its
// own style, and must measure a sample string as wider than zero, so it yields glyph widths and
// not just a name.
TEST(BrowserResources, BothFontsLoadAsOverpass)
{
    const struct
    {
        const char* data;
        int size;
        const char* style;
    } fonts[] = {
        {PresetBrowserData::OverpassRegular_ttf, PresetBrowserData::OverpassRegular_ttfSize, "Regular"},
        {PresetBrowserData::OverpassSemiBold_ttf, PresetBrowserData::OverpassSemiBold_ttfSize, "SemiBold"},
    };

    for (const auto& font : fonts)
    {
        const auto typeface =
            juce::Typeface::createSystemTypefaceFor(font.data, static_cast<size_t>(font.size));
        // Asserted so that the checks below never dereference a null typeface.
        ASSERT_NE(typeface, nullptr) << font.style;
        EXPECT_EQ(typeface->getName(), "Overpass");
        EXPECT_EQ(typeface->getStyle(), font.style);
        EXPECT_GT(juce::Font(typeface).getStringWidthFloat("Save as..."), 0.0f) << font.style;
    }
}
} // namespace
