/*
 * Checks BHBackground, which renders an owner component into an image twice the owner's size: a
 * fill colour, an optional base image stretched over it, a delegate's drawing, then the images and
 * captions of visible BHBackgroundElement children, skipping anything inside a BHBackgroundLayer.
 * CaptionScene renders one captioned element, and tests find the caption by its colour in the
 * rendered image. Caption boxes come from getCaptionBounds, which places text around the widget's
 * background bounds by a placement code plus an offset; codes outside 0 to 8 fall back to the
 * origin. drawImageRotated is checked for its scaling, turning and null-image cases.
 */
#include "gui/GuiTestSupport.h"

#include "gui/kit/BHAssets.h"
#include "gui/kit/BHBackground.h"
#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHBackgroundLayer.h"

namespace
{
// Each colour is used by a single source in a test, so boundsOfColour and countColour count only
// that source's pixels.
const juce::Colour captionRed(0xffff0000);
const juce::Colour elementBlue(0xff0000ff);

// Elements and layers are plain components with a marker base, so tests can nest them in ordinary
// component trees.
class Element : public juce::Component, public BHBackgroundElement
{
};

class Layer : public juce::Component, public BHBackgroundLayer
{
};

// The 28-pixel height is in background pixels; the offset moves the caption box after placement.
BHTextStyle captionStyle(int placement, juce::Point<float> offset = {})
{
    BHTextStyle style(captionRed, 28.0f, captionFontForTests());
    style.placement = placement;
    return style.withOffset(offset.x, offset.y);
}

// An owner of 100 x 60 with one element at (20, 10, 30, 20): in background pixels the element
// sits at (40, 20) and is 60 x 40.
struct CaptionScene
{
    explicit CaptionScene(const BHTextStyle& style, const juce::String& text = "HH")
    {
        // With the owner at 100 x 60 the render is 200 x 120, so the element at (20, 10, 30, 20)
        // lands at (40, 20, 60, 40).
        owner.setSize(100, 60);
        element.setBounds(20, 10, 30, 20);
        owner.addAndMakeVisible(element);
        element.setContent({}, text, style);
        // A transparent fill leaves the caption's red as the only coloured pixels to find.
        background.fillColour = juce::Colours::transparentBlack;
        background.render(owner, 100, 60);
    }

    juce::Rectangle<int> captionPixels() const
    {
        return boundsOfColour(background.getRenderedImage(), captionRed, 100);
    }

    juce::Component owner;
    Element element;
    BHBackground background;
};

struct RecordingBackgroundDelegate : BHBackground::Delegate
{
    // Records the size it was asked to paint and fills a 10 x 5 rectangle, so a test can tell the
    // units of both.
    void paintBackground(juce::Graphics& g, float width, float height) override
    {
        calls.push_back({width, height});
        g.setColour(elementBlue);
        g.fillRect(0.0f, 0.0f, 10.0f, 5.0f);
    }

    std::vector<juce::Point<float>> calls;
};
} // namespace

TEST(BHBackground, RendersAtTwiceTheOwnerSizeWithFillAndStretchedBaseImage)
{
    juce::Component owner;
    BHBackground background;

    EXPECT_FALSE(background.hasRenderedImage());

    // A fractional width still doubles: 50.5 gives 101 pixels, 20 gives 40.
    background.render(owner, 50.5f, 20);
    EXPECT_EQ(background.getRenderedImage().getBounds(), juce::Rectangle<int>(0, 0, 101, 40));
    EXPECT_TRUE(colourIs(background.getRenderedImage(), 50, 20, juce::Colour(0xff7f7f7f), 0));

    auto base = solidImage(4, 4, juce::Colours::white);
    // The base image's left half is black and its right half white, so after stretching x 10 falls
    // in black and x 90 in white.
    base.clear({0, 0, 2, 4}, juce::Colours::black);
    background.baseImage = base;
    background.render(owner, 50, 20);

    const auto& rendered = background.getRenderedImage();
    EXPECT_TRUE(colourIs(rendered, 10, 20, juce::Colours::black));
    EXPECT_TRUE(colourIs(rendered, 90, 20, juce::Colours::white));
}

