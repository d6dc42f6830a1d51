/*
 * Test scaffolding for the preset browser. It provides synthetic mouse helpers that call a
 * component's handlers directly and a message loop driven one step at a time. It builds a
 * PresetBarStyle from the asset archive, and StandInEditor wires a PresetManagerController to a
 * processor. The PresetBrowserTest fixture lays out the preset tree in SetUp, and tests then call
 * openEditor to build the processor and editor. Tests can wait on the editor's change-message
 * counter. TearDown destroys the editor before the processor it refers to.
 */
#include "BrowserTestSupport.h"

namespace juce
{
// The message loop's single step; runDispatchLoopUntil loops over it.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

// Builds a left-button event with pressure 1 and one click, with `component` as both event
// component and originator. The mouse-down position and time equal the current ones, so handlers
// see no drag distance.
juce::MouseEvent mouseEventAt(juce::Component& component, juce::Point<float> position)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, now, position, now, 1, false);
}

void pressAt(juce::Component& component, float x, float y)
{
    // Calls the handler directly, so no hit test or desktop mouse state is involved.
    component.mouseDown(mouseEventAt(component, {x, y}));
}

void releaseAt(juce::Component& component, float x, float y)
{
    component.mouseUp(mouseEventAt(component, {x, y}));
}

// Press and release happen at the same point, so a component that decides clicks at release sees a
// click.
void clickAt(juce::Component& component, float x, float y)
{
    pressAt(component, x, y);
    releaseAt(component, x, y);
}

void click(juce::Component& component)
{
    // Aims at the centre; for example, a 20 x 10 button is clicked at (10, 5).
    clickAt(component, static_cast<float>(component.getWidth()) * 0.5f,
            static_cast<float>(component.getHeight()) * 0.5f);
}

bool runMessageLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
    // The deadline comes from the millisecond counter; with the default 5000 ms and the counter at
    // 1000, the loop gives up once the counter passes 6000.
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);

    // done is tested before anything is dispatched, so a condition that already holds returns true
    // at once.
    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        // When no message was waiting, the thread yields instead of spinning, then tests done
        // again.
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

namespace
{
// Decodes the asset into an image before releasing the archive's copy. A missing asset gives a
// null image.
juce::Image archiveImage(AssetArchive& archive, const char* name)
{
    int size = 0;
    const auto* data = archive.getAsset(name, size);
    auto image =
        data != nullptr ? juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size)) : juce::Image();
    archive.releaseAsset(name);
    return image;
}

juce::Font archiveFont(AssetArchive& archive, const char* name)
{
    // A missing font asset leaves the data null and gives a default Font.
    int size = 0;

    // The font's bytes stay in the archive's cache.
    if (const auto* data = archive.getAsset(name, size))
        return juce::Font(juce::Typeface::createSystemTypefaceFor(data, static_cast<size_t>(size)))
            .withExtraKerningFactor(0.02f);

    return {};
}

} // namespace

PresetBarStyle presetBarStyleFrom(AssetArchive& archive)
{
    // The caption font at height 14, two colours, then the left arrow's default, down and disabled
    // images, then the right arrow's, then a 40 x 40 size.
    return PresetBarStyle(archiveFont(archive, "RobotoCondensed-Regular.ttf"), 14.0f,
                          juce::Colour(0xff4f5766), juce::Colour(0xff804a4a),
                          archiveImage(archive, "presets/btn_presets_left_default.png"),
                          archiveImage(archive, "presets/btn_presets_left_down.png"),
                          archiveImage(archive, "presets/btn_presets_left_disabled.png"),
                          archiveImage(archive, "presets/btn_presets_right_default.png"),
                          archiveImage(archive, "presets/btn_presets_right_down.png"),
                          archiveImage(archive, "presets/btn_presets_right_disabled.png"), {40.0f, 40.0f});
}

