/*
 * Lays out the browser's four image buttons as two pairs and routes their clicks. The panel is
 * each button's delegate; buttonClicked matches the pointer and calls the one delegate method for
 * that button. Save is the only button with its own disabled picture; the others reuse their
 * normal picture, so its enabled state is set from outside.
 */
#include "presets/browser/PMPanel.h"

#include "presets/browser/BrowserResources.h"

namespace
{
// These sizes are given to the buttons for their pictures and also set each button's width in
// resized.
constexpr PMImageSize saveAsSize{72.0f, 24.0f};
constexpr PMImageSize saveSize{53.0f, 24.0f};
constexpr PMImageSize loadSize{60.0f, 24.0f};
constexpr PMImageSize exportSize{68.0f, 24.0f};
constexpr int gap = 8;
} // namespace

PMPanel::PMPanel(Delegate* panelDelegate)
    : delegate(panelDelegate)
{
    const auto saveAsNormal = loadBrowserImage(BrowserImage::panelSaveAsNormal);
    saveAsButton.setImages(saveAsNormal, loadBrowserImage(BrowserImage::panelSaveAsPressed), saveAsNormal,
                           this, saveAsSize);
    addAndMakeVisible(saveAsButton);

    // The only button with a distinct disabled picture.
    saveButton.setImages(loadBrowserImage(BrowserImage::panelSaveNormal),
                         loadBrowserImage(BrowserImage::panelSavePressed),
                         loadBrowserImage(BrowserImage::panelSaveDisabled), this, saveSize);
    addAndMakeVisible(saveButton);

    const auto loadNormal = loadBrowserImage(BrowserImage::panelLoadNormal);
    loadButton.setImages(loadNormal, loadBrowserImage(BrowserImage::panelLoadPressed), loadNormal, this,
                         loadSize);
    addAndMakeVisible(loadButton);

    const auto exportNormal = loadBrowserImage(BrowserImage::panelExportNormal);
    exportButton.setImages(exportNormal, loadBrowserImage(BrowserImage::panelExportPressed), exportNormal,
                           this, exportSize);
    addAndMakeVisible(exportButton);
}

PMPanel::~PMPanel() = default;

void PMPanel::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // Whole-number widths, so the casts lose nothing.
    const auto saveWidth = static_cast<int>(saveSize.width);
    const auto saveAsWidth = static_cast<int>(saveAsSize.width);
    const auto loadWidth = static_cast<int>(loadSize.width);
    const auto exportWidth = static_cast<int>(exportSize.width);

    // Nothing keeps the two pairs apart on a panel narrower than all four buttons.
    saveButton.setBounds(0, 0, saveWidth, height);
    saveAsButton.setBounds(saveWidth + gap, 0, saveAsWidth, height);
    // On a 300-pixel panel Export starts at 232 and Load at 300 - 68 - 60 - 8 = 164, while Save
    // starts at 0 and Save as at 53 + 8 = 61.
    loadButton.setBounds(width - exportWidth - loadWidth - gap, 0, loadWidth, height);
    exportButton.setBounds(width - exportWidth, 0, exportWidth, height);
}

void PMPanel::buttonClicked(PMSimpleButton* button)
{
    // Without a delegate clicks are dropped.
    if (delegate == nullptr)
        return;

    // Separate checks; one pointer matches at most one button.
    if (button == &saveAsButton)
        delegate->saveAsClicked();

    if (button == &saveButton)
        delegate->saveClicked();

    if (button == &loadButton)
        delegate->loadClicked();

    if (button == &exportButton)
        delegate->exportClicked();
}
