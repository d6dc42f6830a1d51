#pragma once

#include <juce_graphics/juce_graphics.h>

namespace artwork
{
// The fonts the artwork is lettered with, loaded from the project's own font files so that the
// pictures never depend on the fonts a build machine happens to have.
struct ArtworkFonts
{
    juce::Font caption;  // Roboto Condensed, the editor's caption face
    juce::Font regular;  // Overpass Regular
    juce::Font semiBold; // Overpass SemiBold
};
} // namespace artwork
