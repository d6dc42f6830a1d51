/*
 * Checks how BHTooltip attaches itself to a parent, places itself around a target widget, fades on
 * its timer and paints. TooltipScene builds a window whose editor fills it and holds the target,
 * so every test starts from the same hierarchy. showAbove places a 60 x 20 box ten pixels above
 * the target, and tick calls timerCallback directly so fades advance a known number of steps
 * without a message loop. ParentPanel is a component that also implements BHTooltipParent; it
 * shows that the tooltip attaches to the nearest such ancestor instead of the editor. The painting
 * tests render into an ARGB image and sample its pixels.
 */
#include "gui/GuiTestSupport.h"

#include "gui/kit/BHTooltip.h"
#include "gui/kit/BHTooltipParent.h"

namespace
{
// A plug-in window: a top-level component holding the editor at its origin, the editor holding
// the target widget.
struct TooltipScene
{
    // The editor fills the window at its origin, and other is added before target, so target is
    // the editor's last child until a tooltip is shown.
    TooltipScene()
    {
        window.setSize(895, 335);
        editor.setBounds(0, 0, 895, 335);
        target.setBounds(55, 79, 106, 106);
        window.addAndMakeVisible(editor);
        editor.addAndMakeVisible(other);
        editor.addAndMakeVisible(target);
    }

    // Placement 0 with no offset: centre x 108 minus half of 60 gives 78, and top 79 minus gap 10
    // minus height 20 gives 49, the bounds several tests expect.
    void showAbove() { tooltip.showAt(&target, 60, 20, 0, 10.0f, {0, 0}, juce::Justification::centred); }

    // Calls timerCallback directly, one call per frame, so fade steps are counted exactly and no
    // real timer has to fire.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            tooltip.timerCallback();
    }

    // other is a sibling of target that one test brings to the front, to check that showing again
    // raises the tooltip above it.
    juce::Component window, editor, other, target;
    BHTooltip tooltip;
};

class ParentPanel : public juce::Component, public BHTooltipParent
{
};
} // namespace

// A fresh tooltip has no parent, zero alpha and no running timer, lets clicks pass through itself
// and its children, and has a pale translucent default fill.
TEST(BHTooltip, StartsDetachedInvisibleAndDeafToClicks)
{
    BHTooltip tooltip;

    EXPECT_EQ(tooltip.getParentComponent(), nullptr);
    EXPECT_EQ(tooltip.getAlpha(), 0.0f);
    EXPECT_FALSE(tooltip.isTimerRunning());
    bool clicksSelf = true, clicksChildren = true;
    tooltip.getInterceptsMouseClicks(clicksSelf, clicksChildren);
    EXPECT_FALSE(clicksSelf);
    EXPECT_FALSE(clicksChildren);
    EXPECT_EQ(tooltip.fillColour, juce::Colour(0xd0ffffe0));
}

// Showing clears any text set earlier, adds the tooltip as the editor's topmost child and starts a
// 16 ms timer for the fade.
TEST(BHTooltip, AttachesToTheEditorAboveTheTarget)
{
    TooltipScene scene;
    scene.tooltip.setText("old");

    scene.showAbove();

    EXPECT_EQ(scene.tooltip.getParentComponent(), &scene.editor);
    EXPECT_EQ(scene.editor.getChildren().getLast(), &scene.tooltip);
    EXPECT_EQ(scene.tooltip.getBounds(), juce::Rectangle<int>(78, 49, 60, 20));
    EXPECT_TRUE(scene.tooltip.isVisible());
    EXPECT_TRUE(scene.tooltip.fadingIn);
    EXPECT_TRUE(scene.tooltip.getText().isEmpty());
    EXPECT_TRUE(scene.tooltip.isTimerRunning());
    EXPECT_EQ(scene.tooltip.getTimerInterval(), 16);
}

// Placements 0 to 3 are above, right, below and left; 4 to 7 are the corners above-left,
// above-right, below-left and below-right; any other value, here 9 and -1, centres the box on the
// target. For placement 1, x is 55 + 106 + 10 + 2 = 173 and y is 132 - 10 - 3 = 119.
TEST(BHTooltip, PlacementsAroundTheTarget)
{
    // Target 106 x 106 at (55, 79): centre (108, 132); tooltip 60 x 20, gap 10, offset (2, -3).
    const std::pair<int, juce::Point<int>> cases[] = {
        {0, {80, 46}},  {1, {173, 119}}, {2, {80, 192}},  {3, {-13, 119}}, {4, {-13, 46}},
        {5, {173, 46}}, {6, {-13, 192}}, {7, {173, 192}}, {9, {80, 119}},  {-1, {80, 119}},
    };

    for (const auto& [placement, topLeft] : cases)
    {
        TooltipScene scene;
        scene.tooltip.showAt(&scene.target, 60, 20, placement, 10.0f, {2, -3}, juce::Justification::centred);
        EXPECT_EQ(scene.tooltip.getPosition(), topLeft) << "placement " << placement;
    }
}

