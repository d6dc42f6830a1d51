/*
 * Tests for the switch knob, whose value snaps to one of positionCount positions spread a quarter
 * turn either side of the top, and for its small variant, which turns on the right side.
 * SwitchScene builds a 62-pixel switch bound to parameter 5 with a recording delegate and lays out
 * its icons. iconPoint gives the screen point for an angle measured clockwise from the top.
 * Clicking near a position picks it in one gesture, while dragging and the wheel report unsnapped
 * values. The shown value, the highlighted tick and the opaque icon follow the nearest position.
 */
#include "gui/GuiTestSupport.h"

#include "gui/OrvoSwitchKnob.h"

#include <cmath>

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
// Equal to the sine and cosine of pi/4, for points on the diagonals.
const float diagonal = std::sqrt(0.5f);

// A 62-pixel switch (the editor's MIC and CHARACTER size) with an 80-pixel knob image: the
// image is 40 x 40 on screen from (11, 11), centred on (31, 31); icon points lie 37 pixels out.
struct SwitchScene
{
    explicit SwitchScene(int positions, int size = 62)
    {
        knob.setParameterIndex(5);
        knob.setDelegate(&delegate);
        knob.knobImage = juce::Image(juce::Image::ARGB, 80, 80, true);
        knob.positionCount = positions;
        knob.setBounds(0, 0, size, size);
        // layoutIcons runs after setBounds here, and again in tests that replace an icon.
        knob.layoutIcons();
    }

    juce::Point<float> iconPoint(float angle) const
    {
        const auto centre = knob.getKnobImageBounds().getCentre();
        // Angles run clockwise from straight up. Sine moves right, and cosine is subtracted
        // because screen y grows downward, so angle 0 lies 37 pixels above the centre.
        return {centre.x + 37 * std::sin(angle), centre.y - 37 * std::cos(angle)};
    }

    void click(juce::Point<float> at) { MouseGesture(knob, at).press().release(); }

    RecordingDelegate delegate;
    OrvoSwitchKnob knob;
};

// Alpha of the tick of a position (its midpoint 28.5 pixels out from the centre).
int tickAlpha(const juce::Image& image, juce::Point<float> centre, float angle)
{
    // 28.5 is the icon ring radius of 27 plus half the 3-pixel tick length, which is the tick's
    // middle.
    const juce::Point<float> mid(centre.x + 28.5f * std::sin(angle), centre.y - 28.5f * std::cos(angle));
    return strongestPixelNear(image, int(mid.x), int(mid.y), 1).getAlpha();
}
} // namespace

TEST(OrvoSwitchKnob, TurnsAQuarterEitherSideOfTheTop)
{
    OrvoSwitchKnob knob;

    // Value 0 maps to -pi/4 and value 1 to pi/4, so the positions run from upper left to upper
    // right.
    EXPECT_FLOAT_EQ(knob.getRotationRange(), pi / 4);
    EXPECT_FLOAT_EQ(knob.valueToAngle(0.0f), -pi / 4);
    EXPECT_FLOAT_EQ(knob.valueToAngle(1.0f), pi / 4);
    EXPECT_EQ(knob.positionCount, 2);
    EXPECT_FLOAT_EQ(knob.getIconRingRadius(), 27.0f);
    EXPECT_FLOAT_EQ(knob.getTickLength(), 3.0f);
}

TEST(OrvoSwitchKnob, ClickOnAPositionPicksItInOneGesture)
{
    struct Case
    {
        int positions;
        float angle;
        float expected;
    };

    const Case cases[] = {
        {2, -pi / 4, 0.0f}, {2, pi / 4, 1.0f}, {3, -pi / 4, 0.0f}, {3, 0.0f, 0.5f}, {3, pi / 4, 1.0f}};

    for (const auto& c : cases)
    {
        SwitchScene scene(c.positions);
        // The knob starts at a value other than the one picked, so the click has to move it.
        scene.knob.setValue(c.expected == 0.0f ? 1.0f : 0.0f);

        scene.click(scene.iconPoint(c.angle));

        EXPECT_EQ(scene.delegate.calls,
                  std::vector<DelegateCall>({began(5), changed(5, c.expected), ended(5)}))
            << c.positions << " positions, angle " << c.angle;
        EXPECT_EQ(scene.knob.getValue(), c.expected);
    }
}

