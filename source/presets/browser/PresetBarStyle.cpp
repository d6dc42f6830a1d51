#include "presets/browser/PresetBarStyle.h"

PresetBarStyle::PresetBarStyle(const juce::Font& nameFont, float nameFontHeight, juce::Colour valid,
                               juce::Colour invalid, const juce::Image& leftNormalFace,
                               const juce::Image& leftPressedFace, const juce::Image& leftDisabledFace,
                               const juce::Image& rightNormalFace, const juce::Image& rightPressedFace,
                               const juce::Image& rightDisabledFace, PMImageSize arrowImageSize)
    : font(nameFont)
    , fontHeight(nameFontHeight)
    , validColour(valid)
    , invalidColour(invalid)
    , leftNormal(leftNormalFace)
    , leftPressed(leftPressedFace)
    , leftDisabled(leftDisabledFace)
    , rightNormal(rightNormalFace)
    , rightPressed(rightPressedFace)
    , rightDisabled(rightDisabledFace)
    , buttonImageSize(arrowImageSize)
{
}

PresetBarStyle::~PresetBarStyle() = default;
