#include "gui/GuiTestSupport.h"

#include "gui/kit/BHCheckbox.h"

namespace
{
struct RecordingSwitchDelegate : BHSwitchButton::Delegate
{
    void switchChanged(BHSwitchButton*, bool newState) override { states.push_back(newState); }

    std::vector<bool> states;
};

const juce::Colour onColour(0xff20c020);
const juce::Colour offColour(0xffc02020);
const juce::Colour pressedColour(0xff2020c0);
} // namespace

struct ReleaseCase
{
    juce::Point<float> release;
    bool toggles;
};

class BHSwitchButtonRelease : public ::testing::TestWithParam<ReleaseCase>
{
};

TEST_P(BHSwitchButtonRelease, TogglesOnlyWhenReleasedWithinItsEdges)
{
    BHSwitchButton button;
    button.setBounds(0, 0, 30, 20);
    RecordingSwitchDelegate delegate;
    button.delegate = &delegate;
    std::vector<bool> callbackStates;
    button.onClick = [&](BHSwitchButton* sender, bool state)
    {
        EXPECT_EQ(sender, &button);
        EXPECT_EQ(delegate.states.size(), callbackStates.size() + 1) << "the delegate hears first";
        callbackStates.push_back(state);
    };

    MouseGesture gesture(button, {10, 10});
    gesture.press();
    EXPECT_TRUE(button.pressed);
    gesture.releaseAt(GetParam().release);

    EXPECT_FALSE(button.pressed);
    EXPECT_EQ(button.state, GetParam().toggles);
    EXPECT_EQ(delegate.states, GetParam().toggles ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(callbackStates, delegate.states);
}

INSTANTIATE_TEST_SUITE_P(Table, BHSwitchButtonRelease,
                         ::testing::Values(ReleaseCase{{15, 10}, true}, ReleaseCase{{30, 20}, true},
                                           ReleaseCase{{0, 0}, true}, ReleaseCase{{31, 10}, false},
                                           ReleaseCase{{15, 21}, false}, ReleaseCase{{-1, 10}, false}));

TEST(BHSwitchButton, DrawsTheStateImageAtHalfSizeAndDimsWhilePressed)
{
    BHSwitchButton button;
    button.setBounds(0, 0, 40, 40);
    button.onImage = solidImage(40, 20, onColour);
    button.offImage = solidImage(40, 20, offColour);

    // Centred at half size: 20 x 10 display pixels from (10, 15).
    auto image = renderComponent(button);
    EXPECT_EQ(boundsOfColour(image, offColour, 2), juce::Rectangle<int>(10, 15, 20, 10));

    button.state = true;
    EXPECT_TRUE(colourIs(renderComponent(button), 20, 20, onColour));

    button.pressed = true;
    EXPECT_TRUE(colourIs(renderComponent(button), 20, 20, onColour.withAlpha(0.8f)));

    button.pressedImage = solidImage(40, 20, pressedColour);
    EXPECT_TRUE(colourIs(renderComponent(button), 20, 20, pressedColour));
}

TEST(BHSwitchButton, WithoutBothImagesDrawsItsVectorFace)
{
    BHSwitchButton button;
    button.setBounds(0, 0, 40, 20);
    button.onImage = solidImage(40, 20, onColour);

    // The face writes in the graphics' current font.
    juce::Image image(juce::Image::ARGB, 40, 20, true);
    {
        juce::Graphics g(image);
        g.setFont(captionFontForTests().withHeight(14));
        button.paint(g);
    }

    EXPECT_TRUE(colourIs(image, 2, 10, juce::Colour(0xa0222222), 3));
    EXPECT_EQ(countColour(image, onColour), 0);
    EXPECT_GT(countColour(image, juce::Colours::white.withAlpha(juce::uint8(0xf0)), 60), 0)
        << "\"Off\" is written";
}

TEST(BHCheckbox, SetupShowsTheParameterStateButKeepsTheValue)
{
    RecordingDelegate delegate;
    delegate.normalised[9] = 1.0f;
    BHCheckbox checkbox;

    checkbox.setup(9, &delegate, solidImage(10, 10, onColour), solidImage(10, 10, offColour), {});

    EXPECT_EQ(delegate.normalisedQueries, std::vector<int>({9}));
    EXPECT_TRUE(checkbox.button.state);
    EXPECT_TRUE(checkbox.button.isVisible());
    EXPECT_EQ(checkbox.button.getParentComponent(), &checkbox);
    EXPECT_EQ(checkbox.getParameterIndex(), 9);
    EXPECT_EQ(checkbox.getDelegate(), &delegate);
    EXPECT_EQ(checkbox.getValue(), 0.0f) << "the first poll brings the value";

    checkbox.setBounds(5, 5, 37, 21);
    EXPECT_EQ(checkbox.button.getBounds(), juce::Rectangle<int>(0, 0, 37, 21));
}

TEST(BHCheckbox, ToggleReportsOneWholeGesture)
{
    RecordingDelegate delegate;
    BHCheckbox checkbox;
    checkbox.setup(7, &delegate, {}, {}, {});
    checkbox.setBounds(0, 0, 31, 31);

    clickAt(checkbox.button, {15, 15});
    EXPECT_EQ(checkbox.getValue(), 1.0f);

    clickAt(checkbox.button, {15, 15});
    EXPECT_EQ(checkbox.getValue(), 0.0f);

    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(7), changed(7, 1.0f), ended(7), began(7),
                                                         changed(7, 0.0f), ended(7)}));
    EXPECT_EQ(delegate.senders, std::vector<BHParameterComponent*>(6, &checkbox));
}