TEST(OrvoSwitchKnob, ClickOutsideEveryPositionOpensAndClosesAGestureOnly)
{
    SwitchScene scene(2);
    scene.knob.setValue(1.0f);

    // The centre lies outside every position's click area, so the gesture opens and closes with no
    // value change.
    scene.click({31, 31});

    EXPECT_EQ(scene.delegate.calls, std::vector<DelegateCall>({began(5), ended(5)}));
    EXPECT_EQ(scene.knob.getValue(), 1.0f);
}

TEST(OrvoSwitchKnob, APressThatWandersFurtherThanThreePixelsPicksNothing)
{
    const struct
    {
        float wander;
        bool picks;
    } cases[] = {{3.4f, true}, {3.6f, false}};

    for (const auto& c : cases)
    {
        SwitchScene scene(2);
        scene.knob.setValue(1.0f);
        const auto left = scene.iconPoint(-pi / 4);
        const auto right = scene.iconPoint(pi / 4);

        // Sideways, so that the turn itself does not move the value.
        MouseGesture(scene.knob, left).press().dragTo(left.translated(c.wander, 0)).releaseAt(right);

        // The sideways drag itself reports the unchanged 1.0. The pick then follows the press
        // point, position 0, rather than the release on position 1. It happens only if the drag
        // stayed within the limit, which lies between 3.4 and 3.6 pixels.
        std::vector<DelegateCall> expected{began(5), changed(5, 1.0f)};
        if (c.picks)
            expected.push_back(changed(5, 0.0f));
        expected.push_back(ended(5));

        EXPECT_EQ(scene.delegate.calls, expected) << "wander " << c.wander;
    }
}

TEST(OrvoSwitchKnob, DragTurnsItLikeAKnobReportingUnsnappedValues)
{
    SwitchScene scene(3);

    MouseGesture(scene.knob, {31, 31}).press().dragTo({31, 11}).release();

    // 20 pixels at 0.45 over 62 pixels.
    const auto turned = 20 * 0.45f / 62;
    ASSERT_EQ(scene.delegate.calls.size(), 3u);
    // The reported value is the raw drag amount, about 0.145, which lies between positions.
    EXPECT_NEAR(scene.delegate.calls[1].value, turned, 1e-6f);
    EXPECT_EQ(scene.knob.getValue(), 0.0f) << "shown snapped to the nearest position";
}

TEST(OrvoSwitchKnob, ShowsTheNearestPositionWithHalvesAwayFromZero)
{
    const struct
    {
        int positions;
        float stored;
        float shown;
    } cases[] = {{3, 0.7f, 0.5f}, {3, 0.75f, 1.0f}, {3, 0.25f, 0.5f}, {3, 0.24f, 0.0f},
                 {2, 0.5f, 1.0f}, {2, 0.49f, 0.0f}, {3, 1.3f, 1.0f},  {3, -0.4f, 0.0f}};

    for (const auto& c : cases)
    {
        OrvoSwitchKnob knob;
        knob.positionCount = c.positions;
        knob.setValue(c.stored);
        EXPECT_EQ(knob.getValue(), c.shown) << c.positions << " positions at " << c.stored;
    }
}

TEST(OrvoSwitchKnob, HighlightsTheTickOfTheStoredPosition)
{
    SwitchScene scene(3);
    // 0.7 snaps to position 1 of three, whose tick sits at the top, at angle 0.
    scene.knob.setValue(0.7f);
    const auto centre = scene.knob.getKnobImageBounds().getCentre();

    const auto image = renderComponent(scene.knob);

    EXPECT_LT(tickAlpha(image, centre, -pi / 4), 100);
    EXPECT_GT(tickAlpha(image, centre, 0.0f), 100);
    EXPECT_LT(tickAlpha(image, centre, pi / 4), 100);
    EXPECT_GT(tickAlpha(image, centre, pi / 4), 10) << "other ticks are faint, not gone";
}