StandInEditor::StandInEditor(OrvoAudioProcessor& owner)
    : processor(owner)
{
    // As the editor does it: the style, the controller with its view, then the provider and the
    // library, then the change messages.
    const auto style = presetBarStyleFrom(processor.assetArchive);
    presetController = std::make_unique<PresetManagerController>(processor.presetLibrary, this, style);
    // The editor itself serves the state through getStateData and setStateData.
    presetController->setDataProvider(this, &processor.presetLibrary);
    // Registered only after the controller exists, because changeListenerCallback dereferences it.
    processor.addChangeListener(this);

    addAndMakeVisible(presetController->view.presetBar);
    setSize(895, 335);
}

StandInEditor::~StandInEditor()
{
    presetController.reset();
    processor.removeChangeListener(this);
}

std::unique_ptr<juce::MemoryBlock> StandInEditor::getStateData()
{
    auto block = std::make_unique<juce::MemoryBlock>();
    // Passes the same true flag that setStateData gives readState, so both directions match.
    processor.writeState(*block, true);
    return block;
}

void StandInEditor::setStateData(const void* data, int size)
{
    processor.readState(data, size, true);
}

void StandInEditor::changeListenerCallback(juce::ChangeBroadcaster*)
{
    ++changeMessages;
    // Every change message re-shows the current preset's category; after a host restore that
    // selects Hall, the view moves to category 3.
    presetController->view.showCategory(processor.presetLibrary.getCurrentPreset().categoryIndex);
}

void StandInEditor::resized()
{
    const auto width = getWidth();
    // In the 895-wide editor the bar starts at 543 and ends 12 pixels short of the edge, while the
    // 370-wide view starts at 525 and reaches the edge.
    presetController->view.presetBar.setBounds(width - 352, 0, 340, 33);
    presetController->view.setBounds(width - 370, 0, 370, 270);
}

void StandInEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff1d1b1b));
}

void PresetBrowserTest::SetUp()
{
    // The editor's arrow images and caption font come from the archive the build packs.
    const juce::File archive(ORVO_ASSET_ARCHIVE);
    const auto installed = productFolder().getChildFile("appdata/Assets.bha");
    // copyFileTo needs the folder to exist, so it is created first.
    installed.getParentDirectory().createDirectory();
    archive.copyFileTo(installed);

    // Each preset holds its own first-parameter value, so firstParameter tells which one loaded.
    // The folder and file prefixes follow the order of the category and preset indices listed in
    // the header.
    addFactoryPreset("00_INIT", "00_INIT.orvopreset", testPresetFile(0.05f));
    addFactoryPreset("01_Rooms", "01_Booth.orvopreset", testPresetFile(0.1f));
    addFactoryPreset("01_Rooms", "02_Chamber.orvopreset", testPresetFile(0.2f));
    addFactoryPreset("01_Rooms", "03_Den.orvopreset", testPresetFile(0.3f));
    // The empty category gets only its folder, so category 2 exists with no presets.
    productFolder().getChildFile("Factory Presets/02_Empty").createDirectory();
    addFactoryPreset("03_Halls", "01_Hall.orvopreset", testPresetFile(0.4f));
    addUserPreset("Vocal Plate.orvopreset", testPresetFile(0.6f));
    addUserPreset("Warm Room.orvopreset", testPresetFile(0.7f));
}

void PresetBrowserTest::TearDown()
{
    // The editor goes first because it holds a reference to the processor and listens to it.
    editor.reset();
    processor.reset();
}

void PresetBrowserTest::openEditor()
{
    processor = std::make_unique<OrvoAudioProcessor>();
    editor = std::make_unique<StandInEditor>(*processor);
}

float PresetBrowserTest::firstParameter() const
{
    // The first parameter's normalised value, where every test preset's value shows.
    return processor->getParameters()[0]->getValue();
}

bool PresetBrowserTest::waitForChangeMessage()
{
    // The count is taken before waiting, so only a message that arrives after this call ends the
    // wait. It returns false after the default 5000 ms.
    const auto before = editor->changeMessages;
    return runMessageLoopUntil([&] { return editor->changeMessages > before; });
}

juce::File PresetBrowserTest::userPresetFile(const juce::String& name) const
{
    // For example, "Warm Room" gives "User Presets/Warm Room.orvopreset" under the product folder.
    return productFolder().getChildFile("User Presets/" + name + ".orvopreset");
}