TEST(BHCheckbox, UnboundCheckboxAsksOnceAndReportsWithIndexMinusOne)
{
    RecordingDelegate delegate;
    delegate.normalised[-1] = 1.0f;
    BHCheckbox checkbox;
    checkbox.setup(-1, &delegate, {}, {}, {});
    checkbox.setBounds(0, 0, 30, 30);

    juce::Component editor;
    editor.addAndMakeVisible(checkbox);
    syncParameterComponents(editor);

    clickAt(checkbox.button, {15, 15});

    EXPECT_EQ(delegate.normalisedQueries, std::vector<int>({-1}));
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(-1), changed(-1, 0.0f), ended(-1)}));
}

TEST(BHCheckbox, PolledValuesShowOnFromHalfWayUp)
{
    const struct
    {
        float polled;
        bool shownOn;
    } cases[] = {{0.7f, true}, {0.5f, true}, {0.49f, false}, {1.0f, true}};

    for (const auto& c : cases)
    {
        RecordingDelegate delegate;
        delegate.normalised[9] = c.polled;
        BHCheckbox checkbox;
        checkbox.setup(9, &delegate, {}, {}, {});
        checkbox.button.state = !c.shownOn;

        checkbox.updateFromDelegate(false);

        EXPECT_EQ(checkbox.getValue(), c.polled);
        EXPECT_EQ(checkbox.button.state, c.shownOn) << "polled " << c.polled;
        EXPECT_TRUE(delegate.calls.empty());
    }
}

TEST(BHCheckbox, QuietSetterStoresWithoutMovingTheButton)
{
    BHCheckbox checkbox;
    checkbox.setup(9, nullptr, {}, {}, {});

    checkbox.setValue(1.0f, false);

    EXPECT_EQ(checkbox.getValue(), 1.0f);
    EXPECT_FALSE(checkbox.button.state);
}

TEST(BHCheckbox, HoverIsReportedWithoutAGesture)
{
    RecordingDelegate delegate;
    BHCheckbox checkbox;
    checkbox.setup(9, &delegate, {}, {}, {});

    checkbox.mouseEnter(mouseEventAt(checkbox, {1, 1}, {1, 1}));
    checkbox.mouseExit(mouseEventAt(checkbox, {1, 1}, {1, 1}));

    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({hoverEntered(9), hoverExited(9)}));
}
