#include "gui/GuiTestSupport.h"

#include "gui/OrvoKnob.h"
#include "gui/OrvoPalette.h"

namespace
{
// What a probe on the arc shows: nothing, the track, or a value arc in either colour.
enum class Shade
{
    none,
    track,
    accent,
    second,
};

const char* shadeName(Shade shade)
{
    static const char* const names[] = {"none", "track", "accent", "second"};
    return names[static_cast<int>(shade)];
}

Shade shadeOf(juce::Colour pixel)
{
    if (pixel.getAlpha() < 0x10)
        return Shade::none;

    if (pixel.getAlpha() <= 0x48)
        return Shade::track;

    const auto distanceTo = [&pixel](juce::uint32 argb)
    {
        const juce::Colour c(argb);
        return std::abs(pixel.getRed() - c.getRed()) + std::abs(pixel.getGreen() - c.getGreen()) +
               std::abs(pixel.getBlue() - c.getBlue());
    };

    return distanceTo(OrvoPalette::accent) < distanceTo(OrvoPalette::second) ? Shade::accent : Shade::second;
}

Shade shadeFromCode(char code)
{
    switch (code)
    {
        case 'T':
            return Shade::track;
        case 'A':
            return Shade::accent;
        case 'S':
            return Shade::second;
        default:
            return Shade::none;
    }
}

// Probes of a 60-pixel knob (arc radius 29.5 about (30, 30)): the arc at nine o'clock (value
// 1/6), just left of the top (value just below 0.5) and at three o'clock (value 5/6); the inner
// half of the start and end ticks, where the arc does not reach.
const juce::Point<int> probes[] = {{0, 30}, {28, 0}, {59, 30}, {10, 49}, {49, 49}};
const char* const probeNames[] = {"left", "top", "right", "start tick", "end tick"};

struct ArcCase
{
    int mode;
    float value;
    // Expected shade per probe: T track, A accent, S second colour, - not checked.
    const char* expected;
};

void PrintTo(const ArcCase& c, std::ostream* out)
{
    *out << "mode " << c.mode << " at " << c.value;
}

void setUpKnob(OrvoKnob& knob, int mode, float value)
{
    knob.arcMode = mode;
    knob.setPositionBySize(0, 0);
    knob.setValue(value);
}
} // namespace

class OrvoKnobArc : public ::testing::TestWithParam<ArcCase>
{
};

TEST_P(OrvoKnobArc, ShowsTheValueInItsMode)
{
    const auto& c = GetParam();
    OrvoKnob knob;
    setUpKnob(knob, c.mode, c.value);

    const auto image = renderComponent(knob);

    for (size_t i = 0; i < 5; ++i)
    {
        if (c.expected[i] == '-')
            continue;

        const auto probe = probes[i];
        const auto pixel = strongestPixelNear(image, probe.x, probe.y, i < 3 ? 0 : 1);
        EXPECT_EQ(shadeName(shadeOf(pixel)), shadeName(shadeFromCode(c.expected[i])))
            << probeNames[i] << " shows " << pixel.toDisplayString(true);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OrvoKnobArc,
    ::testing::Values(
        // From the minimum.
        ArcCase{0, 0.0f, "TTTTT"}, ArcCase{0, 1.0f, "AAAAA"}, ArcCase{0, 0.5f, "AATAT"},
        ArcCase{0, 0.9f, "AAAAT"},
        // From the maximum.
        ArcCase{1, 1.0f, "TTTTT"}, ArcCase{1, 0.0f, "AAAAA"}, ArcCase{1, 0.5f, "TTATA"},
        // Symmetric about the top: the distance from the centre, the colour telling the side.
        ArcCase{2, 0.5f, "TTTTT"}, ArcCase{2, 0.75f, "TSTTT"}, ArcCase{2, 0.25f, "TATTT"},
        ArcCase{2, 0.95f, "SSSTT"}, ArcCase{2, 1.0f, "SSSSS"}, ArcCase{2, 0.0f, "AAAAA"},
        // From the top.
        ArcCase{3, 0.5f, "TTTTT"}, ArcCase{3, 0.0f, "AATAT"}, ArcCase{3, 1.0f, "T-ATA"},
        ArcCase{3, 0.9f, "T-ATT"}, ArcCase{3, 0.1f, "AATTT"},
        // Any other mode draws the track only.
        ArcCase{7, 0.3f, "TTTTT"}));

TEST(OrvoKnob, WithoutImageDrawsOnlyItsArcs)
{
    OrvoKnob knob;
    setUpKnob(knob, OrvoKnob::fromMinimum, 0.6f);
    const auto image = renderComponent(knob);

    int foreign = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getAlpha() > 0 && shadeOf(image.getPixelAt(x, y)) == Shade::second)
                ++foreign;

    EXPECT_EQ(foreign, 0);
    EXPECT_EQ(image.getPixelAt(30, 30).getAlpha(), 0) << "no vector knob in the middle";
}

