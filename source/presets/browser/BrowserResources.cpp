/*
 * Ties each BrowserImage role to an embedded resource by its position in a name table, and builds
 * the browser's two fonts from embedded typeface bytes. loadBrowserImage turns the enum value into
 * a table index, fetches the bytes through PresetBrowserData and decodes them. The table's order
 * must follow the enum by hand.
 */
#include "presets/browser/BrowserResources.h"

#include "PresetBrowserData.h"

#include <iterator>

namespace
{
// The one place that ties each role to its embedded resource, in the order of BrowserImage.
const char* const resourceNames[] = {
    "frame_top_png",
    "frame_left_png",
    "frame_right_png",
    "frame_bottom_png",
    "frame_top_left_png",
    "frame_top_right_png",
    "frame_bottom_left_png",
    "frame_bottom_right_png",
    "frame_centre_png",
    "label_category_png",
    "label_preset_png",
    "label_preset_name_png",
    "trash_normal_png",
    "trash_pressed_png",
    "panel_save_as_normal_png",
    "panel_save_as_pressed_png",
    "panel_save_normal_png",
    "panel_save_pressed_png",
    "panel_save_disabled_png",
    "panel_load_normal_png",
    "panel_load_pressed_png",
    "panel_export_normal_png",
    "panel_export_pressed_png",
    "cancel_normal_png",
    "cancel_pressed_png",
    "save_as_save_normal_png",
    "save_as_save_pressed_png",
    "save_as_save_disabled_png",
    "overwrite_normal_png",
    "overwrite_pressed_png",
    "delete_normal_png",
    "delete_pressed_png",
};

// This catches a missing or extra name but not two names in the wrong order, which would load the
// wrong picture silently.
static_assert(std::size(resourceNames) == static_cast<size_t>(BrowserImage::deletePressed) + 1,
              "every picture has its resource");

juce::Font fontFromEmbeddedData(const char* data, int size)
{
    // Each call builds a new Font from the embedded bytes; the int size from the data table is
    // widened to size_t for the call.
    return juce::Font(juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size)));
}
} // namespace

juce::Image loadBrowserImage(BrowserImage image)
{
    int size = 0;
    // The enum value is the index: frameCentre, the ninth role, reads resourceNames[8],
    // "frame_centre_png".
    const auto* data = PresetBrowserData::getNamedResource(resourceNames[static_cast<size_t>(image)], size);

    // An unknown name or an empty resource gives a null image instead of asking the cache to
    // decode nothing.
    if (data == nullptr || size <= 0)
        return {};

    return juce::ImageCache::getFromMemory(data, size);
}

juce::Font makeBrowserListFont()
{
    return fontFromEmbeddedData(PresetBrowserData::OverpassSemiBold_ttf,
                                PresetBrowserData::OverpassSemiBold_ttfSize);
}

juce::Font makeBrowserTextFont()
{
    return fontFromEmbeddedData(PresetBrowserData::OverpassRegular_ttf,
                                PresetBrowserData::OverpassRegular_ttfSize);
}
