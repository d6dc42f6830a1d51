#pragma once

#include "TemporaryAppData.h"
#include "engine/OrvoAudioProcessor.h"
#include "gui/OrvoAudioProcessorEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// A real processor on a private app-data tree, with the build's asset archive installed into it or
// with no archive at all, and the editor the processor creates for it. The widgets are found the
// way a user meets them: among the editor's children.
class EditorScene
{
public:
    struct Options
    {
        bool installArchive = true;
        bool monoOutput = false;
        bool mixLock = false;
    };

    EditorScene();
    explicit EditorScene(Options options);
    ~EditorScene();

    OrvoAudioProcessor& processor() { return *processorInstance; }
    OrvoAudioProcessorEditor& editor() { return *editorInstance; }

    /** One tick of the editor's 16 ms timer. */
    void tick() { editorInstance->timerCallback(); }

    /** Closes the editor as a host does, by deleting it. */
    void closeEditor() { editorInstance.reset(); }

    juce::AudioProcessorParameter& parameter(int index) { return *processorInstance->getParameters()[index]; }

    /** The editor's child bound to a parameter index (-1: the lock checkbox). */
    BHParameterComponent& widget(int index);
    template <typename Widget>
    Widget& widget(int index)
    {
        auto* found = dynamic_cast<Widget*>(&widget(index));
        EXPECT_NE(found, nullptr) << "widget of parameter " << index << " has another type";
        return *found;
    }

    OrvoNotePopup::Button& noteOpener();
    /** The note picker, which is the editor's child only while it is open. */
    OrvoNotePopup* openNotePicker();
    std::vector<OrvoMeter*> levelMeters();
    OrvoCompressorMeter& duckerMeter();
    /** The value tooltip once it has been shown; null before. */
    BHTooltip* tooltip();

private:
    TemporaryAppData appData;
    std::unique_ptr<OrvoAudioProcessor> processorInstance;
    std::unique_ptr<OrvoAudioProcessorEditor> editorInstance;
};

// What the processor tells its listeners (the host), in order.
struct HostEvent
{
    enum class Kind
    {
        began,
        changed,
        ended
    };

    Kind kind;
    int index;
    float value = 0.0f;

    bool operator==(const HostEvent& other) const
    {
        return kind == other.kind && index == other.index && value == other.value;
    }
};

void PrintTo(const HostEvent& event, std::ostream* out);

// Listens to a processor as a host does and records every parameter change and gesture.
class HostEventRecorder : public juce::AudioProcessorListener
{
public:
    explicit HostEventRecorder(juce::AudioProcessor& processorToWatch);
    ~HostEventRecorder() override;

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value) override;
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override;

    std::vector<HostEvent> events;

private:
    juce::AudioProcessor& processor;
};

// Counts the repaint requests of one component; nothing reaches its parent while it is installed.
class RepaintCounter : public juce::CachedComponentImage
{
public:
    static RepaintCounter& installOn(juce::Component& component);

    void paint(juce::Graphics&) override {}
    bool invalidateAll() override;
    bool invalidate(const juce::Rectangle<int>&) override;
    void releaseResources() override {}

    int count = 0;
};
