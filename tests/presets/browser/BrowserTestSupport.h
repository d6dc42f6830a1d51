#pragma once

#include "presets/PresetTestTree.h"

#include "engine/OrvoAudioProcessor.h"
#include "gui/OrvoAudioProcessorEditor.h"
#include "presets/browser/PresetManagerController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// Synthetic mouse events handed straight to a component's own handlers; positions are in the
// component's coordinates.
juce::MouseEvent mouseEventAt(juce::Component& component, juce::Point<float> position);
void pressAt(juce::Component& component, float x, float y);
void releaseAt(juce::Component& component, float x, float y);
void clickAt(juce::Component& component, float x, float y);
void click(juce::Component& component);

/** Runs the message loop until `done` holds or the time is up; false on time-out. JUCE's own
    runDispatchLoopUntil exists only where modal loops are permitted, which the plug-in is not,
    so this loops over the same primitive. */
bool runMessageLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000);

/** Delivers every message already waiting, such as a text editor's notifications. */
void runPendingMessages();

/** Counts the change messages a processor broadcasts, as any other listener receives them. */
class ChangeMessageCounter : public juce::ChangeListener
{
public:
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }

    int count = 0;
};

/** A temporary app-data tree with the asset archive and these presets, each filled with its own
    parameter value so that loads can be told apart:

      0 INIT          INIT (0.05)
      1 Rooms         Booth (0.1), Chamber (0.2), Den (0.3)
      2 Empty         (no presets)
      3 Halls         Hall (0.4)
      4 User Presets  Vocal Plate (0.6), Warm Room (0.7)
*/
class PresetBrowserTest : public PresetTestTree
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** Builds the processor over the tree as it is now and opens its editor. */
    void openEditor();

    PresetManagerController& controller() { return editor->getPresetController(); }
    PresetManagerView& view() { return controller().view; }

    /** The processor's first parameter, where every test preset's value shows. */
    float firstParameter() const;

    /** Runs the message loop until the editor receives the processor's next change message. */
    bool waitForChangeMessage();

    juce::File userPresetFile(const juce::String& name) const;

    std::unique_ptr<OrvoAudioProcessor> processor;
    std::unique_ptr<OrvoAudioProcessorEditor> editor;
    ChangeMessageCounter changeMessages;

    static constexpr int initCategory = 0;
    static constexpr int roomsCategory = 1;
    static constexpr int emptyCategory = 2;
    static constexpr int hallsCategory = 3;
    static constexpr int userCategory = 4;
};
