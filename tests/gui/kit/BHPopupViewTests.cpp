#include "gui/GuiTestSupport.h"

#include "gui/kit/BHBackgroundElement.h"
#include "gui/kit/BHPopupView.h"

namespace
{
struct RecordingListener : BHPopupView::Listener
{
    void popupClosed(BHPopupView* popup) override { closed.push_back(popup); }

    std::vector<BHPopupView*> closed;
};

struct PopupScene
{
    explicit PopupScene(bool withPlate)
    {
        host.setSize(200, 100);
        host.addAndMakeVisible(other);
        popup.host = &host;
        popup.plate.delegate = &popup;
        popup.background.delegate = &popup;
        popup.usePlate = withPlate;
        popup.closeListener = &listener;
        popup.setBounds(50, 20, 60, 40);
    }

    juce::Component host;
    juce::Component other;
    BHPopupView popup;
    RecordingListener listener;
};

// A plate image in an edge grey, with a coloured block in each corner kept clear of the rows and
// columns that the edge strips are cut from, and the centre pixel in the given colour.
const juce::Colour edgeGrey(0xff808080);

juce::Image plateImage(int width, int height, juce::Colour centre)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    const auto hw = width / 2;
    const auto hh = height / 2;
    image.clear(image.getBounds(), edgeGrey);
    image.clear({0, 0, hw - 2, hh - 2}, juce::Colours::red);
    image.clear({hw + 2, 0, width - hw - 2, hh - 2}, juce::Colours::lime);
    image.clear({0, hh + 2, hw - 2, height - hh - 2}, juce::Colours::blue);
    image.clear({hw + 2, hh + 2, width - hw - 2, height - hh - 2}, juce::Colours::yellow);
    image.setPixelAt(hw, hh, centre);
    return image;
}
} // namespace

TEST(BHPopupView, ShowPutsThePlateOverTheHostAndThePopupOnTop)
{
    PopupScene scene(true);

    scene.popup.show();

    const auto& children = scene.host.getChildren();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[1], &scene.popup.plate);
    EXPECT_EQ(children[2], &scene.popup);
    EXPECT_TRUE(scene.popup.plate.isVisible());
    EXPECT_TRUE(scene.popup.isVisible());
    EXPECT_EQ(scene.popup.plate.getBounds(), juce::Rectangle<int>(0, 0, 200, 100));
    EXPECT_TRUE(scene.popup.isOpen());
    EXPECT_EQ(scene.popup.background.getRenderedImage().getBounds(), juce::Rectangle<int>(0, 0, 120, 80));

    // Showing again keeps the order.
    scene.popup.show();
    EXPECT_EQ(scene.host.getChildren().size(), 3);
    EXPECT_EQ(scene.host.getChildren()[2], &scene.popup);
}

TEST(BHPopupView, APressOnThePlateClosesThePopupAndRemovesThePlate)
{
    PopupScene scene(true);
    scene.popup.show();

    clickAt(scene.popup.plate, {5, 5});

    EXPECT_EQ(scene.host.getChildren().size(), 1);
    EXPECT_FALSE(scene.popup.isOpen());
    EXPECT_EQ(scene.listener.closed, std::vector<BHPopupView*>({&scene.popup}));

    scene.popup.hide();
    EXPECT_EQ(scene.listener.closed.size(), 1u) << "hiding a hidden popup does nothing";
}

TEST(BHPopupView, WithoutPlateOnlyThePopupComesAndGoes)
{
    PopupScene scene(false);

    scene.popup.show();
    EXPECT_EQ(scene.host.getChildren().size(), 2);
    EXPECT_EQ(scene.popup.plate.getParentComponent(), nullptr);

    scene.popup.hide();
    EXPECT_EQ(scene.host.getChildren().size(), 1);
    EXPECT_EQ(scene.listener.closed.size(), 1u);
}

TEST(BHPopupView, ShowWithoutHostDoesNothing)
{
    BHPopupView popup;
    popup.usePlate = true;

    popup.show();
    popup.hide();

    EXPECT_FALSE(popup.isOpen());
}

TEST(BHPopupView, PlateDimsTheHostInItsColour)
{
    PopupScene scene(true);
    scene.popup.show();

    EXPECT_TRUE(colourIs(renderComponent(scene.popup.plate), 10, 10, juce::Colour(0x7f000000), 1));
}

