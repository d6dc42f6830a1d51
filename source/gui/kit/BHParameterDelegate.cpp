/*
 * Gives every delegate operation a default: notifications do nothing, text lookups return fixed
 * placeholders, and default and current values read as 0, so an owner overrides only what it uses.
 */
#include "gui/kit/BHParameterDelegate.h"

BHParameterDelegate::~BHParameterDelegate() = default;

void BHParameterDelegate::parameterValueChanged(BHParameterComponent*, int, float) {}

void BHParameterDelegate::hoverEntered(BHParameterComponent*, int) {}

void BHParameterDelegate::hoverExited(BHParameterComponent*, int) {}

void BHParameterDelegate::gestureBegan(BHParameterComponent*, int) {}

void BHParameterDelegate::gestureEnded(BHParameterComponent*, int) {}

juce::String BHParameterDelegate::getParameterText(int)
{
    return "strVal";
}

juce::String BHParameterDelegate::getParameterName(int index)
{
    return "PAR" + juce::String(index);
}

float BHParameterDelegate::getParameterDefault(int)
{
    return 0.0f;
}

float BHParameterDelegate::getParameterNormalised(int)
{
    // With this default, every bound widget that is synced takes the value 0.
    return 0.0f;
}
