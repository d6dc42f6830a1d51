// Every widget that reports gestures, through its own mouse handlers: a gesture that began ends
// exactly once, also when the widget (or an ancestor) is disabled while the user holds it, and a
// disabled widget begins none. Every button that clicks on release acts only on a press that began
// while it was enabled and was not cut off by disabling.

#include "gui/GuiTestSupport.h"

#include "gui/DuckerSlider.h"
#include "gui/OrvoKnob.h"
#include "gui/OrvoNotePopup.h"
#include "gui/OrvoRadioList.h"
#include "gui/OrvoSwitchKnob.h"
#include "gui/kit/BHCheckbox.h"
#include "gui/kit/BHImageKnob.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
// Parameter index that every widget and button is bound to; ended(boundIndex) can match only a
// report from the widget under test.
constexpr int boundIndex = 7;

int countOf(const std::vector<DelegateCall>& calls, DelegateCall::Kind kind)
{
    // Comparing counts by kind leaves out how many value reports a drag makes between began and
    // ended.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [kind](const DelegateCall& call) { return call.kind == kind; }));
}

// A widget of one kind, bound to a recording delegate and placed inside a parent, the way the
// editor holds it.
struct WidgetScene
{
    // Records every report the widget makes, in order.
    RecordingDelegate delegate;
    // Stands in for the editor's container; disabling it instead of the widget checks that an
    // ancestor's enablement reaches the widget.
    juce::Component parent;
    // Held through the parameter base type, so every test can read getValue and set enablement
    // whatever the widget's kind.
    std::unique_ptr<BHParameterComponent> widget;

    // Binds the widget and adds it to the parent; the caller sizes it once it is set up.
    template <typename Widget>
    Widget& adopt(std::unique_ptr<Widget> created)
    {
        // The reference is taken before the move into widget; it stays valid because moving a
        // unique_ptr does not move the object.
        auto& made = *created;
        made.setParameterIndex(boundIndex);
        made.setDelegate(&delegate);
        // At 300 x 300 the parent holds every widget bounds used here, the largest being the 166 x
        // 240 list.
        parent.setBounds(0, 0, 300, 300);
        parent.addAndMakeVisible(made);
        widget = std::move(created);
        return made;
    }
};

// A widget that the user holds: pressed at one point, dragged to another, released there.
struct HeldWidget
{
    const char* name;
    std::function<void(WidgetScene&)> make;
    // down and dragged are in the widget's own coordinates.
    juce::Point<float> down;
    juce::Point<float> dragged;
};

template <typename Knob>
void makeKnob(WidgetScene& scene)
{
    // Both knob kinds are 60 x 60 and are pressed at their centre (30, 30).
    scene.adopt(std::make_unique<Knob>()).setBounds(0, 0, 60, 60);
}

void makeSwitch(WidgetScene& scene)
{
    scene.adopt(std::make_unique<OrvoSwitchKnob>()).setBounds(0, 0, 62, 62);
}

void makeSmallSwitch(WidgetScene& scene)
{
    auto& knob = scene.adopt(std::make_unique<SmallOrvoSwitchKnob>());
    // Three positions are set before sizing, so the switch lays out with them.
    knob.positionCount = 3;
    knob.setBounds(0, 0, 47, 47);
}

void makeSlider(WidgetScene& scene)
{
    scene.adopt(std::make_unique<DuckerSlider>()).setBounds(0, 0, 131, 21);
}

// Lets gtest print a parameter by its name.
void PrintTo(const HeldWidget& kind, std::ostream* out)
{
    *out << kind.name;
}

const std::vector<HeldWidget>& heldWidgets()
{
    // Static, so the references handed out stay valid. Knobs are dragged 20 pixels up, the
    // switches to their top edge (y 0), and the slider 30 pixels to the right along its track.
    static const std::vector<HeldWidget> all{
        {"ImageKnob", makeKnob<BHImageKnob>, {30, 30}, {30, 10}},
        {"ProductKnob", makeKnob<OrvoKnob>, {30, 30}, {30, 10}},
        {"RotarySwitch", makeSwitch, {31, 31}, {31, 0}},
        {"SmallRotarySwitch", makeSmallSwitch, {20, 24}, {20, 0}},
        {"DuckerSlider", makeSlider, {40, 10}, {70, 10}},
    };
    return all;
}