TEST(OrvoSwitchKnob, DisplayOverridePinsTheImageWhileTheTickFollowsTheParameter)
{
    SwitchScene scene(3);
    juce::Image picture(juce::Image::ARGB, 80, 80, true);
    // A red square at x 30 to 50 and y 0 to 20 of the 80-pixel image has its centre 30 image
    // pixels above the image centre, which is 15 screen pixels at half size.
    picture.clear({30, 0, 20, 20}, juce::Colours::red);
    scene.knob.knobImage = picture;
    scene.knob.displayOverride = true;
    scene.knob.displayOverrideValue = 0.0f;
    scene.knob.setValue(1.0f);
    const auto centre = scene.knob.getKnobImageBounds().getCentre();

    const auto image = renderComponent(scene.knob);
    const auto marker = boundsOfColour(image, juce::Colours::red, 60).toFloat().getCentre();

    // Under the override, getValue gives the override value 0, while the highlighted tick still
    // follows the stored 1.0 at pi/4.
    EXPECT_EQ(scene.knob.getValue(), 0.0f);
    // The marker, 15 pixels out, points at position 0 (upper left).
    EXPECT_NEAR(marker.x, centre.x - 15 * diagonal, 1.0f);
    EXPECT_NEAR(marker.y, centre.y - 15 * diagonal, 1.0f);
    EXPECT_GT(tickAlpha(image, centre, pi / 4), 100);
    EXPECT_LT(tickAlpha(image, centre, -pi / 4), 100);
}

TEST(OrvoSwitchKnob, HeldSwitchIgnoresThePollUntilReleased)
{
    SwitchScene scene(2);
    MouseGesture gesture(scene.knob, {31, 31});
    gesture.press();
    scene.delegate.normalised[5] = 1.0f;

    // While the press is held the poll is refused: it returns false and keeps 0, though the host
    // now holds 1.0. After release the same poll takes the new value.
    EXPECT_FALSE(scene.knob.updateFromDelegate(false));
    EXPECT_EQ(scene.knob.getValue(), 0.0f);

    gesture.release();
    EXPECT_TRUE(scene.knob.updateFromDelegate(false));
    EXPECT_EQ(scene.knob.getValue(), 1.0f);
}

TEST(OrvoSwitchKnob, DisabledSwitchIgnoresInputAndDrawsAtThirtyPercent)
{
    SwitchScene scene(2);
    scene.knob.knobImage = solidImage(80, 80, juce::Colours::red);
    scene.knob.setEnabled(false);

    scene.click(scene.iconPoint(pi / 4));
    MouseGesture(scene.knob, {31, 31}).press().dragTo({31, 0}).release();

    EXPECT_TRUE(scene.delegate.calls.empty());
    EXPECT_EQ(scene.knob.getValue(), 0.0f);
    // Thirty percent of full alpha is 76.5, checked within 3 at the centre of the opaque red
    // image.
    EXPECT_NEAR(renderComponent(scene.knob).getPixelAt(31, 31).getAlpha(), 0.3 * 255, 3);
}

TEST(OrvoSwitchKnob, ClickAreasAreAtLeastTwentyFivePixelsAroundTheIconPoints)
{
    SwitchScene scene(2);
    scene.knob.icons[1] = solidImage(60, 40, juce::Colours::red);
    scene.knob.layoutIcons();

    const auto left = scene.iconPoint(-pi / 4);
    const auto right = scene.iconPoint(pi / 4);

    // Click areas are centred on icon points, with each side at least 25 pixels. The 60 x 40 icon
    // at half size is 30 x 20, so its area is 30 wide and 25 tall. With two positions, position 2
    // has no area.
    EXPECT_EQ(scene.knob.getPositionBounds(0),
              juce::Rectangle<float>(left.x - 12.5f, left.y - 12.5f, 25, 25));
    EXPECT_EQ(scene.knob.getPositionBounds(1), juce::Rectangle<float>(right.x - 15, right.y - 12.5f, 30, 25));
    EXPECT_TRUE(scene.knob.getPositionBounds(2).isEmpty());
}