TEST(OrvoKnob, ImageIsDrawnAtHalfSizeCentredAndTurnedWithTheValue)
{
    // 80 x 80 pixels with a red marker at the top centre: 40 x 40 on screen from (10, 10), the
    // marker 15 pixels from the centre.
    juce::Image picture(juce::Image::ARGB, 80, 80, true);
    picture.clear({30, 0, 20, 20}, juce::Colours::red);

    const struct
    {
        float value;
        juce::Point<float> marker;
    } cases[] = {
        {0.5f, {30, 15}},
        {0.0f, {30 - 15 * std::sqrt(0.5f), 30 + 15 * std::sqrt(0.5f)}},
        {1.0f, {30 + 15 * std::sqrt(0.5f), 30 + 15 * std::sqrt(0.5f)}},
    };

    for (const auto& c : cases)
    {
        OrvoKnob knob;
        setUpKnob(knob, OrvoKnob::fromMinimum, c.value);
        knob.knobImage = picture;

        const auto found =
            boundsOfColour(renderComponent(knob), juce::Colours::red, 60).toFloat().getCentre();

        EXPECT_NEAR(found.x, c.marker.x, 1.0f) << c.value;
        EXPECT_NEAR(found.y, c.marker.y, 1.0f) << c.value;
    }
}

TEST(OrvoKnob, DisabledKnobDrawsAtThirtyPercent)
{
    juce::Component editor;
    OrvoKnob knob;
    setUpKnob(knob, OrvoKnob::fromMinimum, 1.0f);
    knob.knobImage = solidImage(20, 20, juce::Colours::red);
    editor.addAndMakeVisible(knob);
    editor.setEnabled(false);

    const auto image = renderComponent(knob);

    EXPECT_NEAR(image.getPixelAt(0, 30).getAlpha(), 0.3 * 255, 3);
    EXPECT_NEAR(image.getPixelAt(30, 30).getAlpha(), 0.3 * 255, 3) << "the image too";
}

TEST(OrvoKnob, SizeClassesSetTheSquareSide)
{
    const std::pair<int, int> cases[] = {{0, 36}, {1, 60}, {2, 64}, {3, 106}, {-2, 36}, {9, 106}};

    for (const auto& [sizeClass, side] : cases)
    {
        OrvoKnob knob;
        knob.sizeClass = sizeClass;
        knob.setPositionBySize(55, 79);
        EXPECT_EQ(knob.getBounds(), juce::Rectangle<int>(55, 79, side, side)) << "class " << sizeClass;
    }
}

TEST(OrvoKnob, StartsAsAMediumKnobDrawingFromTheMinimum)
{
    OrvoKnob knob;

    EXPECT_EQ(knob.sizeClass, 1);
    EXPECT_EQ(knob.arcMode, OrvoKnob::fromMinimum);
    EXPECT_EQ(knob.getParameterIndex(), -1);
    EXPECT_EQ(knob.getValue(), 0.0f);
}

struct OrvoKnobDragCase
{
    int sizeClass;
    int pixelsUp;
    bool alt;
    float start;
    float expected;
};

class OrvoKnobDrag : public ::testing::TestWithParam<OrvoKnobDragCase>
{
};

TEST_P(OrvoKnobDrag, MovesOverAtLeastSixtyPixels)
{
    const auto& c = GetParam();
    RecordingDelegate delegate;
    OrvoKnob knob;
    knob.sizeClass = c.sizeClass;
    knob.setPositionBySize(0, 0);
    knob.setParameterIndex(0);
    knob.setDelegate(&delegate);
    knob.setValue(c.start);

    MouseGesture(knob, {10, 30}, c.alt ? altKey : juce::ModifierKeys())
        .press()
        .dragTo({10, 30.0f - float(c.pixelsUp)})
        .release();

    EXPECT_NEAR(knob.getValue(), c.expected, 1e-6f);
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(0), changed(0, knob.getValue()), ended(0)}));
}

