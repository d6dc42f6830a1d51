#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The save-as box's name field: a plain single-line JUCE text editor without limits. */
class PMTextInput : public juce::TextEditor
{
public:
    PMTextInput() = default;
};
