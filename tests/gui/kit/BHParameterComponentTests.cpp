#include "gui/GuiTestSupport.h"

#include "gui/kit/BHParameterComponent.h"

namespace
{
// Counts how often a value reaches the widget through the one-argument setter, which is how
// updateFromDelegate lets each widget store and show a value in its own way.
class CountingWidget : public BHParameterComponent
{
public:
    using BHParameterComponent::setValue;

    void setValue(float newValue) override
    {
        ++setCount;
        BHParameterComponent::setValue(newValue);
    }

    int setCount = 0;
};

// A widget whose readout is its value snapped to halves.
class SnappingWidget : public BHParameterComponent
{
public:
    float getValue() const override { return std::round(value * 2.0f) / 2.0f; }
};

struct WalkTree
{
    WalkTree()
    {
        direct.setParameterIndex(0);
        insidePlain.setParameterIndex(1);
        hidden.setParameterIndex(2);
        unbound.setParameterIndex(-1);
        insideWidget.setParameterIndex(3);

        for (auto* widget : {&direct, &insidePlain, &hidden, &unbound, &insideWidget})
            widget->setDelegate(&delegate);

        root.addAndMakeVisible(direct);
        root.addAndMakeVisible(plain);
        plain.addAndMakeVisible(insidePlain);
        root.addChildComponent(hidden);
        root.addAndMakeVisible(unbound);
        direct.addAndMakeVisible(insideWidget);

        for (int index = 0; index < 4; ++index)
            delegate.normalised[index] = 0.25f * float(index + 1);
        delegate.normalised[-1] = 0.9f;
    }

    RecordingDelegate delegate;
    juce::Component root;
    juce::Component plain;
    CountingWidget direct, insidePlain, hidden, unbound, insideWidget;
};
} // namespace

TEST(BHParameterDelegate, DefaultsAnswerPlaceholders)
{
    BHParameterDelegate delegate;

    EXPECT_EQ(delegate.getParameterName(12), "PAR12");
    EXPECT_EQ(delegate.getParameterName(-1), "PAR-1");
    EXPECT_EQ(delegate.getParameterText(0), "strVal");
    EXPECT_EQ(delegate.getParameterText(18), "strVal");
    EXPECT_EQ(delegate.getParameterDefault(3), 0.0f);
    EXPECT_EQ(delegate.getParameterNormalised(3), 0.0f);
}

TEST(BHParameterComponent, StartsUnboundAtZero)
{
    BHParameterComponent widget;

    EXPECT_EQ(widget.getDelegate(), nullptr);
    EXPECT_EQ(widget.getValue(), 0.0f);
    EXPECT_EQ(widget.getParameterIndex(), -1);
}

TEST(BHParameterComponent, UpdateFromDelegateStoresOnlyChangedValues)
{
    RecordingDelegate delegate;
    CountingWidget widget;
    widget.setParameterIndex(4);
    widget.setDelegate(&delegate);

    delegate.normalised[4] = 0.0f;
    EXPECT_FALSE(widget.updateFromDelegate(true));
    EXPECT_EQ(widget.setCount, 0);

    delegate.normalised[4] = 0.6f;
    EXPECT_TRUE(widget.updateFromDelegate(false));
    EXPECT_EQ(widget.setCount, 1);
    EXPECT_EQ(widget.getValue(), 0.6f);
    EXPECT_TRUE(delegate.calls.empty());

    delegate.normalised[4] = 0.7f;
    EXPECT_TRUE(widget.updateFromDelegate(true));
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({changed(4, 0.7f)}));
    EXPECT_EQ(delegate.senders, std::vector<BHParameterComponent*>({&widget}));

    EXPECT_FALSE(widget.updateFromDelegate(true));
    EXPECT_EQ(widget.setCount, 2);
}

TEST(BHParameterComponent, UpdateWithoutDelegateKeepsTheValue)
{
    CountingWidget widget;
    widget.setParameterIndex(2);
    widget.setValue(0.3f);

    EXPECT_FALSE(widget.updateFromDelegate(false));
    EXPECT_EQ(widget.getValue(), 0.3f);
}

TEST(BHParameterComponent, DisplayValueFollowsAnOverriddenGetValue)
{
    SnappingWidget widget;
    widget.setValue(0.7f);

    EXPECT_EQ(widget.getDisplayValue(), 0.5f);
}

TEST(BHParameterComponent, ParameterChangedStoresTheValueWhateverTheIndex)
{
    CountingWidget widget;
    widget.setParameterIndex(5);

    widget.parameterChanged(9, 0.4f);

    EXPECT_EQ(widget.getValue(), 0.4f);
    EXPECT_EQ(widget.setCount, 1);
}

TEST(SyncParameterComponents, UpdatesBoundWidgetsInTheTreeButNotInsideWidgets)
{
    WalkTree tree;

    syncParameterComponents(tree.root);

    EXPECT_EQ(tree.direct.getValue(), 0.25f);
    EXPECT_EQ(tree.insidePlain.getValue(), 0.5f);
    EXPECT_EQ(tree.hidden.getValue(), 0.75f) << "visibility is not looked at";
    EXPECT_EQ(tree.unbound.getValue(), 0.0f) << "index -1 is never polled";
    EXPECT_EQ(tree.insideWidget.getValue(), 0.0f) << "a widget's own children are not visited";

    // Child order, depth first; nothing is reported back.
    EXPECT_EQ(tree.delegate.normalisedQueries, std::vector<int>({0, 1, 2}));
    EXPECT_TRUE(tree.delegate.calls.empty());
}

TEST(SyncParameterComponents, DisabledWidgetsAreUpdatedAndEqualValuesLeftAlone)
{
    WalkTree tree;
    tree.direct.setEnabled(false);

    syncParameterComponents(tree.root);
    syncParameterComponents(tree.root);

    EXPECT_EQ(tree.direct.getValue(), 0.25f);
    EXPECT_EQ(tree.direct.setCount, 1);
    EXPECT_EQ(tree.insidePlain.setCount, 1);
}

namespace
{
// Opens and closes gestures as a widget's mouse handlers do.
class GesturingWidget : public BHParameterComponent
{
public:
    using BHParameterComponent::beginGesture;
    using BHParameterComponent::endGesture;
    using BHParameterComponent::isGestureOpen;
};
} // namespace

TEST(BHParameterComponent, AGestureOpensOnceWhileEnabledAndEndsOnceWhenAnAncestorIsDisabled)
{
    RecordingDelegate delegate;
    juce::Component window, panel;
    GesturingWidget widget;
    widget.setParameterIndex(4);
    widget.setDelegate(&delegate);
    window.addAndMakeVisible(panel);
    panel.addAndMakeVisible(widget);

    EXPECT_TRUE(widget.beginGesture());
    EXPECT_TRUE(widget.beginGesture()) << "still the one gesture";
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(4)}));

    window.setEnabled(false);
    EXPECT_FALSE(widget.isGestureOpen());
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(4), ended(4)}));

    widget.endGesture();
    EXPECT_FALSE(widget.beginGesture()) << "refused while an ancestor is disabled";
    EXPECT_EQ(delegate.calls.size(), 2u);

    window.setEnabled(true);
    EXPECT_TRUE(widget.beginGesture());
    widget.endGesture();
    widget.endGesture();
    EXPECT_EQ(delegate.calls, std::vector<DelegateCall>({began(4), ended(4), began(4), ended(4)}));
}
