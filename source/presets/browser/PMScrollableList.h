#pragma once

#include "presets/browser/PMList.h"
#include "presets/browser/ScrollerLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The scrolling container of one PMList: a vertical scroll bar only when needed, 4 pixels
    thick, drawn by ScrollerLookAndFeel. The list is borrowed, never deleted here. */
class PMScrollableList : public juce::Viewport
{
public:
    PMScrollableList();
    ~PMScrollableList() override;

    void setList(PMList* list);

    /** Sizes the list to the container (8 pixels narrower, at least the visible height less 5,
        so that a short list shows no scroll bar) and keeps or resets the scroll position. */
    void updateListBounds(bool keepPosition);

    void resized() override;

private:
    ScrollerLookAndFeel scrollerLookAndFeel;
    PMList* list = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMScrollableList)
};
