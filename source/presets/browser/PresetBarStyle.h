#pragma once

#include "presets/browser/PMSimpleButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** How the preset bar looks: the name's font and colours and the arrow buttons' faces.

    The editor builds it from its own assets and the browser keeps a copy. Fonts and images are
    reference-counted, so copies share them.
*/
class PresetBarStyle
{
public:
    PresetBarStyle(const juce::Font& font, float fontHeight, juce::Colour validColour,
                   juce::Colour invalidColour, const juce::Image& leftNormal, const juce::Image& leftPressed,
                   const juce::Image& leftDisabled, const juce::Image& rightNormal,
                   const juce::Image& rightPressed, const juce::Image& rightDisabled,
                   PMImageSize buttonImageSize);
    ~PresetBarStyle();

    PresetBarStyle(const PresetBarStyle&) = default;
    PresetBarStyle& operator=(const PresetBarStyle&) = default;

    juce::Font font;
    float fontHeight;
    juce::Colour validColour;
    juce::Colour invalidColour;
    juce::Image leftNormal, leftPressed, leftDisabled;
    juce::Image rightNormal, rightPressed, rightDisabled;
    PMImageSize buttonImageSize;
};
