#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

/** Decodes the image entry `name` of the archive and hands the encoded bytes back to the archive
    at once. A missing entry or bytes that do not decode give a null image, for which widgets
    draw their vector fallbacks. */
juce::Image loadAssetImage(AssetArchive& archive, const char* name);

/** A font (JUCE's default height) on the TrueType entry `name` of the archive. The entry's bytes
    stay cached in the archive, which must outlive every font made from them. A missing entry, or
    bytes that hold no usable typeface, give JUCE's default font. */
juce::Font loadAssetFont(AssetArchive& archive, const char* name);

/** Draws the whole image scaled to the area's width (keeping its aspect ratio), rotated by
    `angle` radians clockwise about the image's centre, with its top-left corner at the area's.
    The opacity stays set on g afterwards. */
void drawImageRotated(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area, float opacity,
                      float angle);
