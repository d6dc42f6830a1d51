#include "gui/GuiTestSupport.h"

#include "gui/DuckerSlider.h"
#include "gui/OrvoPalette.h"

#include <cmath>

namespace
{
const juce::Colour accent(OrvoPalette::accent);
const juce::Colour track(OrvoPalette::track);

// The editor's slider: 131 x 21, the 11-pixel bar in rows 5 to 15.
struct SliderScene
{
    SliderScene()
    {
        slider.setBounds(0, 0, 131, 21);
        slider.setParameterIndex(11);
        slider.setDelegate(&delegate);
    }

    RecordingDelegate delegate;
    DuckerSlider slider;
};

constexpr int middleRow = 10;
} // namespace

TEST(DuckerSlider, DragMovesAcrossTheWidthWhateverTheCurve)
{
    const struct
    {
        int pixels;
        bool alt;
        bool skew;
        float start;
        float expected;
    } cases[] = {
        {13, false, false, 0.2f, 0.2f + 13.0f / 131},
        {13, true, false, 0.2f, 0.2f + 1.3f / 131},
        {13, false, true, 0.2f, 0.2f + 13.0f / 131},
        {-20, false, false, 0.1f, 0.0f},
        {131, false, false, 0.5f, 1.0f},
    };

    for (const auto& c : cases)
    {
        SliderScene scene;
        scene.slider.skewDisplay = c.skew;
        scene.slider.skewExponent = 0.7f;
        scene.slider.setValue(c.start);

        MouseGesture(scene.slider, {40, 10}, c.alt ? altKey : juce::ModifierKeys())
            .press()
            .dragTo({40.0f + float(c.pixels), 10})
            .release();

        EXPECT_NEAR(scene.slider.getValue(), c.expected, 1e-6f) << c.pixels << (c.alt ? " with Alt" : "");
        EXPECT_EQ(scene.delegate.calls,
                  std::vector<DelegateCall>({began(11), changed(11, scene.slider.getValue()), ended(11)}));
    }
}

TEST(DuckerSlider, VerticalMotionDoesNothing)
{
    SliderScene scene;
    scene.slider.setValue(0.4f);

    MouseGesture(scene.slider, {40, 10}).press().dragTo({40, 100}).release();

    EXPECT_EQ(scene.slider.getValue(), 0.4f);
}

TEST(DuckerSlider, WheelStepsWithoutAGesture)
{
    SliderScene scene;
    scene.slider.setValue(0.5f);

    wheel(scene.slider, 1.0f);
    wheel(scene.slider, 1.0f, altKey);
    wheel(scene.slider, 10.0f);

    ASSERT_EQ(scene.delegate.calls.size(), 3u);
    EXPECT_NEAR(scene.delegate.calls[0].value, 0.7f, 1e-6f);
    EXPECT_NEAR(scene.delegate.calls[1].value, 0.72f, 1e-6f);
    EXPECT_EQ(scene.delegate.calls[2], changed(11, 1.0f));
}

TEST(DuckerSlider, DoubleClickResetsToTheDefaultInsideOneGesture)
{
    SliderScene scene;
    scene.delegate.defaults[11] = 0.0114347f;
    scene.slider.setValue(0.8f);

    doubleClickAt(scene.slider, {60, 10});

    EXPECT_EQ(scene.slider.getValue(), 0.0114347f);
    EXPECT_EQ(scene.delegate.calls,
              std::vector<DelegateCall>({began(11), changed(11, 0.0114347f), ended(11)}));
}

TEST(DuckerSlider, EmptyAndFullBars)
{
    SliderScene scene;

    auto image = renderComponent(scene.slider);
    EXPECT_TRUE(colourIs(image, 65, middleRow, track, 6));
    EXPECT_TRUE(colourIs(image, 1, middleRow, track, 6));
    EXPECT_EQ(image.getPixelAt(65, 3).getAlpha(), 0) << "the track is 11 pixels high";

    scene.slider.setValue(1.0f);
    image = renderComponent(scene.slider);
    EXPECT_TRUE(colourIs(image, 1, middleRow, accent, 2));
    EXPECT_TRUE(colourIs(image, 129, middleRow, accent, 2));
    EXPECT_LT(image.getPixelAt(130, 5).getAlpha(), 0x80) << "the right end is rounded";
    EXPECT_LT(image.getPixelAt(0, 5).getAlpha(), 0x80) << "the left end is rounded";
}

TEST(DuckerSlider, ShortBarHasASquareRightEnd)
{
    SliderScene scene;
    scene.slider.setValue(0.5f);

    const auto image = renderComponent(scene.slider);

    // 65.5 pixels long: column 64 is bar to its corners, column 66 track.
    EXPECT_TRUE(colourIs(image, 64, middleRow, accent, 2));
    EXPECT_TRUE(colourIs(image, 64, 5, accent, 2));
    EXPECT_TRUE(colourIs(image, 64, 15, accent, 2));
    EXPECT_TRUE(colourIs(image, 66, middleRow, track, 6));
}

TEST(DuckerSlider, CurveLengthensTheBarForSmallValues)
{
    const struct
    {
        float value;
        float barLength;
    } cases[] = {{0.5f, 131 * std::pow(0.5f, 0.7f)}, {0.1f, 131 * std::pow(0.1f, 0.7f)}};

    for (const auto& c : cases)
    {
        SliderScene scene;
        scene.slider.skewDisplay = true;
        scene.slider.skewExponent = 0.7f;
        scene.slider.setValue(c.value);

        const auto image = renderComponent(scene.slider);
        const auto lastBarColumn = int(c.barLength) - 1;

        EXPECT_TRUE(colourIs(image, lastBarColumn, middleRow, accent, 2)) << c.value;
        EXPECT_TRUE(colourIs(image, lastBarColumn + 2, middleRow, track, 6)) << c.value;
    }

    EXPECT_NEAR(131 * std::pow(0.5f, 0.7f), 80.6f, 0.05f);
}

TEST(DuckerSlider, DimmedSliderDrawsAtThirtyPercentAndStillTakesInput)
{
    SliderScene scene;
    scene.slider.setValue(1.0f);
    scene.slider.dimmed = true;

    EXPECT_NEAR(renderComponent(scene.slider).getPixelAt(60, middleRow).getAlpha(), 0.3 * 255, 3);

    MouseGesture(scene.slider, {60, 10}).press().dragTo({47, 10}).release();
    EXPECT_NEAR(scene.slider.getValue(), 1.0f - 13.0f / 131, 1e-6f);
}

TEST(DuckerSlider, PollShowsAHostValue)
{
    SliderScene scene;
    scene.delegate.normalised[11] = 0.5f;
    juce::Component editor;
    editor.addAndMakeVisible(scene.slider);

    syncParameterComponents(editor);

    EXPECT_EQ(scene.slider.getValue(), 0.5f);
    EXPECT_TRUE(colourIs(renderComponent(scene.slider), 64, middleRow, accent, 2));
}
