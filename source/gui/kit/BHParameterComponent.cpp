/*
 * Implements the base parameter widget: it stores a normalised value and a parameter index, pulls
 * host values from its delegate when polled, and reports user gestures and value changes back to
 * that delegate. Gesture state lives in one held-press object, and beginGesture, endGesture and
 * enablementChanged share it so that the delegate hears a gesture's start and end once each.
 * reportPick and resetToDefault wrap a single value report in a whole begin, change and end
 * sequence. Two free functions walk a component tree, one to sync every bound widget and one to
 * end every open gesture, for an owner's timer and its teardown.
 */
#include "gui/kit/BHParameterComponent.h"

BHParameterComponent::BHParameterComponent() = default;

BHParameterComponent::~BHParameterComponent() = default;

void BHParameterComponent::setDelegate(BHParameterDelegate* newDelegate)
{
    delegate = newDelegate;
}

void BHParameterComponent::setValue(float newValue, bool shouldRepaint)
{
    value = newValue;

    if (shouldRepaint)
        repaint();
}

void BHParameterComponent::setValue(float newValue)
{
    setValue(newValue, true);
}

float BHParameterComponent::reservedValueA() const
{
    return 0.0f;
}

float BHParameterComponent::reservedValueB() const
{
    return 0.0f;
}

float BHParameterComponent::getValue() const
{
    return value;
}

void BHParameterComponent::setParameterIndex(int index)
{
    parameterIndex = index;
}

int BHParameterComponent::getParameterIndex() const
{
    return parameterIndex;
}

float BHParameterComponent::getDisplayValue() const
{
    return getValue();
}

void BHParameterComponent::parameterChanged(int, float newValue)
{
    // The index argument is ignored; the value is taken for this widget whatever parameter the
    // index names.
    setValue(newValue);
}

void BHParameterComponent::reservedHookA() {}

bool BHParameterComponent::updateFromDelegate(bool notify)
{
    // A bound widget without an owner has nothing to ask; it keeps what it shows.
    if (delegate == nullptr)
        return false;

    const auto current = delegate->getParameterNormalised(parameterIndex);

    // Exact float comparison: when the delegate returns the stored value, setValue is skipped, so
    // a polling timer causes no repaint while nothing moves.
    if (current == value)
        return false;

    // Goes through the virtual setValue, so the widget repaints and a subclass override sees host
    // updates too.
    setValue(current);

    if (notify)
        delegate->parameterValueChanged(this, parameterIndex, value);

    return true;
}

void BHParameterComponent::reservedHookB() {}

void BHParameterComponent::enablementChanged()
{
    // cutOffIfDisabled tells whether an open gesture was closed by the disabling; only then is the
    // end reported, so a later endGesture reports nothing more.
    if (gesture.cutOffIfDisabled(*this))
        reportGestureEnded();
}

bool BHParameterComponent::beginGesture()
{
    // A second begin while held reports nothing, which keeps one gestureBegan per gesture.
    if (gesture.isHeld())
        return true;

    // When the press cannot be opened, nothing is reported and no gesture is open for later drags
    // or releases.
    if (!gesture.begin(*this))
        return false;

    if (delegate != nullptr)
        delegate->gestureBegan(this, parameterIndex);

    return true;
}

void BHParameterComponent::endGesture()
{
    if (gesture.end())
        reportGestureEnded();
}

void BHParameterComponent::reportGestureEnded()
{
    if (delegate != nullptr)
        delegate->gestureEnded(this, parameterIndex);
}

void BHParameterComponent::reportValueChanged()
{
    reportValueChanged(value);
}

void BHParameterComponent::reportValueChanged(float reportedValue)
{
    if (delegate != nullptr)
        delegate->parameterValueChanged(this, parameterIndex, reportedValue);
}

void BHParameterComponent::reportPick()
{
    // A refused gesture means no value report either, so a pick never reaches the delegate outside
    // a begin and end pair.
    if (!beginGesture())
        return;

    reportValueChanged();
    // If a gesture was already held when reportPick was called, this ends that gesture as well.
    endGesture();
}

void BHParameterComponent::resetToDefault()
{
    if (delegate == nullptr || !isEnabled())
        return;

    // Stored directly, without a repaint; the repaint follows once the default has been reported
    // as the picked value.
    value = delegate->getParameterDefault(parameterIndex);
    reportPick();
    repaint();
}

namespace
{
// Every parameter widget below root, depth first in child order; a parameter widget's own children
// are not visited.
template <typename Visit>
void forEachParameterComponent(juce::Component& root, Visit&& visit)
{
    // A copy, so that a widget that changes the tree while it is visited cannot upset the walk.
    const juce::Array<juce::Component*> children(root.getChildren());

    for (auto* child : children)
    {
        if (auto* parameterComponent = dynamic_cast<BHParameterComponent*>(child))
            visit(*parameterComponent);
        else
            forEachParameterComponent(*child, visit);
    }
}
} // namespace

void syncParameterComponents(juce::Component& root)
{
    forEachParameterComponent(root,
                              [](BHParameterComponent& widget)
                              {
                                  // Unbound widgets with index -1 are skipped; notify false keeps
                                  // host values from being sent back to the delegate as changes.
                                  if (widget.getParameterIndex() != -1)
                                      widget.updateFromDelegate(false);
                              });
}

void endParameterGestures(juce::Component& root)
{
    // Widgets without an open gesture report nothing, so a second call reports nothing more.
    forEachParameterComponent(root, [](BHParameterComponent& widget) { widget.endGesture(); });
}
