#include "presets/browser/PresetManagerView.h"

#include "presets/SafePresetName.h"
#include "presets/browser/BrowserResources.h"

namespace
{
// The frame's soft shadow lies in this margin; presses there fall through to the dimming layer.
constexpr int shadowMargin = 11;

// Fractional layout values are computed in double precision, stored as float and then cut
// towards zero.
int truncated(double value)
{
    return static_cast<int>(static_cast<float>(value));
}

void drawPiece(juce::Graphics& g, const juce::Image& image, float x, float y, float width, float height)
{
    if (image.isValid())
        g.drawImage(image, {x, y, width, height}, juce::RectanglePlacement::stretchToFit);
}
} // namespace

PresetManagerView::Background::Background(BackgroundPlateDelegate* plateDelegate)
    : delegate(plateDelegate)
{
}

PresetManagerView::Background::~Background() = default;

void PresetManagerView::Background::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour::fromFloatRGBA(0.0f, 0.0f, 0.0f, 0.6f));
}

void PresetManagerView::Background::mouseDown(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->backgroundClicked();
}

PresetManagerView::PresetManagerView(PresetLibrary& presetLibrary, juce::Component* editorComponent,
                                     Delegate* viewDelegate, const PresetBarStyle& style)
    : deleteDialogue(*this, this)
    , saveAsOverlay(this)
    , delegate(viewDelegate)
    , presetBar(*this, style)
    , background(this)
    , categoryList(this, categoryListId)
    , presetList(this, presetListId)
    , panel(this)
    , library(&presetLibrary)
    , editor(editorComponent)
{
    const auto categories = library->getCategories();

    for (int i = 0; i < categories.size(); ++i)
    {
        const auto& category = categories.getReference(i);
        const auto current = library->getCurrentPreset();

        // The current preset's category is highlighted even while that preset is not valid.
        categoryList.addItem(category.name, category.index, false, current.categoryIndex == i);
    }

    presetScroller.setList(&presetList);
    categoryScroller.setList(&categoryList);
    addAndMakeVisible(categoryScroller);
    addAndMakeVisible(presetScroller);

    frameTopImage = loadBrowserImage(BrowserImage::frameTop);
    frameLeftImage = loadBrowserImage(BrowserImage::frameLeft);
    frameBottomImage = loadBrowserImage(BrowserImage::frameBottom);
    frameRightImage = loadBrowserImage(BrowserImage::frameRight);
    frameTopLeftImage = loadBrowserImage(BrowserImage::frameTopLeft);
    frameTopRightImage = loadBrowserImage(BrowserImage::frameTopRight);
    frameBottomLeftImage = loadBrowserImage(BrowserImage::frameBottomLeft);
    frameBottomRightImage = loadBrowserImage(BrowserImage::frameBottomRight);
    frameCentreImage = loadBrowserImage(BrowserImage::frameCentre);
    categoryLabelImage = loadBrowserImage(BrowserImage::categoryLabel);
    presetLabelImage = loadBrowserImage(BrowserImage::presetLabel);

    const auto current = library->getCurrentPreset();

    if (current.valid)
    {
        // Already the shown index, so only the preset list is filled.
        shownCategory = current.categoryIndex;
        showCategory(shownCategory);
    }

    updatePresetBar(library->getCurrentPreset());
    addAndMakeVisible(panel);
}

PresetManagerView::~PresetManagerView() = default;

void PresetManagerView::showCategory(int categoryIndex)
{
    const auto previous = shownCategory;

    if (categoryIndex != previous)
    {
        categoryList.setSelectedIndex(categoryIndex);
        shownCategory = categoryIndex;
        categoryScroller.updateListBounds(false);
    }

    const auto presets = library->getCategories()[categoryIndex].presets;
    const auto current = library->getCurrentPreset();

    presetList.clear();

    for (const auto& preset : presets)
        presetList.addItem(preset.name, preset.index, preset.isUser,
                           current.valid && current.categoryIndex == categoryIndex &&
                               current.index == preset.index);

    updatePresetBar(library->getCurrentPreset());
    presetScroller.updateListBounds(categoryIndex == previous);
    presetList.resized();
}

void PresetManagerView::updatePresetBar(const PresetEntry& entry)
{
    presetBar.setPreset(entry);
    // A listed name that no file can be written under (put there from another system) is not
    // saved over; Save as offers a name that can be.
    panel.saveButton.setButtonEnabled(entry.isUser && entry.valid && isSafePresetName(entry.name));
}

