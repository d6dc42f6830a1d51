// The editor while it is open, its 16 ms tick driven by hand: host changes reach the widgets,
// widget gestures reach the host, the pre-delay and ducker widgets switch, the meters move, the
// lock drives mixLock, the value tooltip comes and goes; and the editor closes cleanly.

#include "gui/EditorTestSupport.h"
#include "gui/GuiTestSupport.h"
#include "gui/ParameterValueText.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Local coordinates, which is what a MouseEvent aimed at this component expects: a 60×40 widget
// gives (30, 20) wherever it sits in the editor.
juce::Point<float> centreOf(const juce::Component& component)
{
    return component.getLocalBounds().toFloat().getCentre();
}

// The value stays at the default 0, so these compare equal only to gesture events, which the
// recorder also stores with value 0.
HostEvent hostBegan(int index)
{
    return {HostEvent::Kind::began, index};
}

HostEvent hostEnded(int index)
{
    return {HostEvent::Kind::ended, index};
}

// The first tick syncs every widget to its default, so the check before the second tick shows the
// widget still holding its old value. Index 8 is left out here because the next test checks the
// note row through its picker.
TEST(EditorRunTime, HostChangesReachTheirWidgetsOnTheNextTick)
{
    EditorScene scene;
    scene.tick();

    // A value away from each default that every widget can show exactly.
    const std::vector<std::pair<int, float>> changes{
        {0, 0.8f},  {1, 0.25f},  {2, 0.6f},  {3, 4.0f / 9.0f}, {4, 1.0f},  {5, 1.0f},
        {6, 0.3f},  {7, 1.0f},   {9, 1.0f},  {10, 0.9f},       {11, 0.7f}, {12, 0.1f},
        {13, 0.9f}, {14, 0.75f}, {15, 0.5f}, {16, 0.2f},       {17, 0.4f}, {18, 0.95f}};

    for (const auto& [index, value] : changes)
    {
        // The parameter changes at once; its widget is expected to lag until the editor polls on
        // the next tick.
        scene.parameter(index).setValueNotifyingHost(value);
        EXPECT_NE(scene.widget(index).getValue(), scene.parameter(index).getValue())
            << index << " before the tick";
    }

    scene.tick();

    for (const auto& [index, value] : changes)
        EXPECT_EQ(scene.widget(index).getValue(), scene.parameter(index).getValue()) << index;

    // The checkboxes must flip their button state, and the room list its selected row, not just
    // their stored value.
    EXPECT_TRUE(scene.widget<BHCheckbox>(7).button.state);
    EXPECT_TRUE(scene.widget<BHCheckbox>(9).button.state);
    EXPECT_EQ(scene.widget<OrvoRadioList>(3).getSelectedRow(), 4);
}

// A picker opened after the host change does not yet show the host's value; only the tick that
// follows pushes it in and selects button 5.
TEST(EditorRunTime, TheNoteRowFollowsTheHostWhileThePickerIsOpen)
{
    EditorScene scene;
    scene.parameter(8).setValueNotifyingHost(1.0f);
    scene.tick();

    auto* picker = scene.openNotePicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(picker->buttons.getValue(), 1.0f);

    scene.tick();
    EXPECT_EQ(picker->buttons.getValue(), 1.0f);
    EXPECT_TRUE(picker->buttons.getButton(5).selected);
}

// A named user action on one widget, replayed on a fresh scene; index is the parameter the host
// events must name.
struct Gesture
{
    const char* name;
    int index;
    std::function<void(EditorScene&)> perform;
};

