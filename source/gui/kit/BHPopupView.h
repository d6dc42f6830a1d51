#pragma once

#include "gui/kit/BHBackground.h"
#include "gui/kit/BHBackgroundLayer.h"
#include "gui/kit/BHPlateView.h"
#include "gui/kit/BHRadioButtonDelegate.h"

#include <array>

/** A popup that opens on top of a host component, optionally above a plate that covers the whole
    host and closes the popup when pressed. Its static look is pre-rendered at twice the
    resolution into its own background each time it opens or is resized; by default that is a
    nine-slice plate cut from one plate image, or a flat fill in the centre colour without one.

    Before the first show the owner sets host, the plate's delegate (this popup) and colour, the
    background's delegate (this popup or a subclass) and fill colour, centreColour, usePlate, the
    close listener if any, and calls setPlateImage. The host must be set before the popup gets
    its bounds, since resized reads the host's size. The popup's own position and size are the
    owner's.
*/
class BHPopupView : public juce::Component,
                    public BHBackgroundLayer,
                    public BHPlateView::Delegate,
                    public BHBackground::Delegate
{
public:
    class Listener
    {
    public:
        virtual ~Listener();
        virtual void popupClosed(BHPopupView* popup) = 0;
    };

    BHPopupView();
    ~BHPopupView() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void plateClicked(BHPlateView* clickedPlate) override;
    void paintBackground(juce::Graphics& g, float width, float height) override;

    /** Adds the plate (when used) and then the popup on top of the host's children, renders the
        background and repaints. Showing again keeps the order and renders again. */
    virtual void show();
    /** Removes plate and popup from their parent and tells the close listener; does nothing when
        the popup is not shown. */
    virtual void hide();

    /** Cuts the eight slices and the centre colour from a plate image stored at twice its display
        size; a null image means no plate image (corners of 5, a flat fill). */
    void setPlateImage(const juce::Image& image);

    /** True while shown, that is while the popup is a child of its host. */
    bool isOpen() const noexcept { return getParentComponent() != nullptr; }

    juce::Component* host = nullptr;
    BHPlateView plate;
    BHBackground background;
    Listener* closeListener = nullptr;
    juce::Colour centreColour;
    bool usePlate = false;

    bool hasPlateImage() const noexcept { return plateImageCut; }
    float getCornerSize() const noexcept { return cornerSize; }

private:
    enum Slice
    {
        topEdge,
        leftEdge,
        rightEdge,
        bottomEdge,
        topLeftCorner,
        topRightCorner,
        bottomLeftCorner,
        bottomRightCorner,
        numSlices
    };

    bool plateImageCut = false;
    std::array<juce::Image, numSlices> slices;
    float cornerSize = 5.0f;
};
