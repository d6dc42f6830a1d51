#pragma once

#include "ArtworkCanvas.h"
#include "ArtworkFonts.h"

#include <vector>

namespace artwork
{
// What a picture is shown on in the product, so that the contact sheet can show it there too.
enum class Backdrop
{
    none,          // opaque pictures
    plate,         // the editor's dark plate
    ceramic,       // the editor's light header
    noteButton,    // a green note button
    noteSelected,  // the selected, dark grey note button
    browserPanel,  // the browser's body
    browserHeader, // the browser's dark header strip
    browserList    // a browser list
};

// One picture the generator writes: its path below the output folder, its size in pixels (twice
// its display size), the routine that draws it and what it is shown on.
struct ArtworkEntry
{
    const char* path;
    int width;
    int height;
    void (*paint)(Canvas& canvas, const ArtworkFonts& fonts);
    Backdrop backdrop;
};

// Every picture: the asset archive's images under "archive/" (named as the plug-in requests
// them), the preset browser's embedded images under "browser/".
const std::vector<ArtworkEntry>& artworkCatalogue();
} // namespace artwork