TEST(BHBackground, DelegateDrawsInDisplayUnits)
{
    juce::Component owner;
    RecordingBackgroundDelegate delegate;
    BHBackground background;
    background.delegate = &delegate;
    background.fillColour = juce::Colours::transparentBlack;

    background.render(owner, 40, 30);

    // The delegate receives the owner's size, not the doubled one, while its 10 x 5 rectangle
    // fills 20 x 10 image pixels, so the graphics context is scaled by two before it paints.
    EXPECT_EQ(delegate.calls, std::vector<juce::Point<float>>({{40, 30}}));
    EXPECT_EQ(boundsOfColour(background.getRenderedImage(), elementBlue, 2),
              juce::Rectangle<int>(0, 0, 20, 10));
}

TEST(BHBackground, OwnerShowsTheRenderAtHalfItsPixelSize)
{
    CaptionScene scene(captionStyle(2));

    juce::Image screen(juce::Image::ARGB, 100, 60, true);
    {
        juce::Graphics g(screen);
        // Draws the 200 x 120 render into a 100 x 60 area, so the caption's centre and height
        // should come out halved.
        scene.background.drawRenderedImage(g, {0, 0, 100, 60});
    }

    const auto inBackground = scene.captionPixels().toFloat();
    const auto onScreen = boundsOfColour(screen, captionRed, 140).toFloat();

    ASSERT_FALSE(onScreen.isEmpty());
    EXPECT_NEAR(onScreen.getCentreX(), inBackground.getCentreX() / 2, 1.0f);
    EXPECT_NEAR(onScreen.getCentreY(), inBackground.getCentreY() / 2, 1.0f);
    EXPECT_NEAR(onScreen.getHeight(), inBackground.getHeight() / 2, 1.5f);
}

TEST(BHBackgroundElement, CaptionBelowIsCentredUnderTheWidgetAndMovedByItsOffset)
{
    CaptionScene scene(captionStyle(2, {0, -8}));
    // bounds is the element's rectangle in background pixels, (40, 20, 60, 40); the point is its
    // top-left corner.
    const auto box = scene.element.getCaptionBounds({40, 20, 60, 40}, {40, 20});
    const auto pixels = scene.captionPixels();

    // The box's top lies 8 background pixels above the widget's bottom edge (y 60).
    EXPECT_FLOAT_EQ(box.getY(), 52.0f);
    EXPECT_FLOAT_EQ(box.getHeight(), 33.0f);
    // The widget's horizontal centre in background pixels is 40 + 60 / 2 = 70.
    EXPECT_FLOAT_EQ(box.getCentreX(), 70.0f);
    EXPECT_FLOAT_EQ(box.getWidth(), captionFontForTests().withHeight(28).getStringWidthFloat("HH"));

    ASSERT_FALSE(pixels.isEmpty());
    EXPECT_NEAR(pixels.toFloat().getCentreX(), 70.0f, 1.5f);
    EXPECT_GE(pixels.getY(), 52);
    EXPECT_LE(pixels.getY(), 52 + 10) << "text hangs from the top of its box";
    EXPECT_GE(pixels.getHeight(), 16) << "28-pixel text in the double-resolution image";
}

TEST(BHBackgroundElement, CaptionLeftEndsAtTheWidgetsLeftEdgeCentredVertically)
{
    CaptionScene scene(captionStyle(3));
    const auto pixels = scene.captionPixels();

    ASSERT_FALSE(pixels.isEmpty());
    // Placement 3 puts the text to the left, so its right edge may not pass the widget's left edge
    // at x 40 and should come within 4 pixels of it.
    EXPECT_LE(pixels.getRight(), 40);
    EXPECT_GE(pixels.getRight(), 36);
    // 40 is the widget's vertical centre: 20 + 40 / 2.
    EXPECT_NEAR(pixels.toFloat().getCentreY(), 40.0f, 2.0f);
}

