/*
 * Implements the popup's showing, hiding and nine-slice background. show puts the plate and then
 * the popup into the host and renders the background; hide removes both and informs the close
 * listener, and a press on the plate leads to hide. setPlateImage cuts one image into eight edge
 * and corner slices plus a centre colour, and paintBackground, the background's drawing callback,
 * stretches those slices around a centre fill. The radio-button delegate's out-of-line destructor
 * and hooks are defined here too.
 */
#include "gui/kit/BHPopupView.h"

BHRadioButtonDelegate::~BHRadioButtonDelegate() = default;

void BHRadioButtonDelegate::reservedHookA() {}

void BHRadioButtonDelegate::reservedHookB() {}

BHPopupView::Listener::~Listener() = default;

BHPopupView::BHPopupView() = default;

BHPopupView::~BHPopupView() = default;

void BHPopupView::show()
{
    // Without a host there is nowhere to open.
    if (host == nullptr)
        return;

    // Added before the popup so that the popup lies above the plate and takes the presses within
    // its own area.
    if (usePlate)
        host->addAndMakeVisible(plate);

    host->addAndMakeVisible(this);
    // The plate covers the whole host, in the host's coordinates.
    plate.setBounds(0, 0, host->getWidth(), host->getHeight());
    // Rendered on every show from the popup's current size; a later change of bounds renders again
    // through resized.
    background.render(*this, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    repaint();
}

void BHPopupView::hide()
{
    auto* parent = getParentComponent();

    if (parent == nullptr)
        return;

    // The plate is removed only from the popup's own parent, so a plate placed elsewhere is left
    // alone.
    if (usePlate && plate.getParentComponent() == parent)
        parent->removeChildComponent(&plate);

    parent->removeChildComponent(this);

    // Called after removal, so the listener already sees isOpen() as false.
    if (closeListener != nullptr)
        closeListener->popupClosed(this);
}

void BHPopupView::plateClicked(BHPlateView*)
{
    hide();
}

void BHPopupView::resized()
{
    if (host != nullptr)
        plate.setBounds(0, 0, host->getWidth(), host->getHeight());

    background.render(*this, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

void BHPopupView::paint(juce::Graphics& g)
{
    background.drawRenderedImage(g, getLocalBounds().toFloat());
}

void BHPopupView::setPlateImage(const juce::Image& image)
{
    if (!image.isValid())
    {
        cornerSize = 5.0f;
        plateImageCut = false;
        return;
    }

    // Example: a 40 by 40 image gives hw and hh of 20, so each corner slice is 20 by 20 image
    // pixels and cornerSize becomes 10 display pixels.
    const auto hw = image.getWidth() / 2;
    const auto hh = image.getHeight() / 2;

    // The plate image is drawn at half size, so a corner of hw image pixels covers hw / 2 display
    // pixels. Corners are square: the vertical counterpart is not used.
    cornerSize = static_cast<float>(hw) * 0.5f;

    slices[topLeftCorner] = image.getClippedImage({0, 0, hw, hh});
    // Edge slices are only 2 pixels thick, taken around the middle of the image, and are stretched
    // along the whole edge when painted.
    slices[leftEdge] = image.getClippedImage({0, hh - 2, hw, 2});
    slices[bottomLeftCorner] = image.getClippedImage({0, hh, hw, hh});
    slices[topEdge] = image.getClippedImage({hw - 1, 0, 2, hh});
    slices[bottomEdge] = image.getClippedImage({hw - 1, hh, 2, hh});
    slices[topRightCorner] = image.getClippedImage({hw, 0, hw, hh});
    slices[rightEdge] = image.getClippedImage({hw, hh - 1, hw, 2});
    slices[bottomRightCorner] = image.getClippedImage({hw, hh, hw, hh});

    if (image.getBounds().contains(hw, hh))
    {
        auto source = image; // shares the pixels; BitmapData wants a mutable image even to read
        const juce::Image::BitmapData pixel(source, hw, hh, 1, 1, juce::Image::BitmapData::readOnly);
        centreColour = pixel.getPixelColour(0, 0);
    }
    else
    {
        centreColour = juce::Colour();
    }

    plateImageCut = true;
}

void BHPopupView::paintBackground(juce::Graphics& g, float width, float height)
{
    if (!plateImageCut)
    {
        g.fillAll(centreColour);
        return;
    }

    // Example: width 100, height 60 and k 10 give 10 by 10 corners, top and bottom edges 80 wide,
    // side edges 40 high and a centre fill of 80 by 40.
    const auto k = cornerSize;
    const auto w = width;
    const auto h = height;

    const auto drawSlice = [&g](const juce::Image& slice, juce::Rectangle<float> area)
    {
        // A null slice is skipped rather than drawn.
        if (slice.isValid())
            g.drawImage(slice, area, juce::RectanglePlacement::stretchToFit);
    };

    drawSlice(slices[topLeftCorner], {0, 0, k, k});
    drawSlice(slices[topEdge], {k, 0, w - 2 * k, k});
    drawSlice(slices[topRightCorner], {w - k, 0, k, k});
    drawSlice(slices[rightEdge], {w - k, k, k, h - 2 * k});
    drawSlice(slices[bottomRightCorner], {w - k, h - k, k, k});
    drawSlice(slices[bottomEdge], {k, h - k, w - 2 * k, k});
    drawSlice(slices[bottomLeftCorner], {0, h - k, k, k});
    drawSlice(slices[leftEdge], {0, k, k, h - 2 * k});

    g.setColour(centreColour);
    g.fillRect(juce::Rectangle<float>(k, k, w - 2 * k, h - 2 * k));
}