// Each ends with the host holding what the widget reported.
const std::vector<Gesture>& gestures()
{
    // Built once; the lambdas hold no state and act on the scene they are given, so one list
    // serves every fresh EditorScene.
    static const std::vector<Gesture> all{
        {"drag the GAIN knob", 0,
         [](EditorScene& scene)
         {
             auto& knob = scene.widget(0);
             const auto centre = centreOf(knob);
             // A vertical drag of 30 pixels in two steps, enough to move the value so at least one
             // change lies between begin and end.
             MouseGesture(knob, centre)
                 .press()
                 .dragTo(centre.translated(0, -10))
                 .dragTo(centre.translated(0, -30))
                 .release();
         }},
        {"drag the THRESHOLD slider", 10,
         [](EditorScene& scene)
         {
             auto& slider = scene.widget(10);
             const auto centre = centreOf(slider);
             // The slider is dragged sideways, unlike the knobs, which are dragged upward.
             MouseGesture(slider, centre).press().dragTo(centre.translated(-20, 0)).release();
         }},
        {"double-click the WET knob", 18,
         [](EditorScene& scene) { doubleClickAt(scene.widget(18), centreOf(scene.widget(18))); }},
        {"click a room", 3,
         [](EditorScene& scene)
         {
             auto& row = scene.widget<OrvoRadioList>(3).getRow(7);
             clickAt(row, centreOf(row));
         }},
        {"click the cardioid position", 4,
         [](EditorScene& scene)
         {
             auto& mic = scene.widget<OrvoSwitchKnob>(4);
             // Clicks the centre of one switch position rather than the widget's centre, so that
             // position is the one picked.
             clickAt(mic, mic.getPositionBounds(1).getCentre());
         }},
        {"click the SYNC checkbox", 7,
         [](EditorScene& scene)
         {
             auto& sync = scene.widget<BHCheckbox>(7);
             // The press goes to the inner button, not to the checkbox component around it.
             clickAt(sync.button, centreOf(sync.button));
         }},
        {"pick a note", 8,
         [](EditorScene& scene)
         {
             // The picker is opened inside the action, so the gesture starts from a scene without
             // it.
             auto& note = scene.openNotePicker()->buttons.getButton(3);
             clickAt(note, centreOf(note));
         }},
    };
    return all;
}

TEST(EditorRunTime, AWidgetGestureReachesTheHostAsOneBeginChangesEnd)
{
    for (const auto& gesture : gestures())
    {
        SCOPED_TRACE(gesture.name);
        EditorScene scene;
        scene.tick();
        // The recorder joins after the first tick, so it holds only what the gesture sends.
        HostEventRecorder host(scene.processor());

        gesture.perform(scene);

        ASSERT_GE(host.events.size(), 3u);
        EXPECT_EQ(host.events.front(), hostBegan(gesture.index));
        EXPECT_EQ(host.events.back(), hostEnded(gesture.index));

        // Everything between the first and last event must be a change to this same parameter; no
        // other parameter may be touched.
        for (size_t i = 1; i + 1 < host.events.size(); ++i)
        {
            EXPECT_EQ(host.events[i].kind, HostEvent::Kind::changed);
            EXPECT_EQ(host.events[i].index, gesture.index);
        }

        // The last change before the end is what the host keeps, so it must equal the parameter's
        // final value.
        const auto last = host.events[host.events.size() - 2];
        EXPECT_EQ(last.value, scene.parameter(gesture.index).getValue());
    }
}

TEST(EditorRunTime, PreDelayKnobAndNoteOpenerSwitchWithSync)
{
    EditorScene scene;
    auto& knob = scene.widget(6);
    auto& opener = scene.noteOpener();

    // JUCE keeps a component's alpha in eight bits.
    const auto expectSynced = [&](bool synced)
    {
        EXPECT_EQ(knob.isEnabled(), !synced);
        // Half alpha marks whichever of the two controls is switched off.
        EXPECT_NEAR(knob.getAlpha(), synced ? 0.5f : 1.0f, 1.0f / 255);
        EXPECT_EQ(opener.isEnabled(), synced);
        EXPECT_NEAR(opener.getAlpha(), synced ? 1.0f : 0.5f, 1.0f / 255);
    };

    scene.tick();
    expectSynced(false);

    // Sync goes to 1 on the host side, so nothing switches until the tick.
    scene.parameter(7).setValueNotifyingHost(1.0f); // host automation
    scene.tick();
    expectSynced(true);

    auto& sync = scene.widget<BHCheckbox>(7);
    clickAt(sync.button, centreOf(sync.button)); // the user, from the checkbox
    // The click writes the parameter at once, 1 to 0, yet the controls switch back only on the
    // next tick.
    EXPECT_EQ(scene.parameter(7).getValue(), 0.0f);
    scene.tick();
    expectSynced(false);
}