// Selects which component receives setEnabled(false): the widget or its parent.
enum class Disabling
{
    widget,
    parent
};

void PrintTo(Disabling disabling, std::ostream* out)
{
    *out << (disabling == Disabling::widget ? "the widget disabled" : "its parent disabled");
}

class WidgetDisabledWhileHeld : public ::testing::TestWithParam<std::tuple<HeldWidget, Disabling>>
{
protected:
    // gtest builds a new fixture for each test, so every test starts from a fresh scene of its
    // kind.
    WidgetDisabledWhileHeld() { kind().make(scene); }

    const HeldWidget& kind() const { return std::get<0>(GetParam()); }

    juce::Component& disabledComponent()
    {
        // Both choices are looked up from the test parameter each time, so the same call works for
        // both cases.
        return std::get<1>(GetParam()) == Disabling::widget ? *scene.widget : scene.parent;
    }

    MouseGesture pressAndDrag()
    {
        // The gesture is returned still held, so a test can change enablement before moving or
        // releasing it.
        MouseGesture gesture(*scene.widget, kind().down);
        gesture.press().dragTo(kind().dragged);
        return gesture;
    }

    const std::vector<DelegateCall>& calls() const { return scene.delegate.calls; }

    WidgetScene scene;
};

TEST_P(WidgetDisabledWhileHeld, EndsTheGestureThenAndIgnoresTheRelease)
{
    auto gesture = pressAndDrag();
    // One began and no ended yet: the gesture is in progress when the disabling happens.
    ASSERT_EQ(countOf(calls(), DelegateCall::Kind::began), 1);
    ASSERT_EQ(countOf(calls(), DelegateCall::Kind::ended), 0);

    disabledComponent().setEnabled(false);

    // The end must be reported within the setEnabled call itself, not on the later release.
    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::ended), 1) << "ended when the widget was disabled";
    // The last report being the end rules out a value report after it.
    EXPECT_EQ(calls().back(), ended(boundIndex));

    const auto reportsBeforeRelease = calls().size();
    // Dragging back to the press point would change the value and report it if the widget were
    // still following the press.
    gesture.dragTo(kind().down).release();

    EXPECT_EQ(calls().size(), reportsBeforeRelease) << "nothing after the end";
    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::began), 1);
}

TEST_P(WidgetDisabledWhileHeld, EnabledAgainBeforeTheReleaseStaysEnded)
{
    auto gesture = pressAndDrag();
    disabledComponent().setEnabled(false);
    // Read after the disabling, so the check at the end shows that the drag after re-enabling
    // moved nothing.
    const auto valueAtTheEnd = scene.widget->getValue();
    disabledComponent().setEnabled(true);

    // The press that was cut off moves nothing and reports nothing more, its release included.
    const auto reportsBeforeRelease = calls().size();
    gesture.dragTo(kind().down).release();

    EXPECT_EQ(calls().size(), reportsBeforeRelease);
    EXPECT_EQ(scene.widget->getValue(), valueAtTheEnd);
    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::began), 1);
    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::ended), 1);

    // The next press is a gesture of its own.
    MouseGesture(*scene.widget, kind().down).press().dragTo(kind().dragged).release();
    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::began), 2);
    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::ended), 2);
}

TEST_P(WidgetDisabledWhileHeld, DisabledTwiceEndsOnce)
{
    pressAndDrag();
    // Four more enablement changes follow; each disabling could end the gesture again, and only
    // the first may report.
    scene.widget->setEnabled(false);
    scene.parent.setEnabled(false);
    scene.parent.setEnabled(true);
    scene.widget->setEnabled(true);
    scene.widget->setEnabled(false);

    EXPECT_EQ(countOf(calls(), DelegateCall::Kind::ended), 1);
}

// Five widget kinds times two disablings make ten cases, named such as DuckerSliderItsParent.
INSTANTIATE_TEST_SUITE_P(Kinds, WidgetDisabledWhileHeld,
                         ::testing::Combine(::testing::ValuesIn(heldWidgets()),
                                            ::testing::Values(Disabling::widget, Disabling::parent)),
                         [](const auto& testCase)
                         {
                             return std::string(std::get<0>(testCase.param).name) +
                                    (std::get<1>(testCase.param) == Disabling::widget ? "Itself"
                                                                                      : "ItsParent");
                         });

