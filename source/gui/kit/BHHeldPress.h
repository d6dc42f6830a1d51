#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Whether the user's press on a component may still act.

    A press takes hold only when it begins on an enabled component. It loses hold for good as soon
    as the component or an ancestor is disabled, also when it is enabled again before the release:
    a press the component could not have accepted, or that was cut off, never acts later. Every
    widget that acts on a held press (a drag, a click on release) asks this one rule.
*/
class BHHeldPress
{
public:
    /** Takes hold when the component is enabled and no press is held; returns whether it did. */
    bool begin(const juce::Component& component) noexcept;
    /** Lets go when the component is disabled; returns whether a held press was cut off. The owner
        calls it from its enablementChanged, which JUCE also sends when an ancestor changes. */
    bool cutOffIfDisabled(const juce::Component& component) noexcept;
    /** Lets go; returns whether a press was held until now. */
    bool end() noexcept;

    bool isHeld() const noexcept { return held; }

private:
    bool held = false;
};