TEST(BHPopupView, FortyPixelPlateImageGivesTenPixelCornersAndItsCentreColour)
{
    PopupScene scene(false);
    const juce::Colour centre(0xff336699);
    scene.popup.setPlateImage(plateImage(40, 40, centre));

    EXPECT_TRUE(scene.popup.hasPlateImage());
    EXPECT_FLOAT_EQ(scene.popup.getCornerSize(), 10.0f);
    EXPECT_EQ(scene.popup.centreColour, centre);

    scene.popup.background.fillColour = juce::Colours::transparentBlack;
    scene.popup.show();
    const auto& rendered = scene.popup.background.getRenderedImage(); // 120 x 80

    // Corners of 20 x 20 rendered pixels, drawn at the image's own pixel size; edges stretched
    // between them; the middle filled in the centre colour.
    EXPECT_EQ(boundsOfColour(rendered, juce::Colours::red, 2), juce::Rectangle<int>(0, 0, 18, 18));
    EXPECT_EQ(boundsOfColour(rendered, juce::Colours::lime, 2), juce::Rectangle<int>(102, 0, 18, 18));
    EXPECT_EQ(boundsOfColour(rendered, juce::Colours::blue, 2), juce::Rectangle<int>(0, 62, 18, 18));
    EXPECT_EQ(boundsOfColour(rendered, juce::Colours::yellow, 2), juce::Rectangle<int>(102, 62, 18, 18));
    EXPECT_TRUE(colourIs(rendered, 60, 5, edgeGrey));
    EXPECT_TRUE(colourIs(rendered, 5, 40, edgeGrey));
    EXPECT_TRUE(colourIs(rendered, 60, 40, centre));
    EXPECT_TRUE(colourIs(rendered, 21, 21, centre));
    EXPECT_TRUE(colourIs(rendered, 98, 58, centre));

    // The popup shows its render at half size.
    const auto screen = renderComponent(scene.popup);
    EXPECT_TRUE(colourIs(screen, 4, 4, juce::Colours::red));
    EXPECT_TRUE(colourIs(screen, 55, 35, juce::Colours::yellow));
    EXPECT_TRUE(colourIs(screen, 30, 20, centre));
}

TEST(BHPopupView, OddPlateImageCutsItsSlicesFromTheHalves)
{
    PopupScene scene(false);
    scene.popup.setPlateImage(plateImage(41, 31, juce::Colours::white));

    EXPECT_FLOAT_EQ(scene.popup.getCornerSize(), 10.0f); // hw = 20
    scene.popup.background.fillColour = juce::Colours::transparentBlack;
    scene.popup.show();

    // The top-left corner is 20 x 15 image pixels stretched into a 10 x 10 display square (20 x 20
    // rendered): its 18 x 13 red block grows to 18 x 17.3 rendered pixels.
    const auto red = boundsOfColour(scene.popup.background.getRenderedImage(), juce::Colours::red, 60);
    EXPECT_EQ(red.getPosition(), juce::Point<int>(0, 0));
    EXPECT_EQ(red.getWidth(), 18);
    EXPECT_NEAR(red.getHeight(), 17, 1);
}

TEST(BHPopupView, WithoutPlateImageTheBackgroundIsAFlatCentreFill)
{
    PopupScene scene(false);
    scene.popup.centreColour = juce::Colour(0xff8fbab0);
    scene.popup.setPlateImage({});
    scene.popup.show();

    EXPECT_FALSE(scene.popup.hasPlateImage());
    EXPECT_FLOAT_EQ(scene.popup.getCornerSize(), 5.0f);
    EXPECT_EQ(countColour(scene.popup.background.getRenderedImage(), juce::Colour(0xff8fbab0), 0), 120 * 80);
}

TEST(BHPopupView, ResizingWhileShownRendersAgainAtTheNewSize)
{
    PopupScene scene(true);
    scene.popup.show();
    scene.host.setSize(300, 150);

    scene.popup.setSize(80, 50);

    EXPECT_EQ(scene.popup.background.getRenderedImage().getBounds(), juce::Rectangle<int>(0, 0, 160, 100));
    EXPECT_EQ(scene.popup.plate.getBounds(), juce::Rectangle<int>(0, 0, 300, 150));
}

TEST(BHPopupView, ChildrenAddedWhileHiddenAppearAtTheNextShow)
{
    class Element : public juce::Component, public BHBackgroundElement
    {
    };

    PopupScene scene(false);
    scene.popup.show();
    scene.popup.hide();

    Element element;
    element.setBounds(10, 10, 10, 10);
    element.setImage(solidImage(20, 20, juce::Colours::magenta));
    scene.popup.addAndMakeVisible(element);
    scene.popup.show();

    EXPECT_EQ(boundsOfColour(scene.popup.background.getRenderedImage(), juce::Colours::magenta, 2),
              juce::Rectangle<int>(20, 20, 20, 20));
}
