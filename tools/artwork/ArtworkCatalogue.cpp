/*
 * Lists every picture the artwork tool draws as one fixed table. Each entry pairs a path below the
 * artwork folder with the image's stored width and height, the routine that paints it and the
 * backdrop it is painted over. Editor images go under archive/ and take their sizes from the
 * layout, knob and control constants through px. Preset browser images go under browser/ with
 * literal stored sizes, the same sizes the browser resource test expects for them. The table is
 * built once and every caller shares it.
 */
#include "ArtworkCatalogue.h"

#include "ArtworkRoutines.h"
#include "ArtworkStyle.h"

namespace artwork
{
namespace
{
// Converts a size in display pixels to the image's stored pixels through storedPixels. Because it
// is constexpr, the sizes below are fixed at compile time. Only the archive entries use it; the
// browser entries give their stored sizes directly.
constexpr int px(float displayPixels)
{
    return storedPixels(displayPixels);
}

// The square sizes in stored pixels. Each is passed as both the width and the height of its
// entries, so every knob, arrow and note image is square whatever the style constants hold.
// knobSmallGrey is sized from smallGreyBox rather than from a diameter.
constexpr int knobBig = px(knobs::bigDiameter);
constexpr int knobMedium = px(knobs::mediumDiameter);
constexpr int knobSmallYellow = px(knobs::smallYellowDiameter);
constexpr int knobSmallGrey = px(knobs::smallGreyBox);
constexpr int arrow = px(controls::arrowImageSize);
constexpr int note = px(controls::noteSize);

using D = ArrowDirection;
using A = ArrowFace;
using N = NoteValue;
using I = NoteInk;
using F = FramePiece;
using B = BrowserButton;
using S = ButtonFace;
} // namespace

// Returns the table by const reference. The local static is built on the first call, and the
// language guards its initialisation, so concurrent first calls see one table. It lives to the end
// of the program, and later calls return the same vector with its entries in the order written.
const std::vector<ArtworkEntry>& artworkCatalogue()
{
    // Each entry gives the path, the stored width and height, the paint routine and the backdrop.
    // Button states and note values come from template arguments, so paintNote<N::quarter,
    // I::black> and paintNote<N::quarter, I::white> are distinct routines. The black-ink notes are
    // painted over the noteButton backdrop and the white ones over noteSelected. Only the
    // faceplate base.png uses Backdrop::none, and it takes the editor layout's full size. A new
    // picture needs an entry here, and its path and size must agree with any list that checks it,
    // such as the resource test's.
    static const std::vector<ArtworkEntry> catalogue{
        // The editor's images, stored in the asset archive.
        {"archive/base.png", px(layout::editor.getWidth()), px(layout::editor.getHeight()), paintFaceplate,
         Backdrop::none},
        {"archive/BigGreyKnob.png", knobBig, knobBig, paintBigGreyKnob, Backdrop::plate},
        {"archive/MediumYellowKnob.png", knobMedium, knobMedium, paintMediumYellowKnob, Backdrop::plate},
        {"archive/MediumGreyKnob.png", knobMedium, knobMedium, paintMediumGreyKnob, Backdrop::plate},
        {"archive/SmallYellowKnob.png", knobSmallYellow, knobSmallYellow, paintSmallYellowKnob,
         Backdrop::plate},
        {"archive/SmallGreyKnob.png", knobSmallGrey, knobSmallGrey, paintSmallGreyKnob, Backdrop::plate},
        {"archive/Tick.png", px(controls::tickSize), px(controls::tickSize), paintRoomTick, Backdrop::plate},
        {"archive/icn_omni.png", px(controls::micIconSize), px(controls::micIconSize), paintOmniIcon,
         Backdrop::plate},
        {"archive/icn_cardioid.png", px(controls::micIconSize), px(controls::micIconSize), paintCardioidIcon,
         Backdrop::plate},
        {"archive/checkbox_on.png", px(controls::checkboxSize), px(controls::checkboxSize), paintCheckboxOn,
         Backdrop::plate},
        {"archive/checkbox_off.png", px(controls::checkboxSize), px(controls::checkboxSize), paintCheckboxOff,
         Backdrop::plate},
        {"archive/On.png", px(controls::toggleWidth), px(controls::toggleHeight), paintToggleOn,
         Backdrop::plate},
        {"archive/Off.png", px(controls::toggleWidth), px(controls::toggleHeight), paintToggleOff,
         Backdrop::plate},
        {"archive/Lock.png", px(controls::lockSize), px(controls::lockSize), paintLocked, Backdrop::plate},
        {"archive/Unlock.png", px(controls::lockSize), px(controls::lockSize), paintUnlocked,
         Backdrop::plate},
        {"archive/presets/btn_presets_left_default.png", arrow, arrow,
         paintPresetArrow<D::previous, A::normal>, Backdrop::ceramic},
        {"archive/presets/btn_presets_left_down.png", arrow, arrow, paintPresetArrow<D::previous, A::pressed>,
         Backdrop::ceramic},
        {"archive/presets/btn_presets_left_disabled.png", arrow, arrow,
         paintPresetArrow<D::previous, A::disabled>, Backdrop::ceramic},
        {"archive/presets/btn_presets_right_default.png", arrow, arrow, paintPresetArrow<D::next, A::normal>,
         Backdrop::ceramic},
        {"archive/presets/btn_presets_right_down.png", arrow, arrow, paintPresetArrow<D::next, A::pressed>,
         Backdrop::ceramic},
        {"archive/presets/btn_presets_right_disabled.png", arrow, arrow,
         paintPresetArrow<D::next, A::disabled>, Backdrop::ceramic},
        {"archive/notepicker/note_4_black.png", note, note, paintNote<N::quarter, I::black>,
         Backdrop::noteButton},
        {"archive/notepicker/note_8d_black.png", note, note, paintNote<N::dottedEighth, I::black>,
         Backdrop::noteButton},
        {"archive/notepicker/note_8_black.png", note, note, paintNote<N::eighth, I::black>,
         Backdrop::noteButton},
        {"archive/notepicker/note_16d_black.png", note, note, paintNote<N::dottedSixteenth, I::black>,
         Backdrop::noteButton},
        {"archive/notepicker/note_16_black.png", note, note, paintNote<N::sixteenth, I::black>,
         Backdrop::noteButton},
        {"archive/notepicker/note_32_black.png", note, note, paintNote<N::thirtySecond, I::black>,
         Backdrop::noteButton},
        {"archive/notepicker/note_4_white.png", note, note, paintNote<N::quarter, I::white>,
         Backdrop::noteSelected},
        {"archive/notepicker/note_8d_white.png", note, note, paintNote<N::dottedEighth, I::white>,
         Backdrop::noteSelected},
        {"archive/notepicker/note_8_white.png", note, note, paintNote<N::eighth, I::white>,
         Backdrop::noteSelected},
        {"archive/notepicker/note_16d_white.png", note, note, paintNote<N::dottedSixteenth, I::white>,
         Backdrop::noteSelected},
        {"archive/notepicker/note_16_white.png", note, note, paintNote<N::sixteenth, I::white>,
         Backdrop::noteSelected},
        {"archive/notepicker/note_32_white.png", note, note, paintNote<N::thirtySecond, I::white>,
         Backdrop::noteSelected},

        // The preset browser's images, embedded in the plug-in, at the sizes its drawing code
        // expects.
        {"browser/frame_top.png", 32, 32, paintFramePiece<F::top>, Backdrop::plate},
        {"browser/frame_left.png", 32, 32, paintFramePiece<F::left>, Backdrop::plate},
        {"browser/frame_right.png", 32, 32, paintFramePiece<F::right>, Backdrop::plate},
        {"browser/frame_bottom.png", 32, 32, paintFramePiece<F::bottom>, Backdrop::plate},
        {"browser/frame_top_left.png", 32, 32, paintFramePiece<F::topLeft>, Backdrop::plate},
        {"browser/frame_top_right.png", 32, 32, paintFramePiece<F::topRight>, Backdrop::plate},
        {"browser/frame_bottom_left.png", 32, 32, paintFramePiece<F::bottomLeft>, Backdrop::plate},
        {"browser/frame_bottom_right.png", 32, 32, paintFramePiece<F::bottomRight>, Backdrop::plate},
        {"browser/frame_centre.png", 32, 32, paintFramePiece<F::centre>, Backdrop::plate},
        {"browser/label_category.png", 82, 14, paintCategoryCaption, Backdrop::browserPanel},
        {"browser/label_preset.png", 60, 14, paintPresetCaption, Backdrop::browserPanel},
        {"browser/trash_normal.png", 36, 36, paintTrashNormal, Backdrop::browserList},
        {"browser/trash_pressed.png", 36, 36, paintTrashPressed, Backdrop::browserList},
        {"browser/panel_save_as_normal.png", 144, 48, paintButtonFace<B::panelSaveAs, S::normal>,
         Backdrop::browserHeader},
        {"browser/panel_save_as_pressed.png", 144, 48, paintButtonFace<B::panelSaveAs, S::pressed>,
         Backdrop::browserHeader},
        {"browser/panel_save_normal.png", 106, 48, paintButtonFace<B::panelSave, S::normal>,
         Backdrop::browserHeader},
        {"browser/panel_save_pressed.png", 106, 48, paintButtonFace<B::panelSave, S::pressed>,
         Backdrop::browserHeader},
        {"browser/panel_save_disabled.png", 106, 48, paintButtonFace<B::panelSave, S::disabled>,
         Backdrop::browserHeader},
        {"browser/panel_load_normal.png", 120, 48, paintButtonFace<B::panelLoad, S::normal>,
         Backdrop::browserHeader},
        {"browser/panel_load_pressed.png", 120, 48, paintButtonFace<B::panelLoad, S::pressed>,
         Backdrop::browserHeader},
        {"browser/panel_export_normal.png", 136, 48, paintButtonFace<B::panelExport, S::normal>,
         Backdrop::browserHeader},
        {"browser/panel_export_pressed.png", 136, 48, paintButtonFace<B::panelExport, S::pressed>,
         Backdrop::browserHeader},
        {"browser/label_preset_name.png", 106, 14, paintPresetNameCaption, Backdrop::browserPanel},
        {"browser/cancel_normal.png", 96, 48, paintButtonFace<B::cancel, S::normal>, Backdrop::browserPanel},
        {"browser/cancel_pressed.png", 96, 48, paintButtonFace<B::cancel, S::pressed>,
         Backdrop::browserPanel},
        {"browser/save_as_save_normal.png", 112, 48, paintButtonFace<B::saveAsSave, S::normal>,
         Backdrop::browserPanel},
        {"browser/save_as_save_pressed.png", 112, 48, paintButtonFace<B::saveAsSave, S::pressed>,
         Backdrop::browserPanel},
        {"browser/save_as_save_disabled.png", 112, 48, paintButtonFace<B::saveAsSave, S::disabled>,
         Backdrop::browserPanel},
        {"browser/overwrite_normal.png", 112, 48, paintButtonFace<B::overwrite, S::normal>,
         Backdrop::browserPanel},
        {"browser/overwrite_pressed.png", 112, 48, paintButtonFace<B::overwrite, S::pressed>,
         Backdrop::browserPanel},
        {"browser/delete_normal.png", 96, 48, paintButtonFace<B::confirmDelete, S::normal>,
         Backdrop::browserPanel},
        {"browser/delete_pressed.png", 96, 48, paintButtonFace<B::confirmDelete, S::pressed>,
         Backdrop::browserPanel},
    };

    // The reference stays valid after return because the table is a static, not a temporary.
    return catalogue;
}
} // namespace artwork