void PresetManagerView::refreshPresetBar()
{
    updatePresetBar(library->getCurrentPreset());
    presetList.setSelectedIndex(-1);
}

bool PresetManagerView::isOpen() const
{
    return editor != nullptr && getParentComponent() == editor;
}

void PresetManagerView::revealClicked()
{
    if (editor == nullptr)
        return;

    background.setBounds(0, 0, editor->getWidth(), editor->getHeight());
    editor->addAndMakeVisible(background);
    background.toFront(false);

    editor->addAndMakeVisible(this);
    toFront(false);
}

void PresetManagerView::backgroundClicked()
{
    saveAsOverlay.discardPresetData();
    removeChildComponent(&saveAsOverlay);
    removeChildComponent(&deleteDialogue);

    if (editor != nullptr)
    {
        editor->removeChildComponent(this);
        editor->removeChildComponent(&background);
    }
}

bool PresetManagerView::hitTest(int x, int y)
{
    return x >= shadowMargin && x < getWidth() - shadowMargin && y >= shadowMargin &&
           y < getHeight() - shadowMargin;
}

void PresetManagerView::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto inner = static_cast<double>(width - 32);

    // The layer lies inside the editor, so it takes the editor's own area whatever the editor's
    // position in its parent.
    if (editor != nullptr)
        background.setBounds(editor->getLocalBounds());

    panel.setBounds(23, 20, static_cast<int>(static_cast<float>(width) - 32.0f - 3.0f - 10.0f), 24);
    categoryScroller.setBounds(19, 71, truncated(inner * 0.4 - 2.0 + 10.0), height - 91);
    presetScroller.setBounds(truncated(inner * 0.4 + 39.0 - 3.0), 71, truncated(inner * 0.6 - 26.0),
                             height - 91);

    const auto overlayWidth = juce::roundToInt(static_cast<float>(width) - 24.0f - 2.0f);
    const auto overlayHeight = juce::roundToInt(static_cast<float>(height) - 24.0f - 2.0f);
    saveAsOverlay.setBounds(13, 13, overlayWidth, overlayHeight);
    deleteDialogue.setBounds(13, 13, overlayWidth, overlayHeight);
}

void PresetManagerView::paint(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto inner = static_cast<double>(getWidth() - 32);

    drawPiece(g, frameTopLeftImage, 0.0f, 0.0f, 16.0f, 16.0f);
    drawPiece(g, frameTopImage, 16.0f, 0.0f, w - 32.0f, 16.0f);
    drawPiece(g, frameTopRightImage, w - 16.0f, 0.0f, 16.0f, 16.0f);
    drawPiece(g, frameRightImage, w - 16.0f, 16.0f, 16.0f, h - 32.0f);
    drawPiece(g, frameBottomRightImage, w - 16.0f, h - 16.0f, 16.0f, 16.0f);
    drawPiece(g, frameBottomImage, 16.0f, h - 16.0f, w - 32.0f, 16.0f);
    drawPiece(g, frameBottomLeftImage, 0.0f, h - 16.0f, 16.0f, 16.0f);
    drawPiece(g, frameLeftImage, 0.0f, 16.0f, 16.0f, h - 32.0f);
    drawPiece(g, frameCentreImage, 16.0f, 16.0f, w - 32.0f, h - 32.0f);

    // The header strip the panel's buttons lie on: rounded at the top only.
    juce::Path header;
    header.addRoundedRectangle(12.0f, 12.0f, w - 24.0f, 40.0f, 2.0f, 2.0f, true, true, false, false);
    g.setColour(juce::Colour(0xff141414));
    g.fillPath(header);

    drawPiece(g, categoryLabelImage, 19.0f, 60.0f, 41.0f, 7.0f);
    drawPiece(g, presetLabelImage, static_cast<float>(inner * 0.4 + 36.0), 60.0f, 30.0f, 7.0f);

    g.setColour(juce::Colour(0xff2b2b2b));
    g.fillRoundedRectangle(19.0f, 70.0f, static_cast<float>(inner * 0.4 + 8.0 + 2.0), h - 91.0f, 2.0f);
    g.fillRoundedRectangle(static_cast<float>(inner * 0.4 + 36.0), 70.0f,
                           static_cast<float>(inner * 0.6 - 26.0 + 2.0), h - 91.0f, 2.0f);
}