int countHostEvents(const std::vector<HostEvent>& events, HostEvent::Kind kind, int index)
{
    // Counts the events of one kind for one parameter; used to prove a gesture began or ended
    // exactly once.
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const HostEvent& event)
                                          { return event.kind == kind && event.index == index; }));
}

TEST(EditorRunTime, AutomatedSyncWhileThePreDelayKnobIsHeldEndsItsGestureOnce)
{
    // Host automation of Pre Delay Sync arrives between the press and the release, once or there
    // and back again; in touch automation a gesture left open would latch Pre Delay.
    for (const std::vector<float>& syncValues : {std::vector<float>{1.0f}, std::vector<float>{1.0f, 0.0f}})
    {
        SCOPED_TRACE(syncValues.size());
        EditorScene scene;
        scene.tick();
        HostEventRecorder host(scene.processor());
        auto& knob = scene.widget(6);
        const auto centre = centreOf(knob);

        MouseGesture hold(knob, centre);
        hold.press().dragTo(centre.translated(0, -20));
        // The press already showed the tooltip, so its fade-out can be checked once the tick ends
        // the gesture.
        auto* tooltip = scene.tooltip();
        ASSERT_NE(tooltip, nullptr);
        ASSERT_TRUE(tooltip->fadingIn);
        const auto heldValue = scene.parameter(6).getValue();

        for (const auto syncValue : syncValues)
        {
            // setValue, not setValueNotifyingHost, so the recorder hears no change to Sync and
            // only the knob's events appear.
            scene.parameter(7).setValue(syncValue);
            scene.tick();
        }

        // With the values 1 then 0, Sync goes on and off again, re-enabling the knob, yet its
        // gesture must still have ended only once.
        EXPECT_EQ(countHostEvents(host.events, HostEvent::Kind::ended, 6), 1) << "ended by the tick";
        EXPECT_EQ(host.events.back(), hostEnded(6));
        EXPECT_FALSE(tooltip->fadingIn) << "the value tooltip fades out";

        // The rest of the held drag and the release come after the cut-off; they must add neither
        // a second begin nor a second end.
        hold.dragTo(centre.translated(0, -40)).release();

        EXPECT_EQ(countHostEvents(host.events, HostEvent::Kind::began, 6), 1);
        EXPECT_EQ(countHostEvents(host.events, HostEvent::Kind::ended, 6), 1);
        EXPECT_EQ(scene.parameter(6).getValue(), heldValue) << "the cut-off press moves nothing";
    }
}

TEST(EditorRunTime, DuckerWidgetsDimWithDuckerOnAndRepaintOnlyOnAChange)
{
    EditorScene scene;
    auto& meter = scene.duckerMeter();
    std::vector<DuckerSlider*> sliders{&scene.widget<DuckerSlider>(10), &scene.widget<DuckerSlider>(11),
                                       &scene.widget<DuckerSlider>(12)};
    scene.tick(); // the first tick also pulls the sliders' values

    // The counters go on after the first tick, so only repaints caused by later changes are
    // counted.
    std::vector<RepaintCounter*> repaints;
    for (auto* slider : sliders)
        repaints.push_back(&RepaintCounter::installOn(*slider));

    const auto expectDimmed = [&](bool dimmed, int repaintsSoFar)
    {
        EXPECT_EQ(meter.dimmed, dimmed);
        for (size_t i = 0; i < sliders.size(); ++i)
        {
            EXPECT_EQ(sliders[i]->dimmed, dimmed) << i;
            EXPECT_EQ(repaints[i]->count, repaintsSoFar) << i;
        }
    };

    expectDimmed(true, 0); // off by default
    scene.tick();
    expectDimmed(true, 0);

    // Turning the ducker on changes the dimming: one repaint per slider, then none on a tick with
    // nothing new.
    scene.parameter(9).setValueNotifyingHost(1.0f);
    scene.tick();
    expectDimmed(false, 1);
    scene.tick();
    expectDimmed(false, 1);

    scene.parameter(9).setValueNotifyingHost(0.0f);
    scene.tick();
    expectDimmed(true, 2);
}

