#pragma once

#include "ArtworkCatalogue.h"

#include <map>
#include <string>

// Review pictures, drawn from the finished artwork for people to judge it by; they are build
// products for review only and are not installed.
namespace artwork
{
// The drawn pictures by catalogue path.
using RenderedArtwork = std::map<std::string, juce::Image>;

/** A still of the editor as its widgets would show the artwork: the faceplate with the knob
    images, arcs, switch marks, captions, lists and meters placed at the layout's positions, in
    display pixels. A picture for judging the faceplate, not the editor itself. */
void paintEditorMockup(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts);

/** A still of the open preset browser (370 x 270 display pixels), assembled from its frame
    pieces, captions and button faces as the browser places them; with `overlay` 1 the save-as
    box over it, with 2 the delete confirmation. */
void paintBrowserMockup(juce::Graphics& g, const RenderedArtwork& images, const ArtworkFonts& fonts,
                        int overlay);

/** Every picture at its display size on what it is shown on, labelled, after the two stills. */
juce::Image drawContactSheet(const RenderedArtwork& images, const ArtworkFonts& fonts);

/** The editor still alone, at the stored (double) resolution. */
juce::Image drawEditorMockup(const RenderedArtwork& images, const ArtworkFonts& fonts);
} // namespace artwork
