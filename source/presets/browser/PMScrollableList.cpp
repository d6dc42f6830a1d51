#include "presets/browser/PMScrollableList.h"

PMScrollableList::PMScrollableList()
    : juce::Viewport(juce::String())
{
}

PMScrollableList::~PMScrollableList()
{
    // No component may keep using the look-and-feel once it is gone.
    getVerticalScrollBar().setLookAndFeel(nullptr);
}

void PMScrollableList::setList(PMList* newList)
{
    setScrollBarsShown(true, false, false, false);
    setScrollBarThickness(4);
    list = newList;
    setViewedComponent(list, false);
    getVerticalScrollBar().setLookAndFeel(&scrollerLookAndFeel);
}

void PMScrollableList::updateListBounds(bool keepPosition)
{
    if (list == nullptr)
        return;

    const auto position = getViewPositionY();
    const auto height = juce::jmax(static_cast<float>(getMaximumVisibleHeight() - 5),
                                   static_cast<float>(list->getNumItems() * PMList::rowHeight));
    list->setBounds(0, 0, getWidth() - 8, static_cast<int>(height));
    setViewPosition(0, keepPosition ? position : 0);
}

void PMScrollableList::resized()
{
    juce::Viewport::resized();
    updateListBounds(false);
}
