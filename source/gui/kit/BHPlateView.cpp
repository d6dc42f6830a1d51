/*
 * Paints the plate in its colour and forwards each press on it to the delegate as plateClicked.
 */
#include "gui/kit/BHPlateView.h"

BHPlateView::Delegate::~Delegate() = default;

BHPlateView::BHPlateView() = default;

BHPlateView::~BHPlateView() = default;

void BHPlateView::mouseDown(const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->plateClicked(this);
}

void BHPlateView::paint(juce::Graphics& g)
{
    g.fillAll(colour);
}
