#pragma once

#include "gui/kit/BHHeldPress.h"
#include "gui/kit/BHParameterDelegate.h"

/** Base of every widget that shows or changes one parameter.

    The widget knows its parameter by index (-1 for none), holds the normalised value it shows and
    reports to one BHParameterDelegate. Values from the host arrive only by polling: the owner's
    timer calls syncParameterComponents, which lets each bound widget pull its value through
    updateFromDelegate. The base never clamps the value; widgets that change it keep it in 0 to 1.

    A gesture is opened and closed here for every widget: it opens only while the widget is
    enabled, and ends exactly once, on release, as soon as the widget or an ancestor is disabled
    while it is open, or when the owner ends it before it goes away. A disabled widget ignores the
    release, so without the second way the owner (and the host behind it) would never hear the end.

    reservedValueA/B and reservedHookA/B have no use yet; they keep their place among the virtual
    operations so that the widget classes keep one shape.
*/
class BHParameterComponent : public juce::Component
{
public:
    BHParameterComponent();
    ~BHParameterComponent() override;

    virtual void setDelegate(BHParameterDelegate* newDelegate);
    /** Stores the value; repaints the whole widget when asked to. */
    virtual void setValue(float newValue, bool shouldRepaint);
    /** Stores the value and repaints. */
    virtual void setValue(float newValue);
    virtual float reservedValueA() const;
    virtual float reservedValueB() const;
    virtual float getValue() const;
    virtual void setParameterIndex(int index);
    virtual int getParameterIndex() const;
    /** What a value readout should show; follows an overridden getValue. */
    virtual float getDisplayValue() const;
    virtual void parameterChanged(int index, float newValue);
    virtual void reservedHookA();
    /** Pulls the delegate's current value. Returns false, changing nothing, when it equals the
        stored value (exact comparison) or when there is no delegate; otherwise stores it through
        setValue and, when notify is set, reports it back. */
    virtual bool updateFromDelegate(bool notify);
    virtual void reservedHookB();

    BHParameterDelegate* getDelegate() const noexcept { return delegate; }

    /** Ends the open gesture when the widget or an ancestor is disabled. */
    void enablementChanged() override;

    /** Reports the open gesture's end and closes it; does nothing when no gesture is open, so a
        later release or disabling reports nothing more. */
    void endGesture();

protected:
    // What a user's input reports to the delegate, when there is one.
    /** Opens a gesture and reports its start; refused while the widget is disabled. Returns
        whether a gesture is open; a gesture already open stays the one open. */
    bool beginGesture();
    /** A press's drags and release act only within its gesture, so that a press cut off by
        disabling does nothing more, also when the widget is enabled again before the release. */
    bool isGestureOpen() const noexcept { return gesture.isHeld(); }
    /** A value: the stored one unless given. */
    void reportValueChanged();
    void reportValueChanged(float reportedValue);
    /** The stored value as one whole gesture; nothing while disabled. */
    void reportPick();
    /** The parameter's default becomes the value, reported as one whole gesture (a double-click);
        nothing while disabled. */
    void resetToDefault();

    BHParameterDelegate* delegate = nullptr;
    float value = 0.0f;
    int parameterIndex = -1;

private:
    void reportGestureEnded();

    BHHeldPress gesture;

    JUCE_DECLARE_NON_COPYABLE(BHParameterComponent)
};

/** Brings every bound parameter widget below root up to date with its delegate, without
    reporting back. Walks a copy of each child list, depth first in child order; a parameter
    widget's own children are not visited, nor are widgets with index -1. Visibility and
    enablement are not looked at. */
void syncParameterComponents(juce::Component& root);

/** Ends every open gesture of the parameter widgets below root, found by the same walk as
    syncParameterComponents (widgets with index -1 included). An owner calls it before it and its
    widgets go, so that no gesture a widget began outlives it. */
void endParameterGestures(juce::Component& root);
