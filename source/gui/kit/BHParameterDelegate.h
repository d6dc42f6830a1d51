#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class BHParameterComponent;

/** The owner of parameter widgets: every widget reads and writes its parameter through this
    interface, by parameter index and normalised value (0 to 1), and never touches a parameter
    object itself.

    A user gesture arrives as gestureBegan, any number of parameterValueChanged and gestureEnded;
    a pick in a choice widget is one whole begin/change/end; the mouse wheel sends value changes
    without a gesture around them. Every operation has a harmless default so that an owner only
    overrides what it needs.
*/
class BHParameterDelegate
{
public:
    virtual ~BHParameterDelegate();

    virtual void parameterValueChanged(BHParameterComponent* component, int index, float value);
    virtual void hoverEntered(BHParameterComponent* component, int index);
    virtual void hoverExited(BHParameterComponent* component, int index);
    virtual void gestureBegan(BHParameterComponent* component, int index);
    virtual void gestureEnded(BHParameterComponent* component, int index);

    /** Placeholder text of a value; "strVal" unless overridden. */
    virtual juce::String getParameterText(int index);
    /** Placeholder name of a parameter: "PAR" and the index ("PAR12", "PAR-1"). */
    virtual juce::String getParameterName(int index);
    virtual float getParameterDefault(int index);
    virtual float getParameterNormalised(int index);
};
