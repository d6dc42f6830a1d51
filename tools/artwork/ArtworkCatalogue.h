#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The fonts the artwork is lettered with, loaded from the project's own font files so that the
// pictures never depend on the fonts a build machine happens to have.
struct ArtworkFonts
{
    juce::Font caption;  // Roboto Condensed, the editor's caption face
    juce::Font regular;  // Overpass Regular
    juce::Font semiBold; // Overpass SemiBold
};

// One picture the generator writes: its path below the output folder, its size in pixels (twice
// its display size) and the routine that draws it into a cleared ARGB image of that size.
struct ArtworkEntry
{
    const char* path;
    int width;
    int height;
    void (*paint)(juce::Graphics& g, juce::Rectangle<float> area, const ArtworkFonts& fonts);
};

// Every picture: the asset archive's images under "archive/" (named as the plug-in requests
// them), the preset browser's embedded images under "browser/".
const std::vector<ArtworkEntry>& artworkCatalogue();