TEST(BHBackgroundElement, CaptionBoxesFollowTheirPlacementCodes)
{
    const auto font = captionFontForTests().withHeight(18);
    const auto tw = font.getStringWidthFloat("CAP");
    const auto th = 23.0f;
    const juce::Rectangle<float> bounds(40, 20, 60, 40);
    const juce::Point<float> p(40, 20);

    // Each expected top-left is worked out from the widget edges x 40 to 100 and y 20 to 60. For
    // instance, code 1 puts the box right of the widget at x 100 and centres it vertically at y 40
    // - 23 / 2 = 28.5, and code 4 sets it above the widget, left-aligned at x 40, y 20 - 23. Codes
    // 9 and -1 start from the origin.
    const std::vector<std::pair<int, juce::Point<float>>> cases{
        {0, {70 - tw / 2, 20 - th}},
        {1, {100, 40 - th / 2}},
        {2, {70 - tw / 2, 60}},
        {3, {40 - tw, 40 - th / 2}},
        {4, {40, 20 - th}},
        {5, {100 - tw, 20 - th}},
        {6, {40, 60}},
        {7, {100 - tw, 60}},
        {8, {70 - tw / 2, 40 - th / 2}},
        {9, {0, 0}},
        {-1, {0, 0}},
    };

    for (const auto& [placement, topLeft] : cases)
    {
        Element element;
        BHTextStyle style(captionRed, 18.0f, captionFontForTests());
        style.placement = placement;
        // The same offset (3, -2) is added to every case, the origin fallbacks included.
        element.setContent({}, "CAP", style.withOffset(3, -2));

        const auto box = element.getCaptionBounds(bounds, p);

        EXPECT_FLOAT_EQ(box.getX(), topLeft.x + 3) << "placement " << placement;
        EXPECT_FLOAT_EQ(box.getY(), topLeft.y - 2) << "placement " << placement;
        EXPECT_FLOAT_EQ(box.getWidth(), tw);
        EXPECT_FLOAT_EQ(box.getHeight(), th);
    }
}

TEST(BHBackgroundElement, UnknownPlacementDrawsAtTheBackgroundsOrigin)
{
    CaptionScene scene(captionStyle(12, {4, 0}));
    const auto pixels = scene.captionPixels();

    ASSERT_FALSE(pixels.isEmpty());
    // The offset of 4 moves the text right, so its pixels start no further than a few pixels past
    // x 4, near the image's origin.
    EXPECT_LT(pixels.getX(), 4 + 8);
    EXPECT_LT(pixels.getY(), 12);
}

TEST(BHBackgroundElement, EmptyCaptionDrawsNothing)
{
    CaptionScene scene(captionStyle(2), "");

    EXPECT_TRUE(scene.captionPixels().isEmpty());
    // An empty caption gives an all-zero box as well as no pixels.
    EXPECT_EQ(scene.element.getCaptionBounds({40, 20, 60, 40}, {40, 20}), juce::Rectangle<float>());
}

TEST(BHBackgroundElement, DefaultStyleIsNearBlackAtHeightEighteenBelowTheWidget)
{
    Element element;

    EXPECT_EQ(element.getStyle().colour, juce::Colour(0xff020202));
    EXPECT_EQ(element.getStyle().fontHeight, 18.0f);
    EXPECT_EQ(element.getStyle().font.getHeight(), 18.0f);
    EXPECT_EQ(element.getStyle().placement, 2);
    EXPECT_EQ(element.getImageSize(), juce::Point<float>());

    element.setImage(solidImage(30, 12, elementBlue));
    EXPECT_EQ(element.getImageSize(), juce::Point<float>(30, 12));
}