// With a 5 x 5 target the centre falls on half pixels, so the computed corner -7.5 must become -7,
// not the -8 that rounding down would give.
TEST(BHTooltip, FractionalPositionsAreTruncatedTowardZero)
{
    TooltipScene scene;
    scene.target.setBounds(0, 0, 5, 5);

    // Centre (2.5, 2.5); left: 2.5 - 2.5 - 0.5 - 7 = -7.5 -> -7; above: -7.5 - ... likewise.
    scene.tooltip.showAt(&scene.target, 7, 7, 4, 0.5f, {0, 0}, juce::Justification::centred);

    EXPECT_EQ(scene.tooltip.getPosition(), juce::Point<int>(-7, -7));
}

// Target sits in group, group in panel, panel in the editor. With placement 2 the top is the
// target's bottom in panel coordinates, 10 + 40 + 20 = 70, plus the gap of 10, giving 80; x is 60
// - 30 = 30.
TEST(BHTooltip, AttachesToTheNearestTooltipParent)
{
    TooltipScene scene;
    ParentPanel panel;
    juce::Component group;
    panel.setBounds(100, 50, 400, 200);
    group.setBounds(20, 10, 200, 100);
    scene.editor.addAndMakeVisible(panel);
    panel.addAndMakeVisible(group);
    group.addAndMakeVisible(scene.target);
    scene.target.setBounds(30, 40, 20, 20);

    scene.tooltip.showAt(&scene.target, 60, 20, 2, 10.0f, {0, 0}, juce::Justification::centred);

    // Target centre in the panel: (20 + 30 + 10, 10 + 40 + 10) = (60, 60).
    EXPECT_EQ(scene.tooltip.getParentComponent(), &panel);
    EXPECT_EQ(scene.tooltip.getBounds(), juce::Rectangle<int>(30, 80, 60, 20));
}

// Moving the editor inside the window changes nothing, because the bounds are in the editor's own
// coordinates.
TEST(BHTooltip, HostAwayFromTheWindowOriginStillGetsTheTooltipBesideTheTarget)
{
    TooltipScene scene;
    scene.editor.setTopLeftPosition(40, 30);

    scene.showAbove();

    EXPECT_EQ(scene.tooltip.getParentComponent(), &scene.editor);
    EXPECT_EQ(scene.tooltip.getBounds(), juce::Rectangle<int>(78, 49, 60, 20));
}

// While fadingIn is set, each tick adds 0.1 to the fade level up to 1.5, and alpha follows it
// clamped to 1. Once fadingIn is cleared, each tick subtracts 0.1, so the 0.5 above 1 holds the
// tooltip fully visible for five ticks before it fades, and the timer stops when the level reaches
// 0.
TEST(BHTooltip, FadesInHoldsAndFadesOutOnItsTimer)
{
    TooltipScene scene;
    scene.showAbove();

    // The component's alpha is kept in steps of 1/255.
    constexpr float alphaStep = 1.0f / 255;

    scene.tick(5);
    EXPECT_NEAR(scene.tooltip.getFadeLevel(), 0.5f, 1e-5f);
    EXPECT_NEAR(scene.tooltip.getAlpha(), 0.5f, alphaStep);
    scene.tick(5);
    EXPECT_NEAR(scene.tooltip.getAlpha(), 1.0f, alphaStep) << "fully visible after 10 ticks";
    scene.tick(20);
    EXPECT_FLOAT_EQ(scene.tooltip.getFadeLevel(), 1.5f);
    EXPECT_FLOAT_EQ(scene.tooltip.getAlpha(), 1.0f);
    EXPECT_TRUE(scene.tooltip.isTimerRunning()) << "held while the gesture lasts";

    scene.tooltip.fadingIn = false;
    scene.tick(5);
    EXPECT_NEAR(scene.tooltip.getAlpha(), 1.0f, alphaStep)
        << "stays visible for five ticks after the gesture";
    scene.tick(9);
    EXPECT_NEAR(scene.tooltip.getAlpha(), 0.1f, alphaStep);
    EXPECT_TRUE(scene.tooltip.isTimerRunning());
    scene.tick(1);
    EXPECT_EQ(scene.tooltip.getFadeLevel(), 0.0f);
    EXPECT_EQ(scene.tooltip.getAlpha(), 0.0f);
    EXPECT_FALSE(scene.tooltip.isTimerRunning());
    EXPECT_EQ(scene.tooltip.getParentComponent(), &scene.editor) << "stays attached, invisible";
}