TEST(EditorRunTime, MetersShowTheProcessorsPeaksAndStartNewOnes)
{
    EditorScene scene;
    auto& processor = scene.processor();
    auto meters = scene.levelMeters();
    ASSERT_EQ(meters.size(), 2u);
    auto& ducker = scene.duckerMeter();

    scene.parameter(9).setValueNotifyingHost(1.0f);
    // The processor's peaks are linear and the meters read dB: 1.0 gives 0 dB, 0.5 about -6.02 dB
    // and 0.25 about -12.04 dB.
    processor.outputPeakLeft = 1.0f;
    processor.outputPeakRight = 0.5f;
    processor.inputPeak = 0.25f;
    processor.duckerGain = 0.5f;
    scene.tick();

    EXPECT_FLOAT_EQ(meters[0]->getLevel(), 0.0f);
    EXPECT_FLOAT_EQ(meters[1]->getLevel(), 20.0f * std::log10(0.5f));
    EXPECT_FLOAT_EQ(ducker.getLevel(), 20.0f * std::log10(0.25f));
    EXPECT_EQ(ducker.getTargetGain(), 0.5f);
    // The tick resets each peak to zero, so the next tick sees only new peaks; the ducker gain is
    // left as it was.
    EXPECT_EQ(processor.outputPeakLeft.load(), 0.0f);
    EXPECT_EQ(processor.outputPeakRight.load(), 0.0f);
    EXPECT_EQ(processor.inputPeak.load(), 0.0f);
    EXPECT_EQ(processor.duckerGain.load(), 0.5f);

    // Silence: the level meters fall 1 dB per tick.
    scene.tick();
    // Both peaks were reset to zero, so this tick sees silence and each meter falls 1 dB from its
    // last reading.
    EXPECT_FLOAT_EQ(meters[0]->getLevel(), -1.0f);
    EXPECT_FLOAT_EQ(meters[1]->getLevel(), 20.0f * std::log10(0.5f) - 1.0f);

    // With the ducker off its meter glides back to no reduction whatever the last gain was.
    scene.parameter(9).setValueNotifyingHost(0.0f);
    scene.tick();
    EXPECT_EQ(ducker.getTargetGain(), 1.0f);
}

TEST(EditorRunTime, TheLockDrivesMixLockOnlyAndOpensUnlocked)
{
    for (const bool lockedBefore : {false, true})
    {
        SCOPED_TRACE(lockedBefore);
        // The options install the archive, keep the default layout and start mixLock as given; the
        // lock must open unticked either way.
        EditorScene scene({true, false, lockedBefore});
        // -1 picks the lock checkbox, which has no host parameter.
        auto& lock = scene.widget<BHCheckbox>(-1);
        HostEventRecorder host(scene.processor());

        EXPECT_FALSE(lock.button.state);

        // The poll never refreshes it from mixLock.
        scene.tick();
        EXPECT_FALSE(lock.button.state);

        // The first click sets mixLock and ticks the button together, even when mixLock was
        // already true before the editor opened.
        clickAt(lock.button, centreOf(lock.button));
        EXPECT_TRUE(scene.processor().mixLock);
        EXPECT_TRUE(lock.button.state);

        clickAt(lock.button, centreOf(lock.button));
        EXPECT_FALSE(scene.processor().mixLock);

        // The lock writes mixLock directly, so neither click nor the tick may send the host
        // anything.
        scene.tick();
        EXPECT_TRUE(host.events.empty());
    }
}

