#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

/** Choice widgets with n positions show position i as the value i / (n - 1) and a value v as
    position (n - 1) * v rounded with halves away from zero (4.5 gives 5). A widget with fewer
    than two positions has only position 0, at value 0. */
namespace BHChoiceMapping
{
inline int positionForValue(float value, int positionCount) noexcept
{
    if (positionCount < 2)
        return 0;

    return static_cast<int>(std::round(static_cast<float>(positionCount - 1) * value));
}

inline float valueForPosition(int position, int positionCount) noexcept
{
    if (positionCount < 2)
        return 0.0f;

    return juce::jlimit(0.0f, 1.0f, static_cast<float>(position) / static_cast<float>(positionCount - 1));
}

/** The value of the position nearest to `value`, within 0 to 1. */
inline float snappedValue(float value, int positionCount) noexcept
{
    return valueForPosition(positionForValue(value, positionCount), positionCount);
}
} // namespace BHChoiceMapping