TEST(OrvoSwitchKnob, IconsAreDrawnAtHalfSizeAtTheirPointsTheCurrentOneOpaque)
{
    SwitchScene scene(2, 100);
    scene.knob.icons[0] = solidImage(20, 20, juce::Colours::red);
    scene.knob.icons[1] = solidImage(20, 20, juce::Colours::blue);
    const auto left = scene.iconPoint(-pi / 4);
    const auto right = scene.iconPoint(pi / 4);

    const auto image = renderComponent(scene.knob);

    // At value 0, position 0 is current and drawn opaque, while position 1 is drawn at alpha 0.25.
    // A 20-pixel icon at half size is about 10 pixels wide.
    EXPECT_TRUE(colourIs(image, int(left.x), int(left.y), juce::Colours::red, 3));
    EXPECT_TRUE(colourIs(image, int(right.x), int(right.y), juce::Colours::blue.withAlpha(0.25f), 3));
    EXPECT_NEAR(boundsOfColour(image, juce::Colours::red, 60).getWidth(), 10, 1);
}

TEST(OrvoSwitchKnob, WheelAddsWithoutSnapping)
{
    SwitchScene scene(3);

    wheel(scene.knob, 1.0f);

    // A wheel step makes one changed call with no began or ended. 1.0 of wheel movement adds 0.2,
    // and 0.2 * 2 = 0.4 still shows position 0 of three.
    EXPECT_EQ(scene.delegate.calls.size(), 1u);
    EXPECT_NEAR(scene.delegate.calls[0].value, 0.2f, 1e-6f);
    EXPECT_EQ(scene.knob.getValue(), 0.0f);
}

TEST(SmallOrvoSwitchKnob, SitsOnTheRightWithLettersForItsPositions)
{
    RecordingDelegate delegate;
    SmallOrvoSwitchKnob knob;
    knob.setParameterIndex(15);
    knob.setDelegate(&delegate);
    knob.positionCount = 3;
    knob.letterFont = captionFontForTests().withHeight(14);
    knob.setBounds(0, 0, 47, 47);

    // The small knob's range is turned to the right: 0 at pi/4, 0.5 at pi/2 pointing straight
    // right, and 1 at 3pi/4.
    EXPECT_FLOAT_EQ(knob.valueToAngle(0.0f), pi / 4);
    EXPECT_FLOAT_EQ(knob.valueToAngle(0.5f), pi / 2);
    EXPECT_FLOAT_EQ(knob.valueToAngle(1.0f), 3 * pi / 4);
    EXPECT_EQ(knob.getKnobImageBounds(), juce::Rectangle<float>(5, 9, 29, 29));

    // Position 1 (B) points right of the centre (19.5, 23.5), its click area 26 pixels out.
    MouseGesture(knob, {45.5f, 23.5f}).press().release();
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(15), changed(15, 0.5f), ended(15)}));

    // The current position's letter at full strength, the others faint.
    const auto image = renderComponent(knob);
    const auto strongestIn = [&image](juce::Rectangle<int> box)
    {
        int strongest = 0;
        for (int y = box.getY(); y < box.getBottom(); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
                strongest = std::max(strongest, int(image.getPixelAt(x, y).getAlpha()));
        return strongest;
    };

    // B lies right of the centre, A above it towards the upper right and C below it. The picked B
    // exceeds 200, while A and C stay faint, under 90.
    EXPECT_GT(strongestIn({39, 16, 8, 15}), 200) << "B";
    EXPECT_GT(strongestIn({37, 0, 8, 16}), 20) << "A";
    EXPECT_LT(strongestIn({37, 0, 8, 16}), 90) << "A";
    EXPECT_LT(strongestIn({37, 31, 8, 16}), 90) << "C";
}
