// The browser in a real top-level window (run under Xvfb): clicks go through the window's peer,
// so JUCE's own hit testing decides which component receives them. The import and export
// dialogues are opened for real and answered.

#include "BrowserTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class TestWindow : public juce::DocumentWindow
{
public:
    explicit TestWindow(juce::Component& content)
        : juce::DocumentWindow("Orvo", juce::Colours::black, 0)
    {
        setUsingNativeTitleBar(false);
        setContentNonOwned(&content, true);
        setTopLeftPosition(40, 40);
        setVisible(true);
    }

    void closeButtonPressed() override {}
};

// A press and a release at a point of `target`, delivered to the window as the window system
// would deliver them.
void clickThroughWindow(juce::Component& target, juce::Point<int> point)
{
    auto* peer = target.getPeer();
    ASSERT_NE(peer, nullptr);
    const auto position = peer->getComponent().getLocalPoint(&target, point).toFloat();
    const auto mouse = juce::MouseInputSource::InputSourceType::mouse;
    static juce::int64 time = juce::Time::currentTimeMillis();

    peer->handleMouseEvent(mouse, position, {}, 0.0f, 0.0f, time += 10);
    peer->handleMouseEvent(mouse, position, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), 1.0f,
                           0.0f, time += 10);
    peer->handleMouseEvent(mouse, position, {}, 0.0f, 0.0f, time += 10);
}

void clickThroughWindow(juce::Component& target)
{
    clickThroughWindow(target, target.getLocalBounds().getCentre());
}

template <typename ComponentType>
ComponentType* findChild(juce::Component& parent, const std::function<bool(ComponentType&)>& matches)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* typed = dynamic_cast<ComponentType*>(child); typed != nullptr && matches(*typed))
            return typed;

        if (auto* found = findChild<ComponentType>(*child, matches))
            return found;
    }

    return nullptr;
}

juce::TextButton* buttonLabelled(juce::Component& parent, const juce::String& text)
{
    return findChild<juce::TextButton>(parent,
                                       [&](juce::TextButton& b) { return b.getButtonText() == text; });
}
} // namespace

class PresetBrowserWindowTest : public PresetBrowserTest
{
protected:
    void SetUp() override
    {
        PresetBrowserTest::SetUp();
        openEditor();
        window = std::make_unique<TestWindow>(*editor);
        ASSERT_TRUE(runMessageLoopUntil([this] { return window->isShowing(); }));
        runPendingMessages();
    }

    void TearDown() override
    {
        window.reset();
        PresetBrowserTest::TearDown();
    }

    juce::Component* modalComponent() const { return juce::Component::getCurrentlyModalComponent(); }

    std::unique_ptr<TestWindow> window;
};

TEST_F(PresetBrowserWindowTest, TheBarsNameOpensTheBrowserOverTheLayerAndTheLayerClosesIt)
{
    ASSERT_EQ(editor->getPeer(), window->getPeer());
    EXPECT_EQ(editor->getLocalBounds(), juce::Rectangle<int>(895, 335));
    EXPECT_EQ(view().presetBar.getBounds(), juce::Rectangle<int>(543, 0, 340, 33));
    EXPECT_FALSE(view().isOpen());

    clickThroughWindow(view().presetBar, {170, 16});
    ASSERT_TRUE(view().isOpen());
    EXPECT_TRUE(view().background.isShowing());
    EXPECT_EQ(view().background.getBounds(), editor->getLocalBounds());

    // The window's own hit testing: the panel belongs to the browser, its shadow margin and the
    // rest of the editor to the layer.
    EXPECT_TRUE(view().isParentOf(editor->getComponentAt(juce::Point<int>(525 + 100, 100))));
    EXPECT_EQ(editor->getComponentAt(juce::Point<int>(525 + 5, 100)), &view().background);
    EXPECT_EQ(editor->getComponentAt(juce::Point<int>(700, 10)), &view().background) << "the bar is covered";

    // A click inside the panel that hits nothing leaves it open; one on the layer closes it.
    clickThroughWindow(view(), {200, 58});
    EXPECT_TRUE(view().isOpen());

    clickThroughWindow(*editor, {100, 200});
    EXPECT_FALSE(view().isOpen());
    EXPECT_EQ(view().background.getParentComponent(), nullptr);

    window->getPeer()->performAnyPendingRepaintsNow();
}

TEST_F(PresetBrowserWindowTest, TheImportDialogueOpensAndCancellingItKeepsTheBrowserOpen)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the platform's own dialogue would open; these steps drive JUCE's";

    clickThroughWindow(view().presetBar, {170, 16});
    clickThroughWindow(view().panel.loadButton);

    ASSERT_TRUE(runMessageLoopUntil([this] { return modalComponent() != nullptr; }));
    auto* dialogue = dynamic_cast<juce::FileChooserDialogBox*>(modalComponent());
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->getName(), "Import Preset");
    auto* browser = findChild<juce::FileBrowserComponent>(*dialogue, [](auto&) { return true; });
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->isSaveMode());
    EXPECT_NE(controller().getOpenDialogue(), nullptr);

    // A second request while it is open starts no other dialogue.
    controller().importPreset();
    EXPECT_EQ(modalComponent(), dialogue);

    clickThroughWindow(*buttonLabelled(*dialogue, "Cancel"));
    ASSERT_TRUE(runMessageLoopUntil([this] { return controller().getOpenDialogue() == nullptr; }));

    EXPECT_TRUE(view().isOpen());
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
    EXPECT_TRUE(processor->presetLibrary.getCurrentPreset().valid);
}