TEST(BHBackground, DrawsVisibleElementsAtTwiceTheirPositionButNotHiddenOrLayered)
{
    juce::Component owner;
    owner.setSize(100, 100);

    juce::Component plain, hiddenContainer;
    Layer layer;
    Element inPlain, hidden, inHidden, inLayer, nested;
    plain.setBounds(10, 10, 40, 40);
    hiddenContainer.setBounds(50, 0, 50, 50);
    layer.setBounds(0, 50, 50, 50);

    owner.addAndMakeVisible(plain);
    owner.addChildComponent(hiddenContainer);
    owner.addAndMakeVisible(layer);
    owner.addChildComponent(hidden);
    plain.addAndMakeVisible(inPlain);
    hiddenContainer.addAndMakeVisible(inHidden);
    layer.addAndMakeVisible(inLayer);
    inPlain.addAndMakeVisible(nested);

    // Each element shows a 10 x 10 image (5 x 5 on screen) centred on itself, in its own colour.
    const juce::Colour colours[] = {juce::Colour(0xff0000ff), juce::Colour(0xff00ff00),
                                    juce::Colour(0xffff0000), juce::Colour(0xffffff00),
                                    juce::Colour(0xff00ffff)};
    Element* elements[] = {&inPlain, &hidden, &inHidden, &inLayer, &nested};

    // All five elements start at (5, 5, 10, 10) in their parents; nested is moved afterwards.
    for (size_t i = 0; i < 5; ++i)
    {
        elements[i]->setBounds(5, 5, 10, 10);
        elements[i]->setImage(solidImage(10, 10, colours[i]));
    }

    // nested sits inside inPlain at (15, 15), so at (25, 25) in the owner; an element inside
    // another element is still drawn.
    nested.setBounds(10, 10, 10, 10);

    BHBackground background;
    background.fillColour = juce::Colours::transparentBlack;
    background.render(owner, 100, 100);
    const auto& image = background.getRenderedImage();

    // inPlain: at (15, 15) in the owner, 10 x 10 -> (30, 30, 20, 20) in the background, image
    // centred: (35, 35, 10, 10).
    EXPECT_EQ(boundsOfColour(image, colours[0], 2), juce::Rectangle<int>(35, 35, 10, 10));
    EXPECT_EQ(countColour(image, colours[1]), 0) << "invisible element";
    EXPECT_EQ(countColour(image, colours[2]), 0) << "inside an invisible component";
    EXPECT_EQ(countColour(image, colours[3]), 0) << "inside a layer";
    // nested: at (25, 25) in the owner -> (55, 55, 10, 10).
    EXPECT_EQ(boundsOfColour(image, colours[4], 2), juce::Rectangle<int>(55, 55, 10, 10));
}

TEST(BHBackground, LaterChildrenDrawOverEarlierOnes)
{
    juce::Component owner;
    Element first, second;
    first.setBounds(0, 0, 20, 20);
    second.setBounds(0, 0, 20, 20);
    first.setImage(solidImage(20, 20, juce::Colours::red));
    second.setImage(solidImage(20, 20, juce::Colours::blue));
    owner.addAndMakeVisible(first);
    owner.addAndMakeVisible(second);

    BHBackground background;
    background.render(owner, 20, 20);

    // Both elements cover the same area, so the centre pixel shows whichever one was added last.
    EXPECT_TRUE(colourIs(background.getRenderedImage(), 20, 20, juce::Colours::blue));
}

TEST(DrawImageRotated, AngleZeroScalesToTheAreaWidthAtItsCorner)
{
    auto source = solidImage(20, 10, juce::Colours::red);
    juce::Image target(juce::Image::ARGB, 100, 100, true);
    {
        juce::Graphics g(target);
        // The area's height of 999 is ignored: the 20 x 10 image is scaled to the area's width of
        // 40, giving 40 x 20 at the area's corner.
        drawImageRotated(g, source, {30, 40, 40, 999}, 1.0f, 0.0f);
    }

    EXPECT_EQ(boundsOfColour(target, juce::Colours::red, 2), juce::Rectangle<int>(30, 40, 40, 20));
}

TEST(DrawImageRotated, QuarterTurnAboutTheImageCentre)
{
    auto source = solidImage(20, 20, juce::Colours::white);
    // The top four rows become eight pixels after scaling to 40 x 40, which is why x 36 is red and
    // x 28 is white.
    source.clear({0, 0, 20, 4}, juce::Colours::red); // a red top edge
    juce::Image target(juce::Image::ARGB, 40, 40, true);
    {
        juce::Graphics g(target);
        drawImageRotated(g, source, {0, 0, 40, 40}, 1.0f, juce::MathConstants<float>::halfPi);
    }

    // Turned clockwise, the top edge becomes the right edge (8 pixels wide at twice the size).
    EXPECT_TRUE(colourIs(target, 36, 20, juce::Colours::red));
    EXPECT_TRUE(colourIs(target, 36, 2, juce::Colours::red));
    EXPECT_TRUE(colourIs(target, 28, 20, juce::Colours::white));
    EXPECT_TRUE(colourIs(target, 20, 2, juce::Colours::white));
}

TEST(DrawImageRotated, NullImageDrawsNothing)
{
    juce::Image target(juce::Image::ARGB, 10, 10, true);
    {
        juce::Graphics g(target);
        drawImageRotated(g, {}, {0, 0, 10, 10}, 1.0f, 0.0f);
    }

    // All 100 pixels of the 10 x 10 target must stay transparent black.
    EXPECT_EQ(countColour(target, juce::Colours::transparentBlack, 0), 100);
}
