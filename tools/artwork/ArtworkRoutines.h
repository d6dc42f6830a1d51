#pragma once

#include "ArtworkCanvas.h"
#include "ArtworkFonts.h"

// The paint routines of the catalogue, by family. Each draws one picture over the canvas's
// whole area, in display pixels, on a cleared (transparent) picture.
namespace artwork
{
// The editor's faceplate (FaceplateArtwork.cpp).
void paintFaceplate(Canvas& canvas, const ArtworkFonts& fonts);

// Knob images, the part of a knob or rotary switch that turns (KnobArtwork.cpp).
void paintBigGreyKnob(Canvas& canvas, const ArtworkFonts& fonts);
void paintMediumYellowKnob(Canvas& canvas, const ArtworkFonts& fonts);
void paintMediumGreyKnob(Canvas& canvas, const ArtworkFonts& fonts);
void paintSmallYellowKnob(Canvas& canvas, const ArtworkFonts& fonts);
void paintSmallGreyKnob(Canvas& canvas, const ArtworkFonts& fonts);

// Small controls and icons on the plate (ControlArtwork.cpp).
void paintRoomTick(Canvas& canvas, const ArtworkFonts& fonts);
void paintOmniIcon(Canvas& canvas, const ArtworkFonts& fonts);
void paintCardioidIcon(Canvas& canvas, const ArtworkFonts& fonts);
void paintCheckboxOn(Canvas& canvas, const ArtworkFonts& fonts);
void paintCheckboxOff(Canvas& canvas, const ArtworkFonts& fonts);
void paintToggleOn(Canvas& canvas, const ArtworkFonts& fonts);
void paintToggleOff(Canvas& canvas, const ArtworkFonts& fonts);
void paintLocked(Canvas& canvas, const ArtworkFonts& fonts);
void paintUnlocked(Canvas& canvas, const ArtworkFonts& fonts);

// The preset bar's previous and next arrows (PresetBarArtwork.cpp).
enum class ArrowDirection
{
    previous,
    next
};

enum class ArrowFace
{
    normal,
    pressed,
    disabled
};

template <ArrowDirection direction, ArrowFace face>
void paintPresetArrow(Canvas& canvas, const ArtworkFonts& fonts);

// Note-value symbols of the note picker (NoteArtwork.cpp).
enum class NoteValue
{
    quarter,
    dottedEighth,
    eighth,
    dottedSixteenth,
    sixteenth,
    thirtySecond
};

enum class NoteInk
{
    black, // on the green buttons
    white  // on the selected, dark grey button
};

template <NoteValue value, NoteInk ink>
void paintNote(Canvas& canvas, const ArtworkFonts& fonts);

// The preset browser's frame pieces and column captions (BrowserFrameArtwork.cpp).
enum class FramePiece
{
    top,
    left,
    right,
    bottom,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
    centre
};

template <FramePiece piece>
void paintFramePiece(Canvas& canvas, const ArtworkFonts& fonts);

void paintCategoryCaption(Canvas& canvas, const ArtworkFonts& fonts);
void paintPresetCaption(Canvas& canvas, const ArtworkFonts& fonts);
void paintPresetNameCaption(Canvas& canvas, const ArtworkFonts& fonts);

// The preset browser's button faces and trash can (BrowserButtonArtwork.cpp).
enum class BrowserButton
{
    panelSaveAs,
    panelSave,
    panelLoad,
    panelExport,
    cancel,
    saveAsSave,
    overwrite,
    confirmDelete
};

enum class ButtonFace
{
    normal,
    pressed,
    disabled
};

template <BrowserButton button, ButtonFace face>
void paintButtonFace(Canvas& canvas, const ArtworkFonts& fonts);

void paintTrashNormal(Canvas& canvas, const ArtworkFonts& fonts);
void paintTrashPressed(Canvas& canvas, const ArtworkFonts& fonts);
} // namespace artwork