// The owner ends what its widgets hold before they go (the editor when the host closes it).
class WidgetHeldWhenItsOwnerEndsGestures : public ::testing::TestWithParam<HeldWidget>
{
};

TEST_P(WidgetHeldWhenItsOwnerEndsGestures, EndsOnceAndTheRestOfThePressDoesNothing)
{
    // Held inside a plain component inside the owner, as the walk meets the editor's widgets.
    WidgetScene scene;
    GetParam().make(scene);
    juce::Component owner;
    // The widget sits two levels below the owner, so endParameterGestures has to walk through a
    // plain component to reach it.
    owner.addAndMakeVisible(scene.parent);

    MouseGesture gesture(*scene.widget, GetParam().down);
    gesture.press().dragTo(GetParam().dragged);
    // Read before the end, so the later drag back cannot be allowed to change it.
    const auto valueAtTheEnd = scene.widget->getValue();

    endParameterGestures(owner);

    EXPECT_EQ(countOf(scene.delegate.calls, DelegateCall::Kind::ended), 1);
    EXPECT_EQ(scene.delegate.calls.back(), ended(boundIndex));

    const auto reportsAtTheEnd = scene.delegate.calls.size();
    // A second call ends nothing more, and neither do the drag back, the release, nor a disabling
    // afterwards.
    endParameterGestures(owner);
    gesture.dragTo(GetParam().down).release();
    scene.widget->setEnabled(false);

    EXPECT_EQ(scene.delegate.calls.size(), reportsAtTheEnd) << "nothing after the end";
    EXPECT_EQ(scene.widget->getValue(), valueAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WidgetHeldWhenItsOwnerEndsGestures, ::testing::ValuesIn(heldWidgets()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Everything a user can do to a widget of one kind with the mouse.
struct AnyWidget
{
    const char* name;
    std::function<void(WidgetScene&)> make;
    // Runs every mouse action on a disabled scene and may add its own checks of the widget's
    // state.
    std::function<void(WidgetScene&)> useEveryWay;
};

void PrintTo(const AnyWidget& kind, std::ostream* out)
{
    *out << kind.name;
}

template <typename Widget>
Widget& widgetOf(WidgetScene& scene)
{
    // A reference dynamic_cast throws std::bad_cast if the scene holds another kind, so a wrong
    // pairing fails the test.
    return dynamic_cast<Widget&>(*scene.widget);
}

void pressDragReleaseAndDoubleClick(WidgetScene& scene, juce::Point<float> down, juce::Point<float> dragged)
{
    // A full drag, a single click and a double-click at the press point cover each mouse handler a
    // held widget has.
    MouseGesture(*scene.widget, down).press().dragTo(dragged).release();
    clickAt(*scene.widget, down);
    doubleClickAt(*scene.widget, down);
}

std::vector<AnyWidget> anyWidgets()
{
    // Built on each call from the five held widgets plus three widgets that only click.
    std::vector<AnyWidget> all;

    for (const auto& held : heldWidgets())
        all.push_back({held.name, held.make, [held](WidgetScene& scene) {
                           pressDragReleaseAndDoubleClick(scene, held.down, held.dragged);
                       }});

    all.push_back({"Checkbox",
                   [](WidgetScene& scene)
                   {
                       auto& checkbox = scene.adopt(std::make_unique<BHCheckbox>());
                       // setup rebinds the checkbox to the same index and delegate that adopt
                       // already set.
                       checkbox.setup(boundIndex, &scene.delegate, {}, {}, {});
                       checkbox.setBounds(0, 0, 31, 31);
                   },
                   [](WidgetScene& scene)
                   {
                       // The click goes to the inner button, which handles the mouse, rather than
                       // to the checkbox component.
                       auto& button = widgetOf<BHCheckbox>(scene).button;
                       clickAt(button, {15, 15});
                       // Runs inside DisabledWidget's loop, so it is checked once with the widget
                       // disabled and once with its parent disabled.
                       EXPECT_FALSE(button.state) << "a disabled checkbox does not toggle";
                   }});

    all.push_back({"RoomList",
                   [](WidgetScene& scene)
                   {
                       auto& list = scene.adopt(std::make_unique<OrvoRadioList>());
                       list.setup({"_00_Hallway", "_01_Bedroom_A", "_02_Bedroom_B", "_03_Office"});
                       list.setBounds(0, 0, 166, 240);
                   },
                   [](WidgetScene& scene)
                   {
                       auto& list = widgetOf<OrvoRadioList>(scene);
                       clickAt(list.getRow(2), {20, 12});
                       // Row 2 was clicked, and the selection must stay at row 0, where it is
                       // right after setup.
                       EXPECT_EQ(list.getSelectedRow(), 0) << "a disabled list keeps its selection";
                   }});

    all.push_back({"NoteRow",
                   [](WidgetScene& scene)
                   {
                       auto& row = scene.adopt(std::make_unique<OrvoNotePopup::RadioButtons>());
                       for (int i = 0; i < OrvoNotePopup::noteCount; ++i)
                           row.addButton({}, {});
                       // noteCount buttons are added first, so the preferred bounds have room for
                       // all of them.
                       row.setBounds(row.getPreferredBounds());
                   },
                   [](WidgetScene& scene)
                   {
                       auto& note = widgetOf<OrvoNotePopup::RadioButtons>(scene).getButton(3);
                       clickAt(note, {12, 12});
                       EXPECT_FALSE(note.selected);
                   }});

    return all;
}

class DisabledWidget : public ::testing::TestWithParam<AnyWidget>
{
};

TEST_P(DisabledWidget, BeginsNoGestureAndReportsNothing)
{
    // Each disabling gets a scene of its own, so the two cases cannot affect each other.
    for (const auto disabling : {Disabling::widget, Disabling::parent})
    {
        WidgetScene scene;
        GetParam().make(scene);
        auto& disabled = disabling == Disabling::widget ? *scene.widget : scene.parent;
        disabled.setEnabled(false);
        const auto valueBefore = scene.widget->getValue();

        GetParam().useEveryWay(scene);

        // Checks for no report of any kind, not only for no began.
        EXPECT_TRUE(scene.delegate.calls.empty())
            << (disabling == Disabling::widget ? "itself" : "its parent") << " disabled";
        EXPECT_EQ(scene.widget->getValue(), valueBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DisabledWidget, ::testing::ValuesIn(anyWidgets()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A button of one kind that clicks when a press is released over it: in the scene's parent, bound
// to the scene's delegate where it belongs to a parameter widget.
struct ButtonScene
{
    RecordingDelegate delegate;
    juce::Component parent;
    // owner keeps the created component alive; button may point to a part inside it, such as a
    // checkbox's inner button or a list row.
    std::unique_ptr<juce::Component> owner;
    juce::Component* button = nullptr;
    // Counts calls of a button's own onClick, for the kinds that report through a callback rather
    // than the delegate.
    int clicks = 0;

    // A click shows as a report to the delegate or as a call of the button's own callback.
    bool clicked() const { return clicks > 0 || !delegate.calls.empty(); }
};

struct ClickableButton
{
    const char* name;
    std::function<void(ButtonScene&)> make;
};

void PrintTo(const ClickableButton& kind, std::ostream* out)
{
    *out << kind.name;
}

template <typename Owner>
Owner& own(ButtonScene& scene, std::unique_ptr<Owner> created, juce::Rectangle<int> bounds)
{
    auto& made = *created;
    scene.parent.setBounds(0, 0, 300, 300);
    scene.parent.addAndMakeVisible(made);
    made.setBounds(bounds);
    scene.owner = std::move(created);
    return made;
}

const std::vector<ClickableButton>& clickableButtons()
{
    static const std::vector<ClickableButton> all{
        {"SwitchButton",
         [](ButtonScene& scene)
         {
             auto& button = own(scene, std::make_unique<BHSwitchButton>(), {0, 0, 30, 30});
             // Captures the scene by reference; the scene is a fixture member and outlives the
             // button it owns.
             button.onClick = [&scene](BHSwitchButton*, bool) { ++scene.clicks; };
             scene.button = &button;
         }},
        {"Checkbox",
         [](ButtonScene& scene)
         {
             auto& checkbox = own(scene, std::make_unique<BHCheckbox>(), {0, 0, 31, 31});
             checkbox.setup(boundIndex, &scene.delegate, {}, {}, {});
             // setBounds in own ran before setup, so resized lays out the inner button at its
             // final size.
             checkbox.resized();
             scene.button = &checkbox.button;
         }},
        {"NoteOpener",
         [](ButtonScene& scene)
         {
             auto& opener = own(scene, std::make_unique<OrvoNotePopup::Button>(), {0, 0, 24, 24});
             opener.onClick = [&scene](int) { ++scene.clicks; };
             scene.button = &opener;
         }},
        {"NoteButton",
         [](ButtonScene& scene)
         {
             auto& row = own(scene, std::make_unique<OrvoNotePopup::RadioButtons>(), {0, 0, 172, 32});
             row.setParameterIndex(boundIndex);
             row.setDelegate(&scene.delegate);
             for (int i = 0; i < OrvoNotePopup::noteCount; ++i)
                 row.addButton({}, {});
             row.resized();
             // The fourth note button; its clicks report through the row's delegate.
             scene.button = &row.getButton(3);
         }},
        {"RoomRow",
         [](ButtonScene& scene)
         {
             auto& list = own(scene, std::make_unique<OrvoRadioList>(), {0, 0, 166, 240});
             list.setParameterIndex(boundIndex);
             list.setDelegate(&scene.delegate);
             list.setup({"_00_Hallway", "_01_Bedroom_A", "_02_Bedroom_B", "_03_Office"});
             list.resized();
             // Row 2, not the selected row 0, so a click that worked would change the selection
             // and report it.
             scene.button = &list.getRow(2);
         }},
    };
    return all;
}

// A press counts only when it began on an enabled button and was not cut off by disabling: its
// release clicks nothing otherwise, also when the button is enabled again before the release.
class ButtonPressAcrossEnablement : public ::testing::TestWithParam<std::tuple<ClickableButton, Disabling>>
{
protected:
    ButtonPressAcrossEnablement() { std::get<0>(GetParam()).make(scene); }

    juce::Component& disabledComponent()
    {
        return std::get<1>(GetParam()) == Disabling::widget ? *scene.button : scene.parent;
    }

    // The centre of the button's local bounds, such as (15, 15) for the 30 x 30 switch button.
    juce::Point<float> centre() const { return scene.button->getLocalBounds().toFloat().getCentre(); }

    ButtonScene scene;
};

TEST_P(ButtonPressAcrossEnablement, APressBegunWhileDisabledClicksNothingOnceEnabled)
{
    // The press begins while disabled; re-enabling before the release must not turn it into a
    // click.
    disabledComponent().setEnabled(false);
    MouseGesture press(*scene.button, centre());
    press.press();
    disabledComponent().setEnabled(true);
    press.release();

    EXPECT_FALSE(scene.clicked());

    // A fresh click while enabled must click, so the earlier lack of a click did not come from a
    // button that never clicks.
    clickAt(*scene.button, centre());
    EXPECT_TRUE(scene.clicked()) << "a press of its own, made while enabled, clicks";
}

TEST_P(ButtonPressAcrossEnablement, APressCutOffByDisablingClicksNothingOnceEnabledAgain)
{
    MouseGesture press(*scene.button, centre());
    press.press();
    // Disabling and re-enabling with the press held cuts the press off; its release afterwards
    // must count for nothing.
    disabledComponent().setEnabled(false);
    disabledComponent().setEnabled(true);
    press.release();

    EXPECT_FALSE(scene.clicked());

    clickAt(*scene.button, centre());
    EXPECT_TRUE(scene.clicked()) << "a press of its own, made while enabled, clicks";
}

// Five button kinds times two disablings make ten cases.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonPressAcrossEnablement,
                         ::testing::Combine(::testing::ValuesIn(clickableButtons()),
                                            ::testing::Values(Disabling::widget, Disabling::parent)),
                         [](const auto& testCase)
                         {
                             return std::string(std::get<0>(testCase.param).name) +
                                    (std::get<1>(testCase.param) == Disabling::widget ? "Itself"
                                                                                      : "ItsParent");
                         });
} // namespace