TEST(EditorRunTime, TheValueTooltipFollowsAFloatGestureAndFadesAfterIt)
{
    // Widths by unit label: "dB" and "ms" 60, "%" 50.
    struct Case
    {
        int index;
        int width;
    };

    for (const auto& [index, width] : {Case{0, 60}, Case{6, 60}, Case{13, 50}, Case{10, 60}})
    {
        SCOPED_TRACE(index);
        EditorScene scene;
        scene.tick();
        auto& widget = scene.widget(index);
        const auto centre = centreOf(widget);
        // Sliders are dragged sideways and knobs upward, so each drag actually moves its value.
        const bool slider = dynamic_cast<DuckerSlider*>(&widget) != nullptr;

        MouseGesture drag(widget, centre);
        drag.press();

        auto* tooltip = scene.tooltip();
        ASSERT_NE(tooltip, nullptr);
        EXPECT_TRUE(tooltip->isVisible());
        EXPECT_TRUE(tooltip->fadingIn);
        EXPECT_EQ(tooltip->fillColour, juce::Colour(0xffebdbbc));
        // The text is the shared formatter's output for the widget's current value, and it is
        // checked again after the drag.
        EXPECT_EQ(tooltip->getText(),
                  OrvoAudioProcessorEditor::formatParameterValue(index, widget.getValue()));

        // Centred 10 pixels above the widget.
        const auto target = widget.getBounds();
        // For a widget at x 100, y 200 and width 80 with a 60-pixel tooltip: x = 100 + 40 - 30 =
        // 110, y = 200 - 10 - 20 = 170.
        EXPECT_EQ(
            tooltip->getBounds(),
            juce::Rectangle<int>(static_cast<int>(target.getX() + target.getWidth() / 2.0 - width / 2.0),
                                 static_cast<int>(target.getY() - 10.0 - 20.0), width, 20));

        drag.dragTo(slider ? centre.translated(25, 0) : centre.translated(0, -25));
        EXPECT_EQ(tooltip->getText(),
                  OrvoAudioProcessorEditor::formatParameterValue(index, widget.getValue()));

        // Its own timer fades it in while the gesture lasts.
        for (int fadeTick = 0; fadeTick < 20; ++fadeTick)
            tooltip->timerCallback();
        // Twenty timer callbacks must reach full alpha while the gesture lasts.
        EXPECT_EQ(tooltip->getAlpha(), 1.0f);

        drag.release();
        // The release turns the tooltip from fading in to fading out.
        EXPECT_FALSE(tooltip->fadingIn);

        // At most 40 callbacks, stopping as soon as the fade reaches zero; the tooltip must then
        // have stopped its own timer.
        for (int fadeTick = 0; fadeTick < 40 && tooltip->getFadeLevel() > 0.0f; ++fadeTick)
            tooltip->timerCallback();

        EXPECT_EQ(tooltip->getFadeLevel(), 0.0f);
        EXPECT_FALSE(tooltip->isTimerRunning());
    }
}

TEST(EditorRunTime, RoomsSwitchesAndCheckboxesShowNoTooltip)
{
    EditorScene scene;
    scene.tick();

    // Only gestures whose parameter is not a float run, one after another on the same scene; none
    // of them may create the tooltip.
    for (const auto& gesture : gestures())
        if (parameterDescriptors[static_cast<size_t>(gesture.index)].type != ParameterType::floatType)
            gesture.perform(scene);

    EXPECT_EQ(scene.tooltip(), nullptr);
}

// Hears the gesture ends as a host does and notes, at each, whether the editor still held every
// child it had when it began to close: an end that arrives once the widgets are going is too late.
class GestureEndWitness : public juce::AudioProcessorListener
{
public:
    // The child count is taken at construction, so the witness must be made while the editor is
    // still fully built.
    GestureEndWitness(juce::AudioProcessor& processorToWatch, juce::Component& watchedEditor)
        : processor(processorToWatch)
        , editor(watchedEditor)
        , childrenWhenOpen(watchedEditor.getNumChildComponents())
    {
        processor.addListener(this);
    }

    ~GestureEndWitness() override { processor.removeListener(this); }

    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int) override {}

    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int) override
    {
        // One entry per gesture end; false means some child had already been removed when the end
        // arrived.
        everyChildWasThere.push_back(editor.getNumChildComponents() == childrenWhenOpen);
    }

    std::vector<bool> everyChildWasThere;

