#include "presets/browser/BrowserResources.h"

#include "PresetBrowserData.h"

namespace
{
struct EmbeddedData
{
    const char* data;
    int size;
};

// The one place that ties each role to its embedded resource.
EmbeddedData embeddedImage(BrowserImage image)
{
    namespace D = PresetBrowserData;

    switch (image)
    {
        case BrowserImage::frameTop:
            return {D::frame_top_png, D::frame_top_pngSize};
        case BrowserImage::frameLeft:
            return {D::frame_left_png, D::frame_left_pngSize};
        case BrowserImage::frameRight:
            return {D::frame_right_png, D::frame_right_pngSize};
        case BrowserImage::frameBottom:
            return {D::frame_bottom_png, D::frame_bottom_pngSize};
        case BrowserImage::frameTopLeft:
            return {D::frame_top_left_png, D::frame_top_left_pngSize};
        case BrowserImage::frameTopRight:
            return {D::frame_top_right_png, D::frame_top_right_pngSize};
        case BrowserImage::frameBottomLeft:
            return {D::frame_bottom_left_png, D::frame_bottom_left_pngSize};
        case BrowserImage::frameBottomRight:
            return {D::frame_bottom_right_png, D::frame_bottom_right_pngSize};
        case BrowserImage::frameCentre:
            return {D::frame_centre_png, D::frame_centre_pngSize};
        case BrowserImage::categoryLabel:
            return {D::label_category_png, D::label_category_pngSize};
        case BrowserImage::presetLabel:
            return {D::label_preset_png, D::label_preset_pngSize};
        case BrowserImage::presetNameLabel:
            return {D::label_preset_name_png, D::label_preset_name_pngSize};
        case BrowserImage::trashNormal:
            return {D::trash_normal_png, D::trash_normal_pngSize};
        case BrowserImage::trashPressed:
            return {D::trash_pressed_png, D::trash_pressed_pngSize};
        case BrowserImage::panelSaveAsNormal:
            return {D::panel_save_as_normal_png, D::panel_save_as_normal_pngSize};
        case BrowserImage::panelSaveAsPressed:
            return {D::panel_save_as_pressed_png, D::panel_save_as_pressed_pngSize};
        case BrowserImage::panelSaveNormal:
            return {D::panel_save_normal_png, D::panel_save_normal_pngSize};
        case BrowserImage::panelSavePressed:
            return {D::panel_save_pressed_png, D::panel_save_pressed_pngSize};
        case BrowserImage::panelSaveDisabled:
            return {D::panel_save_disabled_png, D::panel_save_disabled_pngSize};
        case BrowserImage::panelLoadNormal:
            return {D::panel_load_normal_png, D::panel_load_normal_pngSize};
        case BrowserImage::panelLoadPressed:
            return {D::panel_load_pressed_png, D::panel_load_pressed_pngSize};
        case BrowserImage::panelExportNormal:
            return {D::panel_export_normal_png, D::panel_export_normal_pngSize};
        case BrowserImage::panelExportPressed:
            return {D::panel_export_pressed_png, D::panel_export_pressed_pngSize};
        case BrowserImage::cancelNormal:
            return {D::cancel_normal_png, D::cancel_normal_pngSize};
        case BrowserImage::cancelPressed:
            return {D::cancel_pressed_png, D::cancel_pressed_pngSize};
        case BrowserImage::saveAsSaveNormal:
            return {D::save_as_save_normal_png, D::save_as_save_normal_pngSize};
        case BrowserImage::saveAsSavePressed:
            return {D::save_as_save_pressed_png, D::save_as_save_pressed_pngSize};
        case BrowserImage::saveAsSaveDisabled:
            return {D::save_as_save_disabled_png, D::save_as_save_disabled_pngSize};
        case BrowserImage::overwriteNormal:
            return {D::overwrite_normal_png, D::overwrite_normal_pngSize};
        case BrowserImage::overwritePressed:
            return {D::overwrite_pressed_png, D::overwrite_pressed_pngSize};
        case BrowserImage::deleteNormal:
            return {D::delete_normal_png, D::delete_normal_pngSize};
        case BrowserImage::deletePressed:
            return {D::delete_pressed_png, D::delete_pressed_pngSize};
    }

    return {nullptr, 0};
}

juce::Font fontFromEmbeddedData(const char* data, int size)
{
    return juce::Font(juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size)));
}
} // namespace

juce::Image loadBrowserImage(BrowserImage image)
{
    const auto embedded = embeddedImage(image);

    if (embedded.data == nullptr || embedded.size <= 0)
        return {};

    return juce::ImageCache::getFromMemory(embedded.data, embedded.size);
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
