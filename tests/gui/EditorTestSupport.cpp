/*
 * Builds a real processor and the editor it creates, then finds widgets by walking the editor's
 * direct children with dynamic_cast, so each lookup shows what the editor holds at that moment.
 * The constructor may copy the built archive into the private app-data tree, set a mono layout and
 * set mixLock, all before the editor exists. HostEventRecorder logs a processor's gesture begins,
 * changes and ends in order. RepaintCounter sits in a component as its cached image and counts
 * repaint requests.
 */
#include "gui/EditorTestSupport.h"

namespace
{
// Returns the first direct child whose type is Widget or derives from it, or null if there is
// none; grandchildren are not searched.
template <typename Widget>
Widget* firstChildOfType(juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* found = dynamic_cast<Widget*>(child))
            return found;

    return nullptr;
}
} // namespace

EditorScene::EditorScene()
    : EditorScene(Options{})
{
}

EditorScene::EditorScene(Options options)
{
    if (options.installArchive)
    {
        // Where the installer puts it: Brennholt/Orvo/appdata/Assets.bha under the data home.
        const auto installed = juce::File(appData.path()).getChildFile("Brennholt/Orvo/appdata/Assets.bha");
        EXPECT_TRUE(installed.getParentDirectory().createDirectory());
        EXPECT_TRUE(juce::File(ORVO_BUILT_ASSET_ARCHIVE).copyFileTo(installed));
    }

    processorInstance = std::make_unique<OrvoAudioProcessor>();

    if (options.monoOutput)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add(juce::AudioChannelSet::mono());
        mono.outputBuses.add(juce::AudioChannelSet::mono());
        EXPECT_TRUE(processorInstance->setBusesLayout(mono));
    }

    processorInstance->mixLock = options.mixLock;

    // A null result from the cast fails the scene through EXPECT_NE instead of crashing at this
    // point.
    auto* created = dynamic_cast<OrvoAudioProcessorEditor*>(processorInstance->createEditorIfNeeded());
    EXPECT_NE(created, nullptr);
    editorInstance.reset(created);
}

EditorScene::~EditorScene()
{
    // The editor is deleted first because it refers to the processor it was made for.
    editorInstance.reset();
    processorInstance.reset();
}

BHParameterComponent& EditorScene::widget(int index)
{
    for (auto* child : editorInstance->getChildren())
        if (auto* widget = dynamic_cast<BHParameterComponent*>(child))
            if (widget->getParameterIndex() == index)
                return *widget;

    ADD_FAILURE() << "no widget of parameter " << index;
    // ADD_FAILURE records the failure; the throw is needed because a reference must still be
    // returned.
    throw std::runtime_error("missing widget");
}

OrvoNotePopup::Button& EditorScene::noteOpener()
{
    auto* opener = firstChildOfType<OrvoNotePopup::Button>(*editorInstance);

    if (opener == nullptr)
        throw std::runtime_error("no note opener");

    return *opener;
}

OrvoNotePopup* EditorScene::openNotePicker()
{
    auto& opener = noteOpener();

    // Calls the click handler directly, with no mouse events, so the picker opens even while the
    // opener is disabled.
    if (opener.onClick)
        opener.onClick(0);

    return firstChildOfType<OrvoNotePopup>(*editorInstance);
}

std::vector<OrvoMeter*> EditorScene::levelMeters()
{
    std::vector<OrvoMeter*> meters;

    for (auto* child : editorInstance->getChildren())
        if (auto* meter = dynamic_cast<OrvoMeter*>(child);
            meter != nullptr && typeid(*meter) == typeid(OrvoMeter))
            meters.push_back(meter);

    return meters;
}

OrvoCompressorMeter& EditorScene::duckerMeter()
{
    auto* meter = firstChildOfType<OrvoCompressorMeter>(*editorInstance);

    if (meter == nullptr)
        throw std::runtime_error("no ducker meter");

    return *meter;
}

BHTooltip* EditorScene::tooltip()
{
    return firstChildOfType<BHTooltip>(*editorInstance);
}

void PrintTo(const HostEvent& event, std::ostream* out)
{
    // Indexed in the enum's order; only changes carry a value, so only they print one.
    static const char* const names[] = {"began", "changed", "ended"};
    *out << names[static_cast<int>(event.kind)] << "(" << event.index;

    if (event.kind == HostEvent::Kind::changed)
        *out << ", " << event.value;

    *out << ")";
}

HostEventRecorder::HostEventRecorder(juce::AudioProcessor& processorToWatch)
    : processor(processorToWatch)
{
    processor.addListener(this);
}

HostEventRecorder::~HostEventRecorder()
{
    processor.removeListener(this);
}

void HostEventRecorder::audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value)
{
    events.push_back({HostEvent::Kind::changed, index, value});
}

void HostEventRecorder::audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index)
{
    events.push_back({HostEvent::Kind::began, index});
}

void HostEventRecorder::audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index)
{
    events.push_back({HostEvent::Kind::ended, index});
}

RepaintCounter& RepaintCounter::installOn(juce::Component& component)
{
    // setCachedComponentImage takes ownership, so the returned reference stays valid for as long
    // as the component keeps it.
    auto* counter = new RepaintCounter;
    component.setCachedComponentImage(counter);
    counter->count = 0; // installing repaints once
    return *counter;
}

bool RepaintCounter::invalidateAll()
{
    ++count;
    // Returning false stops the repaint at this component, after it has been counted.
    return false;
}

bool RepaintCounter::invalidate(const juce::Rectangle<int>&)
{
    ++count;
    return false;
}