private:
    juce::AudioProcessor& processor;
    juce::Component& editor;
    const int childrenWhenOpen;
};

TEST(EditorRunTime, ClosingWhileWidgetsAreHeldEndsEachGestureOnceBeforeTheWidgetsGo)
{
    // Every widget that holds a gesture from press to release: the knobs, the rotary switches and
    // the ducker sliders, all held at once; and one held under the open note picker. In touch
    // automation a gesture left open keeps its parameter latched.
    const std::vector<int> allHeld{0, 1, 2, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18};

    for (const bool pickerOpen : {false, true})
    {
        SCOPED_TRACE(pickerOpen ? "the WET knob under the open note picker" : "every holding widget");
        // The first case holds every gesture-holding widget at once; the second holds only the WET
        // knob, with the picker open above it.
        const auto held = pickerOpen ? std::vector<int>{18} : allHeld;
        EditorScene scene;
        scene.tick();

        if (pickerOpen)
        {
            ASSERT_NE(scene.openNotePicker(), nullptr);
        }

        for (const auto index : held)
        {
            auto& widget = scene.widget(index);
            const auto centre = centreOf(widget);
            // Each MouseGesture is a temporary that is never released, so its widget stays in its
            // gesture.
            MouseGesture(widget, centre).press().dragTo(centre.translated(0, -20));
        }

        // Both listeners join after the presses, so they hear only what closing sends.
        HostEventRecorder host(scene.processor());
        GestureEndWitness witness(scene.processor(), scene.editor());

        scene.closeEditor();

        for (const auto index : held)
            EXPECT_EQ(countHostEvents(host.events, HostEvent::Kind::ended, index), 1) << index;

        // One event per held widget: closing adds no changes and no begins.
        EXPECT_EQ(host.events.size(), held.size()) << "nothing but the ends";
        EXPECT_EQ(witness.everyChildWasThere, std::vector<bool>(held.size(), true))
            << "the ends arrive before any widget goes";
    }
}

TEST(EditorRunTime, TheNoteOpenerPressedWhileSyncIsOffOpensNothingWhenSyncComesOnBeforeTheRelease)
{
    EditorScene scene;
    scene.tick();
    auto& opener = scene.noteOpener();
    // Sync is off by default, so the opener starts out disabled.
    ASSERT_FALSE(opener.isEnabled());
    const auto childrenBefore = scene.editor().getNumChildComponents();

    MouseGesture press(opener, centreOf(opener));
    press.press();
    scene.parameter(7).setValue(1.0f); // host automation turns Sync on under the held press
    scene.tick();
    ASSERT_TRUE(opener.isEnabled());
    // The release lands on an enabled opener, but the press landed on a disabled one, so no picker
    // opens.
    press.release();

    EXPECT_EQ(scene.editor().getNumChildComponents(), childrenBefore) << "the picker stays closed";

    // A press of its own, made while enabled, opens it.
    clickAt(opener, centreOf(opener));
    // Any added child is taken as the picker having opened.
    EXPECT_GT(scene.editor().getNumChildComponents(), childrenBefore);
}

TEST(EditorRunTime, ClosesCleanlyWithThePickerAndTheTooltipOpenAndOpensAgain)
{
    EditorScene scene;
    scene.tick();
    ASSERT_NE(scene.openNotePicker(), nullptr);
    // The press opens the tooltip and is never released, so both the tooltip and the picker are
    // children when the editor is deleted.
    MouseGesture(scene.widget(13), centreOf(scene.widget(13))).press();
    ASSERT_NE(scene.tooltip(), nullptr);

    scene.closeEditor();
    EXPECT_EQ(scene.processor().getActiveEditor(), nullptr);

    // The active editor is gone, so a new one is created; the unique_ptr deletes it at the end of
    // the test.
    std::unique_ptr<juce::AudioProcessorEditor> again(scene.processor().createEditorIfNeeded());
    ASSERT_NE(again, nullptr);
    // The new editor must have exactly 24 children; nothing from the closed editor's picker or
    // tooltip may remain.
    EXPECT_EQ(again->getNumChildComponents(), 24);
}
} // namespace
