#include "BrowserTestSupport.h"

namespace juce
{
// The message loop's single step; runDispatchLoopUntil loops over it.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

juce::MouseEvent mouseEventAt(juce::Component& component, juce::Point<float> position)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, now, position, now, 1, false);
}

void pressAt(juce::Component& component, float x, float y)
{
    component.mouseDown(mouseEventAt(component, {x, y}));
}

void releaseAt(juce::Component& component, float x, float y)
{
    component.mouseUp(mouseEventAt(component, {x, y}));
}

void clickAt(juce::Component& component, float x, float y)
{
    pressAt(component, x, y);
    releaseAt(component, x, y);
}

void click(juce::Component& component)
{
    clickAt(component, static_cast<float>(component.getWidth()) * 0.5f,
            static_cast<float>(component.getHeight()) * 0.5f);
}

bool runMessageLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);

    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::yield();
    }

    return true;
}

void runPendingMessages()
{
    // Bounded, in case something keeps posting.
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue(true); ++i)
    {
    }
}

void PresetBrowserTest::SetUp()
{
    // The editor's arrow images and caption font come from the archive the build packs.
    const juce::File archive(ORVO_ASSET_ARCHIVE);
    const auto installed = productFolder().getChildFile("appdata/Assets.bha");
    installed.getParentDirectory().createDirectory();
    archive.copyFileTo(installed);

    addFactoryPreset("00_INIT", "00_INIT.orvopreset", testPresetFile(0.05f));
    addFactoryPreset("01_Rooms", "01_Booth.orvopreset", testPresetFile(0.1f));
    addFactoryPreset("01_Rooms", "02_Chamber.orvopreset", testPresetFile(0.2f));
    addFactoryPreset("01_Rooms", "03_Den.orvopreset", testPresetFile(0.3f));
    productFolder().getChildFile("Factory Presets/02_Empty").createDirectory();
    addFactoryPreset("03_Halls", "01_Hall.orvopreset", testPresetFile(0.4f));
    addUserPreset("Vocal Plate.orvopreset", testPresetFile(0.6f));
    addUserPreset("Warm Room.orvopreset", testPresetFile(0.7f));
}

void PresetBrowserTest::TearDown()
{
    if (processor != nullptr)
        processor->removeChangeListener(&changeMessages);

    editor.reset();
    processor.reset();
}

void PresetBrowserTest::openEditor()
{
    processor = std::make_unique<OrvoAudioProcessor>();
    editor.reset(dynamic_cast<OrvoAudioProcessorEditor*>(processor->createEditorIfNeeded()));
    ASSERT_NE(editor, nullptr);
    processor->addChangeListener(&changeMessages);
}

float PresetBrowserTest::firstParameter() const
{
    return processor->getParameters()[0]->getValue();
}

bool PresetBrowserTest::waitForChangeMessage()
{
    // One message reaches every listener of the processor, the editor included.
    const auto before = changeMessages.count;
    return runMessageLoopUntil([&] { return changeMessages.count > before; });
}

juce::File PresetBrowserTest::userPresetFile(const juce::String& name) const
{
    return productFolder().getChildFile("User Presets/" + name + ".orvopreset");
}
