#pragma once

#include "ArtworkCatalogue.h"

#include <map>
#include <string>

// The review picture, drawn from the finished artwork for people to judge it by; a build product
// for review only, never installed. The editor itself is pictured by tools/snapshot.
namespace artwork
{
// The drawn pictures by catalogue path.
using RenderedArtwork = std::map<std::string, juce::Image>;

/** Every picture at its display size on what it is shown on, labelled. */
juce::Image drawContactSheet(const RenderedArtwork& images, const ArtworkFonts& fonts);

} // namespace artwork
