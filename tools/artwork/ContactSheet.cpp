// The contact sheet: the editor and browser stills, then every picture at its display size on
// what it is shown on in the product, labelled with its name and stored size, group by group.

#include "ArtworkReview.h"
#include "ArtworkStyle.h"

#include <algorithm>
#include <vector>

namespace artwork
{
namespace
{
// The sheet's width, in pixels as well as display units, since nothing scales the sheet's
// Graphics. Rows of cells wrap before they cross sheetWidth - margin.
constexpr float sheetWidth = 1180;
constexpr float margin = 24;
constexpr float gutter = 14;
constexpr float swatchPadding = 6;
// Each label has two lines of this height, the picture's name and then its stored size. So the
// label box is twice this tall, and a cell's height adds labelHeight * 2 + 4 below its swatch.
constexpr float labelHeight = 11;
constexpr float headingHeight = 24;

// The midpoint of the plate's gradient. It fills the whole sheet and is also the swatch colour for
// entries whose backdrop is none or plate.
const juce::Colour sheetColour = palette::plateTop.interpolatedWith(palette::plateBottom, 0.5f);

// Maps an entry's backdrop to one flat swatch colour. A gradient backdrop such as the ceramic one
// is shown by its midpoint. The return after the switch covers any value outside the listed
// enumerators.
juce::Colour backdropColour(Backdrop backdrop)
{
    switch (backdrop)
    {
        case Backdrop::none:
        case Backdrop::plate:
            return sheetColour;
        case Backdrop::ceramic:
            return palette::ceramicTop.interpolatedWith(palette::ceramicBottom, 0.5f);
        case Backdrop::noteButton:
            return palette::noteButton;
        case Backdrop::noteSelected:
            return palette::noteButtonSelected;
        case Backdrop::browserPanel:
            return palette::browserBody;
        case Backdrop::browserHeader:
            return palette::browserHeader;
        case Backdrop::browserList:
            return palette::browserList;
    }

    return sheetColour;
}

// A heading with a catalogue-path filter. The order of the groups array is the order of the groups
// on the sheet.
struct Group
{
    const char* heading;
    const char* prefix;  // catalogue paths starting with this...
    const char* exclude; // ...except this one
};

// For example, "archive/base.png" matches the first group and is excluded from the second, which
// would also drop any other path starting with that text. Every "browser/frame..." path goes to
// the third group only.
const Group groups[] = {
    {"Editor: faceplate", "archive/base.png", nullptr},
    {"Editor: knobs, switches, icons", "archive/", "archive/base.png"},
    {"Browser: frame pieces and captions", "browser/frame", nullptr},
    {"Browser: captions, buttons, trash can", "browser/", "browser/frame"},
};

// rfind(prefix, 0) can only match at position 0, so this is a starts-with test. A null exclude
// never excludes.
bool inGroup(const Group& group, const std::string& path)
{
    const auto starts = [&](const char* prefix) { return prefix != nullptr && path.rfind(prefix, 0) == 0; };
    const auto excluded = starts(group.exclude);

    // Preset-bar arrows and note symbols are drawn in sub-folders of the editor's group.
    return starts(group.prefix) && !excluded;
}

// Points at a catalogue entry. The swatch is the picture's display area plus padding on every
// side, and the label is the two-line box under it.
struct Cell
{
    const ArtworkEntry* entry;
    juce::Rectangle<float> swatch;
    juce::Rectangle<float> label;
};

// Places the cells of every group in rows, wrapping at the sheet's width; returns the bottom.
float layoutCells(const RenderedArtwork& images, const juce::Font& labelFont, float top,
                  std::vector<std::pair<const Group*, float>>& headings, std::vector<Cell>& cells)
{
    // y is the top of the current row. Each heading records y before the heading's own height is
    // added, so headings and cells never overlap.
    auto y = top;

    for (const auto& group : groups)
    {
        headings.emplace_back(&group, y);
        y += headingHeight;
        auto x = margin;
        float rowHeight = 0;

        // Catalogue order sets the order inside a group. Entries without a rendered image are
        // skipped, so drawContactSheet can look each remaining path up with images.at.
        for (const auto& entry : artworkCatalogue())
        {
            if (!inGroup(group, entry.path) || images.count(entry.path) == 0)
                continue;

            // Display size is stored pixels divided by storedScale. For example, with a
            // storedScale of 2, a 64 x 64 picture takes 32 x 32 plus 6 padding each side, a 44 x
            // 44 swatch.
            const auto size =
                juce::Rectangle<float>(static_cast<float>(entry.width), static_cast<float>(entry.height)) /
                storedScale;
            const auto name = juce::String(entry.path).fromLastOccurrenceOf("/", false, false);
            // A cell is as wide as its swatch or its name plus 4, whichever is larger.
            const auto width =
                std::max(size.getWidth() + swatchPadding * 2, labelFont.getStringWidthFloat(name) + 4);
            const auto height = size.getHeight() + swatchPadding * 2 + labelHeight * 2 + 4;

            // The x > margin test puts a cell wider than the whole row alone at the margin,
            // instead of first starting an empty row.
            if (x + width > sheetWidth - margin && x > margin)
            {
                x = margin;
                y += rowHeight + gutter;
                rowHeight = 0;
            }

            const juce::Rectangle<float> swatch(x, y, size.getWidth() + swatchPadding * 2,
                                                size.getHeight() + swatchPadding * 2);
            // The label box starts 2 below the swatch and takes the full cell width, which may be
            // wider than the swatch.
            cells.push_back({&entry, swatch, {x, swatch.getBottom() + 2, width, labelHeight * 2}});
            x += width + gutter;
            rowHeight = std::max(rowHeight, height);
        }

        // Moves past the group's last row with a double gutter. A group with no matching entries
        // still takes its heading height plus two gutters, since rowHeight stays 0.
        y += rowHeight + gutter * 2;
    }

    return y;
}

// y is the heading's top. The text sits bottom-left in a box headingHeight - 6 tall, above a
// 0.5-thick rule at y + headingHeight - 4.
void paintHeading(juce::Graphics& g, const ArtworkFonts& fonts, const juce::String& text, float y)
{
    g.setColour(palette::accent);
    g.setFont(fonts.caption.withHeight(15).withExtraKerningFactor(0.04f));
    g.drawText(text.toUpperCase(),
               juce::Rectangle<float>(margin, y, sheetWidth - margin * 2, headingHeight - 6),
               juce::Justification::bottomLeft);
    g.setColour(palette::accent.withAlpha(0.25f));
    g.fillRect(juce::Rectangle<float>(margin, y + headingHeight - 4, sheetWidth - margin * 2, 0.5f));
}
} // namespace

// The layout runs before the image is made, because it sets the sheet's height. From the top down:
// editor heading, editor still, browser heading, three browser stills, then the picture groups.
juce::Image drawContactSheet(const RenderedArtwork& images, const ArtworkFonts& fonts)
{
    const auto labelFont = fonts.caption.withHeight(labelHeight);
    const auto editorTop = margin + headingHeight;
    const auto browserTop = editorTop + layout::editor.getHeight() + gutter * 2 + headingHeight;
    // 270 is the height of each browser still, the same as H in paintBrowserMockup.
    const auto cellsTop = browserTop + 270 + gutter * 2;

    std::vector<std::pair<const Group*, float>> headings;
    std::vector<Cell> cells;
    const auto bottom = layoutCells(images, labelFont, cellsTop, headings, cells) + margin;

    juce::Image sheet(juce::Image::RGB, static_cast<int>(sheetWidth), static_cast<int>(bottom), true,
                      juce::SoftwareImageType());
    juce::Graphics g(sheet);
    g.fillAll(sheetColour);

    // The translation puts the editor still, drawn in display units, below its heading. The save
    // and restore keep that offset from reaching later painting.
    paintHeading(g, fonts, "Orvo artwork: the editor as its widgets show it (sample values)", margin);
    g.saveState();
    g.addTransform(juce::AffineTransform::translation(margin, editorTop));
    paintEditorMockup(g, images, fonts);
    g.restoreState();

    paintHeading(g, fonts, "The preset browser: open, saving as, deleting", browserTop - headingHeight);

    // Three stills side by side at x = 24, 408 and 792, each 370 wide. Their frame pieces are
    // drawn over a 60% black rectangle rather than over the sheet colour.
    for (int overlay = 0; overlay < 3; ++overlay)
    {
        g.saveState();
        g.addTransform(juce::AffineTransform::translation(
            margin + static_cast<float>(overlay) * (370 + gutter), browserTop));
        g.setColour(juce::Colours::black.withAlpha(0.6f));
        g.fillRect(juce::Rectangle<float>(370, 270));
        paintBrowserMockup(g, images, fonts, overlay);
        g.restoreState();
    }

    // Headings are painted after the stills, at the y that layoutCells recorded for each one.
    for (const auto& [group, y] : headings)
        paintHeading(g, fonts, juce::String(group->heading) + " (display size)", y);

    for (const auto& cell : cells)
    {
        const auto& image = images.at(cell.entry->path);
        g.setColour(backdropColour(cell.entry->backdrop));
        g.fillRoundedRectangle(cell.swatch, 3);
        // stretchToFit into the swatch minus its padding shows the picture at its display size.
        g.drawImage(image, cell.swatch.reduced(swatchPadding), juce::RectanglePlacement::stretchToFit);

        g.setFont(labelFont);
        g.setColour(palette::caption);
        const auto name = juce::String(cell.entry->path).fromLastOccurrenceOf("/", false, false);
        g.drawText(name, cell.label.withHeight(labelHeight), juce::Justification::topLeft, false);
        g.setColour(palette::caption.withMultipliedAlpha(0.6f));
        // The second line gives the picture's own pixel size, read from the rendered image.
        g.drawText(juce::String(image.getWidth()) + " x " + juce::String(image.getHeight()) + " px",
                   cell.label.withTrimmedTop(labelHeight), juce::Justification::topLeft, false);
    }

    return sheet;
}

juce::Image drawEditorMockup(const RenderedArtwork& images, const ArtworkFonts& fonts)
{
    // The image is made at stored size. The scale transform then lets paintEditorMockup, which
    // works in display units, fill every stored pixel.
    const auto size = layout::editor * storedScale;
    juce::Image still(juce::Image::RGB, static_cast<int>(size.getWidth()), static_cast<int>(size.getHeight()),
                      true, juce::SoftwareImageType());
    juce::Graphics g(still);
    g.addTransform(juce::AffineTransform::scale(storedScale));
    paintEditorMockup(g, images, fonts);
    return still;
}
} // namespace artwork
