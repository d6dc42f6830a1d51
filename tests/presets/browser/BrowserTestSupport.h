#pragma once

#include "presets/PresetTestTree.h"

#include "engine/OrvoAudioProcessor.h"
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

/** The preset bar's style as the editor builds it from the processor's asset archive: the caption
    font and the arrow images (null images when the archive lacks them). */
PresetBarStyle presetBarStyleFrom(AssetArchive& archive);

/** Stands in for the plug-in's editor: an 895 x 335 component that owns the preset controller,
    shows the preset bar, serves the processor's state in preset form and shows the current
    preset's category after every change message of the processor. */
class StandInEditor : public juce::Component,
                      public PresetManagerController::PresetDataProvider,
                      public juce::ChangeListener
{
public:
    explicit StandInEditor(OrvoAudioProcessor& processor);
    ~StandInEditor() override;

    std::unique_ptr<juce::MemoryBlock> getStateData() override;
    void setStateData(const void* data, int size) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void resized() override;
    void paint(juce::Graphics& g) override;

    PresetManagerController& controller() { return *presetController; }
    PresetManagerView& view() { return presetController->view; }

    int changeMessages = 0;

private:
    OrvoAudioProcessor& processor;
    std::unique_ptr<PresetManagerController> presetController;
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

    /** Builds the processor and the stand-in editor over the tree as it is now. */
    void openEditor();

    /** The processor's first parameter, where every test preset's value shows. */
    float firstParameter() const;

    /** Runs the message loop until the editor receives the processor's next change message. */
    bool waitForChangeMessage();

    juce::File userPresetFile(const juce::String& name) const;

    std::unique_ptr<OrvoAudioProcessor> processor;
    std::unique_ptr<StandInEditor> editor;

    static constexpr int initCategory = 0;
    static constexpr int roomsCategory = 1;
    static constexpr int emptyCategory = 2;
    static constexpr int hallsCategory = 3;
    static constexpr int userCategory = 4;
};
