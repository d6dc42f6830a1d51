#pragma once

#include "gui/kit/BHParameterComponent.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

// What a widget told its BHParameterDelegate, in order.
struct DelegateCall
{
    enum class Kind
    {
        began,
        changed,
        ended,
        hoverEntered,
        hoverExited,
    };

    Kind kind;
    int index;
    float value = 0.0f;

    bool operator==(const DelegateCall& other) const
    {
        return kind == other.kind && index == other.index && value == other.value;
    }
};

void PrintTo(const DelegateCall& call, std::ostream* out);

inline DelegateCall began(int index)
{
    return {DelegateCall::Kind::began, index};
}

inline DelegateCall changed(int index, float value)
{
    return {DelegateCall::Kind::changed, index, value};
}

inline DelegateCall ended(int index)
{
    return {DelegateCall::Kind::ended, index};
}

inline DelegateCall hoverEntered(int index)
{
    return {DelegateCall::Kind::hoverEntered, index};
}

inline DelegateCall hoverExited(int index)
{
    return {DelegateCall::Kind::hoverExited, index};
}

// A delegate that logs every report and answers queries from a table of values.
class RecordingDelegate : public BHParameterDelegate
{
public:
    void parameterValueChanged(BHParameterComponent* component, int index, float value) override;
    void hoverEntered(BHParameterComponent* component, int index) override;
    void hoverExited(BHParameterComponent* component, int index) override;
    void gestureBegan(BHParameterComponent* component, int index) override;
    void gestureEnded(BHParameterComponent* component, int index) override;
    float getParameterDefault(int index) override;
    float getParameterNormalised(int index) override;

    std::vector<DelegateCall> calls;
    // Every report came from this component (set it to check the sender).
    std::vector<BHParameterComponent*> senders;
    std::map<int, float> normalised;
    std::map<int, float> defaults;
    std::vector<int> normalisedQueries;

private:
    void record(BHParameterComponent* component, DelegateCall call);
};

// Synthetic mouse input for a component that has no window: the handlers are called directly.
juce::MouseEvent mouseEventAt(juce::Component& component, juce::Point<float> position,
                              juce::Point<float> mouseDown, juce::ModifierKeys modifiers = {},
                              int clicks = 1);

// Press at `down`, optional drags, release: each step calls the component's handler with an
// event that remembers where the press began.
class MouseGesture
{
public:
    MouseGesture(juce::Component& target, juce::Point<float> down, juce::ModifierKeys modifiers = {});

    MouseGesture& press();
    MouseGesture& dragTo(juce::Point<float> position);
    MouseGesture& releaseAt(juce::Point<float> position);
    MouseGesture& release();

private:
    juce::Component& component;
    juce::Point<float> downPosition;
    juce::Point<float> lastPosition;
    juce::ModifierKeys mods;
};

void clickAt(juce::Component& component, juce::Point<float> position);
void doubleClickAt(juce::Component& component, juce::Point<float> position);
void wheel(juce::Component& component, float deltaY, juce::ModifierKeys modifiers = {});

inline const juce::ModifierKeys altKey{juce::ModifierKeys::altModifier};

// The component and its children painted into a transparent image of its size.
juce::Image renderComponent(juce::Component& component);

// A solid image, for widgets whose real artwork is drawn elsewhere.
juce::Image solidImage(int width, int height, juce::Colour colour);

juce::Colour pixelAt(const juce::Image& image, int x, int y);

// True when every channel (alpha included) lies within `tolerance` of the expected colour.
bool coloursMatch(juce::Colour actual, juce::Colour expected, int tolerance = 2);

// The bounds of the pixels whose colour matches `colour` (empty when none does).
juce::Rectangle<int> boundsOfColour(const juce::Image& image, juce::Colour colour, int tolerance = 40);

// The number of pixels matching `colour`.
int countColour(const juce::Image& image, juce::Colour colour, int tolerance = 2);

// The most opaque pixel within `radius` pixels of (x, y), for thin anti-aliased strokes.
juce::Colour strongestPixelNear(const juce::Image& image, int x, int y, int radius = 1);

// The caption font the product ships, read from the source tree.
juce::Font captionFontForTests();

// PNG bytes of an image, for asset archive fixtures.
std::vector<unsigned char> pngBytes(const juce::Image& image);

::testing::AssertionResult colourIs(const juce::Image& image, int x, int y, juce::Colour expected,
                                    int tolerance = 2);
