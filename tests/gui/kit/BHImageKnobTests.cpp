#include "gui/GuiTestSupport.h"

#include "gui/kit/BHImageKnob.h"

#include <cmath>

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

struct BoundKnob
{
    explicit BoundKnob(int size, int index = 7)
    {
        knob.setBounds(0, 0, size, size);
        knob.setParameterIndex(index);
        knob.setDelegate(&delegate);
    }

    RecordingDelegate delegate;
    BHImageKnob knob;
};

juce::Point<float> centreOf(juce::Rectangle<int> area)
{
    return area.toFloat().getCentre();
}

// An image stored at twice its display size, clear but for a red marker at the top centre, so
// that its rotation shows where the marker lands.
juce::Image markerImage()
{
    juce::Image image(juce::Image::ARGB, 120, 120, true);
    image.clear({50, 0, 20, 20}, juce::Colours::red);
    return image;
}
} // namespace

struct KnobDragCase
{
    int size;
    int pixelsUp;
    bool alt;
    float start;
    float expected;
};

class BHImageKnobDrag : public ::testing::TestWithParam<KnobDragCase>
{
};

TEST_P(BHImageKnobDrag, MovesBySensitivityOverAtLeastSixtyPixels)
{
    const auto& c = GetParam();
    BoundKnob bound(c.size);
    bound.knob.setValue(c.start);
    const auto mods = c.alt ? altKey : juce::ModifierKeys();

    MouseGesture(bound.knob, {10, 50}, mods).press().dragTo({10, 50.0f - float(c.pixelsUp)}).release();

    EXPECT_NEAR(bound.knob.getValue(), c.expected, 1e-6f);
    ASSERT_EQ(bound.delegate.calls.size(), 3u);
    EXPECT_EQ(bound.delegate.calls[1], changed(7, bound.knob.getValue()));
}

INSTANTIATE_TEST_SUITE_P(Table, BHImageKnobDrag,
                         ::testing::Values(KnobDragCase{106, 1, false, 0.5f, 0.5f + 0.45f / 106},
                                           KnobDragCase{106, 1, true, 0.5f, 0.5f + 0.045f / 106},
                                           KnobDragCase{106, -10, false, 0.5f, 0.5f - 4.5f / 106},
                                           KnobDragCase{40, 100, false, 0.1f, 0.85f},
                                           KnobDragCase{40, 100, true, 0.1f, 0.175f},
                                           KnobDragCase{60, 100, false, 0.5f, 1.0f}));

TEST(BHImageKnob, DragPastTheBottomReportsZeroOnEveryEventAndTurnsBackAtOnce)
{
    BoundKnob bound(60);
    bound.knob.setValue(0.1f);

    MouseGesture gesture(bound.knob, {30, 30});
    gesture.press().dragTo({30, 40}).dragTo({30, 60}).dragTo({30, 80}).dragTo({30, 70}).release();

    // 10 pixels are 0.075 on a knob up to 60 pixels high.
    const auto& calls = bound.delegate.calls;
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls.front(), began(7));
    EXPECT_NEAR(calls[1].value, 0.025f, 1e-6f);
    EXPECT_EQ(calls[2], changed(7, 0.0f));
    EXPECT_EQ(calls[3], changed(7, 0.0f));
    EXPECT_NEAR(calls[4].value, 0.075f, 1e-6f) << "motion past the end is not stored up";
    EXPECT_EQ(calls.back(), ended(7));
}

struct KnobWheelCase
{
    float start;
    float delta;
    bool alt;
    float expected;
};

class BHImageKnobWheel : public ::testing::TestWithParam<KnobWheelCase>
{
};