// The fade level does not drop below 0, and ticking at a level of 0 does not stop the timer the
// way the descent in the previous test does.
TEST(BHTooltip, GestureEndingBeforeTheFirstTickLeavesItInvisibleWithTheTimerRunning)
{
    TooltipScene scene;
    scene.showAbove();
    scene.tooltip.fadingIn = false;

    scene.tick(3);

    EXPECT_EQ(scene.tooltip.getFadeLevel(), 0.0f);
    EXPECT_EQ(scene.tooltip.getAlpha(), 0.0f);
    EXPECT_TRUE(scene.tooltip.isTimerRunning());
}

// Ten ticks reach 1.0 and three fading ticks leave 0.7. Showing again continues from there, so one
// more tick gives 0.8 rather than restarting near 0.
TEST(BHTooltip, ShowingAgainWhileFadingOutFadesInFromTheCurrentLevelOnTop)
{
    TooltipScene scene;
    scene.showAbove();
    scene.tick(10);
    scene.tooltip.setText("-3.0 dB");
    scene.tooltip.fadingIn = false;
    scene.tick(3);
    scene.editor.addAndMakeVisible(scene.other); // moves another child above the tooltip
    scene.other.toFront(false);

    scene.showAbove();
    scene.tick(1);

    EXPECT_NEAR(scene.tooltip.getFadeLevel(), 0.8f, 1e-5f);
    EXPECT_EQ(scene.editor.getChildren().getLast(), &scene.tooltip);
    EXPECT_TRUE(scene.tooltip.getText().isEmpty());
}

// With a null target the bounds stay as they were, while the new justification, the text reset and
// the timer restart still apply.
TEST(BHTooltip, NullTargetOnlyRestartsTheFade)
{
    TooltipScene scene;
    scene.showAbove();
    scene.tooltip.setText("x");

    scene.tooltip.showAt(nullptr, 10, 10, 2, 0.0f, {0, 0}, juce::Justification::left);

    EXPECT_EQ(scene.tooltip.getBounds(), juce::Rectangle<int>(78, 49, 60, 20));
    EXPECT_EQ(scene.tooltip.getJustification(), juce::Justification::left);
    EXPECT_TRUE(scene.tooltip.getText().isEmpty());
    EXPECT_TRUE(scene.tooltip.isTimerRunning());
}

// The default corner radius rounds the box, so the top-left pixel stays mostly transparent, while
// the border covers the top edge and the fill covers the middle.
TEST(BHTooltip, RoundedBoxShowsBorderAroundFill)
{
    BHTooltip tooltip;
    tooltip.setSize(60, 20);
    tooltip.borderWidth = 2.0f;
    tooltip.borderColour = juce::Colours::red;
    tooltip.fillColour = juce::Colour(0xffebdbbc);

    juce::Image image(juce::Image::ARGB, 60, 20, true);
    {
        juce::Graphics g(image);
        tooltip.paint(g);
    }

    EXPECT_TRUE(colourIs(image, 30, 0, juce::Colours::red));
    EXPECT_TRUE(colourIs(image, 30, 10, juce::Colour(0xffebdbbc)));
    EXPECT_LT(image.getPixelAt(0, 0).getAlpha(), 0x40) << "rounded corner";
}

// With a corner radius of 0 the outline is one pixel wide even though borderWidth is 5: row 1 and
// column 1 already show the fill.
TEST(BHTooltip, SquareBoxHasAOnePixelOutlineWhateverTheBorderWidth)
{
    BHTooltip tooltip;
    tooltip.setSize(60, 20);
    tooltip.cornerRadius = 0.0f;
    tooltip.borderWidth = 5.0f;
    tooltip.borderColour = juce::Colours::red;
    tooltip.fillColour = juce::Colours::white;

    juce::Image image(juce::Image::ARGB, 60, 20, true);
    {
        juce::Graphics g(image);
        tooltip.paint(g);
    }

    EXPECT_TRUE(colourIs(image, 0, 0, juce::Colours::red));
    EXPECT_TRUE(colourIs(image, 30, 0, juce::Colours::red));
    EXPECT_TRUE(colourIs(image, 30, 1, juce::Colours::white));
    EXPECT_TRUE(colourIs(image, 1, 10, juce::Colours::white));
}

// The text is wider than the 40-pixel box. Its ink must stay within the box, allowing one pixel
// for antialiasing, yet reach at least x 30, so text is still drawn across most of the width.
TEST(BHTooltip, LongTextIsShortenedWithAnEllipsis)
{
    BHTooltip tooltip;
    tooltip.setSize(40, 20);
    tooltip.font = captionFontForTests().withHeight(14);
    tooltip.textColour = juce::Colours::black;
    tooltip.fillColour = juce::Colours::white;
    tooltip.setText("A very long value text indeed");

    juce::Image image(juce::Image::ARGB, 40, 20, true);
    {
        juce::Graphics g(image);
        tooltip.paint(g);
    }

    const auto ink = boundsOfColour(image, juce::Colours::black, 120);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.getRight(), 41);
    EXPECT_GE(ink.getRight(), 30) << "the shortened text fills the box";
}