INSTANTIATE_TEST_SUITE_P(Table, OrvoKnobDrag,
                         ::testing::Values(OrvoKnobDragCase{1, 10, false, 0.5f, 0.575f},
                                           OrvoKnobDragCase{1, 10, true, 0.5f, 0.5075f},
                                           OrvoKnobDragCase{0, 10, false, 0.5f, 0.575f},
                                           OrvoKnobDragCase{3, 10, false, 0.5f, 0.5f + 4.5f / 106},
                                           OrvoKnobDragCase{1, -10, false, 0.5f, 0.425f},
                                           OrvoKnobDragCase{1, 200, false, 0.5f, 1.0f}));

TEST(OrvoKnob, DragPastAnEndReportsTheUnchangedValueOnEveryEvent)
{
    RecordingDelegate delegate;
    OrvoKnob knob;
    knob.setPositionBySize(0, 0);
    knob.setParameterIndex(6);
    knob.setDelegate(&delegate);
    knob.setValue(0.95f);

    MouseGesture(knob, {30, 30}).press().dragTo({30, 20}).dragTo({30, 10}).dragTo({30, 0}).release();

    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(6), changed(6, 1.0f), changed(6, 1.0f),
                                                         changed(6, 1.0f), ended(6)}));
}

TEST(OrvoKnob, WheelStepsWithoutAGesture)
{
    RecordingDelegate delegate;
    OrvoKnob knob;
    knob.setPositionBySize(0, 0);
    knob.setParameterIndex(13);
    knob.setDelegate(&delegate);
    knob.setValue(0.5f);

    wheel(knob, 1.0f);
    wheel(knob, -0.5f, altKey);
    wheel(knob, 5.0f);

    ASSERT_EQ(delegate.calls.size(), 3u);
    EXPECT_NEAR(delegate.calls[0].value, 0.7f, 1e-6f);
    EXPECT_NEAR(delegate.calls[1].value, 0.69f, 1e-6f);
    EXPECT_EQ(delegate.calls[2], changed(13, 1.0f));
}

TEST(OrvoKnob, DisabledKnobChangesNothingButStillReportsHover)
{
    RecordingDelegate delegate;
    OrvoKnob knob;
    knob.setPositionBySize(0, 0);
    knob.setParameterIndex(14);
    knob.setDelegate(&delegate);
    knob.setValue(0.25f);
    knob.setEnabled(false);

    knob.mouseEnter(mouseEventAt(knob, {1, 1}, {1, 1}));
    MouseGesture(knob, {30, 30}).press().dragTo({30, 0}).release();
    wheel(knob, 1.0f);
    doubleClickAt(knob, {30, 30});

    EXPECT_EQ(knob.getValue(), 0.25f);
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({hoverEntered(14)}));
}

TEST(OrvoKnob, DoubleClickResetsToTheDefault)
{
    RecordingDelegate delegate;
    delegate.defaults[17] = 0.66875f;
    OrvoKnob knob;
    knob.setPositionBySize(0, 0);
    knob.setParameterIndex(17);
    knob.setDelegate(&delegate);

    doubleClickAt(knob, {30, 30});

    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(17), changed(17, 0.66875f), ended(17)}));
    EXPECT_EQ(knob.getValue(), 0.66875f);
}

TEST(OrvoKnob, PollShowsAHostValue)
{
    RecordingDelegate delegate;
    delegate.normalised[1] = 1.0f;
    juce::Component editor;
    OrvoKnob knob;
    setUpKnob(knob, OrvoKnob::fromMaximum, 0.0f);
    knob.setParameterIndex(1);
    knob.setDelegate(&delegate);
    editor.addAndMakeVisible(knob);

    syncParameterComponents(editor);

    EXPECT_EQ(knob.getValue(), 1.0f);
    EXPECT_EQ(shadeOf(renderComponent(knob).getPixelAt(0, 30)), Shade::track) << "the arc follows the host";
    EXPECT_TRUE(delegate.calls.empty());
}
