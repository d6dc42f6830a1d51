#pragma once

#include <juce_graphics/juce_graphics.h>

/** The preset browser's embedded pictures, named by the part they play. */
enum class BrowserImage
{
    frameTop,
    frameLeft,
    frameRight,
    frameBottom,
    frameTopLeft,
    frameTopRight,
    frameBottomLeft,
    frameBottomRight,
    frameCentre,
    categoryLabel,
    presetLabel,
    presetNameLabel,
    trashNormal,
    trashPressed,
    panelSaveAsNormal,
    panelSaveAsPressed,
    panelSaveNormal,
    panelSavePressed,
    panelSaveDisabled,
    panelLoadNormal,
    panelLoadPressed,
    panelExportNormal,
    panelExportPressed,
    cancelNormal,
    cancelPressed,
    saveAsSaveNormal,
    saveAsSavePressed,
    saveAsSaveDisabled,
    overwriteNormal,
    overwritePressed,
    deleteNormal,
    deletePressed
};

/** Decodes an embedded picture through JUCE's image cache, so that every browser of every
    editor shares one decoded copy. A picture that cannot be decoded is a null image. */
juce::Image loadBrowserImage(BrowserImage image);

/** The lists' typeface (Overpass SemiBold) at JUCE's default font height. */
juce::Font makeBrowserListFont();

/** The typeface of the name field and the dialogue's labels (Overpass Regular), at JUCE's
    default font height. */
juce::Font makeBrowserTextFont();
