#include "ArtworkCatalogue.h"

namespace
{
void paintPlaceholder(juce::Graphics& g, juce::Rectangle<float> area, const ArtworkFonts&)
{
    g.setColour(juce::Colour(0xff8fbab0));
    g.fillRoundedRectangle(area.reduced(1.0f), 4.0f);
}
} // namespace

const std::vector<ArtworkEntry>& artworkCatalogue()
{
    static const std::vector<ArtworkEntry> catalogue{
        // The editor's images, stored in the asset archive.
        {"archive/base.png", 1790, 670, paintPlaceholder},
        {"archive/BigGreyKnob.png", 172, 172, paintPlaceholder},
        {"archive/MediumYellowKnob.png", 92, 92, paintPlaceholder},
        {"archive/MediumGreyKnob.png", 92, 92, paintPlaceholder},
        {"archive/SmallYellowKnob.png", 52, 52, paintPlaceholder},
        {"archive/SmallGreyKnob.png", 58, 58, paintPlaceholder},
        {"archive/Tick.png", 24, 24, paintPlaceholder},
        {"archive/icn_omni.png", 32, 32, paintPlaceholder},
        {"archive/icn_cardioid.png", 32, 32, paintPlaceholder},
        {"archive/checkbox_on.png", 32, 32, paintPlaceholder},
        {"archive/checkbox_off.png", 32, 32, paintPlaceholder},
        {"archive/On.png", 68, 36, paintPlaceholder},
        {"archive/Off.png", 68, 36, paintPlaceholder},
        {"archive/Lock.png", 40, 40, paintPlaceholder},
        {"archive/Unlock.png", 40, 40, paintPlaceholder},
        {"archive/presets/btn_presets_left_default.png", 80, 80, paintPlaceholder},
        {"archive/presets/btn_presets_left_down.png", 80, 80, paintPlaceholder},
        {"archive/presets/btn_presets_left_disabled.png", 80, 80, paintPlaceholder},
        {"archive/presets/btn_presets_right_default.png", 80, 80, paintPlaceholder},
        {"archive/presets/btn_presets_right_down.png", 80, 80, paintPlaceholder},
        {"archive/presets/btn_presets_right_disabled.png", 80, 80, paintPlaceholder},
        {"archive/notepicker/note_4_black.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_8d_black.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_8_black.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_16d_black.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_16_black.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_32_black.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_4_white.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_8d_white.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_8_white.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_16d_white.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_16_white.png", 36, 36, paintPlaceholder},
        {"archive/notepicker/note_32_white.png", 36, 36, paintPlaceholder},

        // The preset browser's images, embedded in the plug-in.
        {"browser/frame_top.png", 32, 32, paintPlaceholder},
        {"browser/frame_left.png", 32, 32, paintPlaceholder},
        {"browser/frame_right.png", 32, 32, paintPlaceholder},
        {"browser/frame_bottom.png", 32, 32, paintPlaceholder},
        {"browser/frame_top_left.png", 32, 32, paintPlaceholder},
        {"browser/frame_top_right.png", 32, 32, paintPlaceholder},
        {"browser/frame_bottom_left.png", 32, 32, paintPlaceholder},
        {"browser/frame_bottom_right.png", 32, 32, paintPlaceholder},
        {"browser/frame_centre.png", 32, 32, paintPlaceholder},
        {"browser/label_category.png", 82, 14, paintPlaceholder},
        {"browser/label_preset.png", 60, 14, paintPlaceholder},
        {"browser/trash_normal.png", 36, 36, paintPlaceholder},
        {"browser/trash_pressed.png", 36, 36, paintPlaceholder},
        {"browser/panel_save_as_normal.png", 144, 48, paintPlaceholder},
        {"browser/panel_save_as_pressed.png", 144, 48, paintPlaceholder},
        {"browser/panel_save_normal.png", 106, 48, paintPlaceholder},
        {"browser/panel_save_pressed.png", 106, 48, paintPlaceholder},
        {"browser/panel_save_disabled.png", 106, 48, paintPlaceholder},
        {"browser/panel_load_normal.png", 120, 48, paintPlaceholder},
        {"browser/panel_load_pressed.png", 120, 48, paintPlaceholder},
        {"browser/panel_export_normal.png", 136, 48, paintPlaceholder},
        {"browser/panel_export_pressed.png", 136, 48, paintPlaceholder},
        {"browser/label_preset_name.png", 106, 14, paintPlaceholder},
        {"browser/cancel_normal.png", 96, 48, paintPlaceholder},
        {"browser/cancel_pressed.png", 96, 48, paintPlaceholder},
        {"browser/save_as_save_normal.png", 112, 48, paintPlaceholder},
        {"browser/save_as_save_pressed.png", 112, 48, paintPlaceholder},
        {"browser/save_as_save_disabled.png", 112, 48, paintPlaceholder},
        {"browser/overwrite_normal.png", 112, 48, paintPlaceholder},
        {"browser/overwrite_pressed.png", 112, 48, paintPlaceholder},
        {"browser/delete_normal.png", 96, 48, paintPlaceholder},
        {"browser/delete_pressed.png", 96, 48, paintPlaceholder},
    };

    return catalogue;
}
