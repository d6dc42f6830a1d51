#include "gui/kit/BHHeldPress.h"

bool BHHeldPress::begin(const juce::Component& component) noexcept
{
    if (held || !component.isEnabled())
        return false;

    held = true;
    return true;
}

bool BHHeldPress::cutOffIfDisabled(const juce::Component& component) noexcept
{
    return !component.isEnabled() && end();
}

bool BHHeldPress::end() noexcept
{
    const auto wasHeld = held;
    held = false;
    return wasHeld;
}