TEST_P(BHImageKnobWheel, StepsWithoutAGestureWithinTheRange)
{
    const auto& c = GetParam();
    BoundKnob bound(60, 13);
    bound.knob.setValue(c.start);

    wheel(bound.knob, c.delta, c.alt ? altKey : juce::ModifierKeys());

    EXPECT_NEAR(bound.knob.getValue(), c.expected, 1e-6f);
    EXPECT_EQ(bound.delegate.calls, std::vector<DelegateCall>({changed(13, bound.knob.getValue())}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BHImageKnobWheel,
    ::testing::Values(KnobWheelCase{0.5f, 1.0f, false, 0.7f}, KnobWheelCase{0.5f, 1.0f, true, 0.52f},
                      KnobWheelCase{0.5f, -0.5f, false, 0.4f}, KnobWheelCase{0.9f, 1.0f, false, 1.0f},
                      KnobWheelCase{0.1f, -1.0f, false, 0.0f}, KnobWheelCase{1.0f, 3.0f, false, 1.0f}));

TEST(BHImageKnob, WheelMovesAKnobWithoutDelegate)
{
    BHImageKnob knob;
    knob.setBounds(0, 0, 60, 60);

    wheel(knob, 1.0f);

    EXPECT_NEAR(knob.getValue(), 0.2f, 1e-6f);
}

TEST(BHImageKnob, DoubleClickResetsToTheDefaultInsideOneGesture)
{
    BoundKnob bound(60, 0);
    bound.knob.setValue(0.9f);
    bound.delegate.defaults[0] = 0.5f;

    doubleClickAt(bound.knob, {30, 30});

    EXPECT_EQ(bound.knob.getValue(), 0.5f);
    EXPECT_EQ(bound.delegate.calls, std::vector<DelegateCall>({began(0), changed(0, 0.5f), ended(0)}));
    EXPECT_EQ(bound.delegate.senders, std::vector<BHParameterComponent*>(3, &bound.knob));
}

TEST(BHImageKnob, DoubleClickWithoutDelegateDoesNothing)
{
    BHImageKnob knob;
    knob.setBounds(0, 0, 60, 60);
    knob.setValue(0.9f);

    doubleClickAt(knob, {30, 30});

    EXPECT_EQ(knob.getValue(), 0.9f);
}

TEST(BHImageKnob, DisabledKnobOnlyReportsHover)
{
    BoundKnob bound(60);
    bound.knob.setValue(0.4f);
    bound.knob.setEnabled(false);

    bound.knob.mouseEnter(mouseEventAt(bound.knob, {5, 5}, {5, 5}));
    MouseGesture(bound.knob, {30, 30}).press().dragTo({30, 0}).release();
    wheel(bound.knob, 1.0f);
    doubleClickAt(bound.knob, {30, 30});
    bound.knob.mouseExit(mouseEventAt(bound.knob, {70, 5}, {70, 5}));

    EXPECT_EQ(bound.knob.getValue(), 0.4f);
    EXPECT_EQ(bound.delegate.calls, std::vector<DelegateCall>({hoverEntered(7), hoverExited(7)}));
}

TEST(BHImageKnob, KnobInsideADisabledParentIgnoresPresses)
{
    juce::Component parent;
    BoundKnob bound(60);
    parent.addAndMakeVisible(bound.knob);
    parent.setEnabled(false);

    MouseGesture(bound.knob, {30, 30}).press().dragTo({30, 0}).release();

    EXPECT_TRUE(bound.delegate.calls.empty());
    EXPECT_EQ(bound.knob.getValue(), 0.0f);
}

TEST(BHImageKnob, ValueToAngleSpansTheRotationRange)
{
    BHImageKnob knob;

    EXPECT_FLOAT_EQ(knob.valueToAngle(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(knob.valueToAngle(0.0f), -3 * pi / 4);
    EXPECT_FLOAT_EQ(knob.valueToAngle(1.0f), 3 * pi / 4);

    knob.setRotationRange(pi / 4);
    EXPECT_FLOAT_EQ(knob.getRotationRange(), pi / 4);
    EXPECT_FLOAT_EQ(knob.valueToAngle(1.0f), pi / 4);
}

TEST(BHImageKnob, FallbackDotPointsAlongTheAngle)
{
    const juce::Colour dot(0xfff0f0f0);
    const struct
    {
        float value;
        juce::Point<float> expectedCentre;
    } cases[] = {
        {0.0f, {30 - 25 * std::sqrt(0.5f), 30 + 25 * std::sqrt(0.5f)}}, // lower left
        {0.5f, {30, 5}},                                                // top
        {1.0f, {30 + 25 * std::sqrt(0.5f), 30 + 25 * std::sqrt(0.5f)}}, // lower right
    };

    for (const auto& c : cases)
    {
        BHImageKnob knob;
        knob.setBounds(0, 0, 60, 60);
        knob.setValue(c.value);

        const auto image = renderComponent(knob);
        const auto found = centreOf(boundsOfColour(image, dot, 8));

        EXPECT_NEAR(found.x, c.expectedCentre.x, 1.0f) << "value " << c.value;
        EXPECT_NEAR(found.y, c.expectedCentre.y, 1.0f) << "value " << c.value;
        EXPECT_TRUE(colourIs(image, 30, 30, juce::Colour(0xa0222222), 3)) << "the body is drawn";
    }
}

TEST(BHImageKnob, ImageTurnsWithTheValue)
{
    const struct
    {
        float value;
        juce::Point<float> expectedMarker;
    } cases[] = {
        {0.5f, {30, 5}},
        {1.0f, {30 + 25 * std::sqrt(0.5f), 30 + 25 * std::sqrt(0.5f)}},
        {0.0f, {30 - 25 * std::sqrt(0.5f), 30 + 25 * std::sqrt(0.5f)}},
    };

    for (const auto& c : cases)
    {
        BHImageKnob knob;
        knob.setBounds(0, 0, 60, 60);
        knob.knobImage = markerImage();
        knob.setValue(c.value);

        const auto image = renderComponent(knob);
        const auto found = centreOf(boundsOfColour(image, juce::Colours::red, 60));

        EXPECT_NEAR(found.x, c.expectedMarker.x, 1.5f) << "value " << c.value;
        EXPECT_NEAR(found.y, c.expectedMarker.y, 1.5f) << "value " << c.value;
        EXPECT_EQ(countColour(image, juce::Colour(0xa0222222), 3), 0) << "no fallback under an image";
    }
}