TEST_F(PresetBrowserWindowTest, TheImportDialoguesChoiceIsAppliedAndClosesTheBrowser)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the platform's own dialogue would open; these steps drive JUCE's";

    const auto folder = juce::File(appData.path()).getChildFile("elsewhere");
    folder.createDirectory();
    const auto preset = testPresetFile(0.8f);
    folder.getChildFile("Warm Hall.orvopreset").replaceWithData(preset.getData(), preset.getSize());

    clickThroughWindow(view().presetBar, {170, 16});
    clickThroughWindow(view().panel.loadButton);
    ASSERT_TRUE(runMessageLoopUntil([this] { return modalComponent() != nullptr; }));
    auto* dialogue = dynamic_cast<juce::FileChooserDialogBox*>(modalComponent());
    ASSERT_NE(dialogue, nullptr);
    auto* browser = findChild<juce::FileBrowserComponent>(*dialogue, [](auto&) { return true; });
    browser->setRoot(folder);
    browser->setFileName("Warm Hall.orvopreset");
    auto* open = buttonLabelled(*dialogue, browser->getActionVerb());
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(runMessageLoopUntil([open] { return open->isEnabled(); }));

    clickThroughWindow(*open);
    ASSERT_TRUE(runMessageLoopUntil([this] { return !view().isOpen(); }));

    EXPECT_NEAR(firstParameter(), 0.8f, 1e-4);
    EXPECT_EQ(view().presetBar.getPreset().name, "Warm Hall");
    EXPECT_FALSE(view().presetBar.getPreset().valid);
}

TEST_F(PresetBrowserWindowTest, TheExportDialogueWritesTheStateOfTheClickAndWarnsBeforeReplacing)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the platform's own dialogue would open; these steps drive JUCE's";

    const auto folder = juce::File(appData.path()).getChildFile("elsewhere");
    folder.createDirectory();
    const auto target = folder.getChildFile("Exported.orvopreset");
    juce::MemoryBlock old(200);
    target.replaceWithData(old.getData(), old.getSize());

    processor->getParameters()[0]->setValue(0.9f);
    juce::MemoryBlock expected;
    processor->writeState(expected, true);
    PresetLibrary::addPresetHeader(expected);

    clickThroughWindow(view().presetBar, {170, 16});
    clickThroughWindow(view().panel.exportButton);
    ASSERT_TRUE(runMessageLoopUntil([this] { return modalComponent() != nullptr; }));
    auto* dialogue = dynamic_cast<juce::FileChooserDialogBox*>(modalComponent());
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->getName(), "Export Preset");
    auto* browser = findChild<juce::FileBrowserComponent>(*dialogue, [](auto&) { return true; });
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isSaveMode());

    // Changed while the dialogue is open: the export keeps the state of the click.
    processor->getParameters()[0]->setValue(0.1f);

    browser->setRoot(folder);
    browser->setFileName(target.getFileName());
    auto* save = buttonLabelled(*dialogue, browser->getActionVerb());
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(runMessageLoopUntil([save] { return save->isEnabled(); }));
    clickThroughWindow(*save);

    ASSERT_TRUE(
        runMessageLoopUntil([&] { return dynamic_cast<juce::AlertWindow*>(modalComponent()) != nullptr; }));
    auto* warning = dynamic_cast<juce::AlertWindow*>(modalComponent());
    EXPECT_EQ(fileBytes(target).getSize(), 200u) << "nothing is written before the answer";
    clickThroughWindow(*buttonLabelled(*warning, "Overwrite"));

    ASSERT_TRUE(runMessageLoopUntil([this] { return controller().getOpenDialogue() == nullptr; }));
    EXPECT_EQ(fileBytes(target), expected);
    EXPECT_TRUE(view().isOpen());
    EXPECT_EQ(processor->presetLibrary.getCurrentPreset().name, "INIT");
}

TEST_F(PresetBrowserWindowTest, ClosingTheEditorWithADialogueOpenClosesTheDialogueWithoutAnAnswer)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the platform's own dialogue would open; these steps drive JUCE's";

    clickThroughWindow(view().presetBar, {170, 16});
    clickThroughWindow(view().panel.exportButton);
    ASSERT_TRUE(runMessageLoopUntil([this] { return modalComponent() != nullptr; }));

    window.reset();
    editor.reset();
    runPendingMessages();

    EXPECT_EQ(modalComponent(), nullptr);
}
