#include "presets/browser/PresetManagerController.h"

#include "presets/WholeFiles.h"

PresetManagerController::PresetManagerController(PresetLibrary& presetLibrary, juce::Component* editor,
                                                 const PresetBarStyle& style)
    : view(presetLibrary, editor, this, style)
{
}

PresetManagerController::~PresetManagerController() = default;

void PresetManagerController::setDataProvider(PresetDataProvider* provider, PresetLibrary* presetLibrary)
{
    dataProvider = provider;
    library = presetLibrary;
}

void PresetManagerController::applyPayload(const juce::MemoryBlock& payload)
{
    // The processor sends its change message afterwards; the editor refreshes the browser on it.
    dataProvider->setStateData(payload.getData(), static_cast<int>(payload.getSize()));
}

bool PresetManagerController::loadPreset(int categoryIndex, int presetIndex)
{
    if (library == nullptr || dataProvider == nullptr)
        return false;

    auto data = library->readPresetData(categoryIndex, presetIndex);

    if (!PresetLibrary::isValidPresetData(data.get()))
        return false;

    PresetLibrary::stripPresetHeader(*data);
    applyPayload(*data);
    return true;
}

std::unique_ptr<juce::MemoryBlock> PresetManagerController::getPresetData()
{
    if (dataProvider == nullptr)
        return nullptr;

    return dataProvider->getStateData();
}

juce::String PresetManagerController::presetFilePattern() const
{
    return juce::String("*.") + PresetLibrary::extension;
}

juce::FileChooser* PresetManagerController::getOpenDialogue() const
{
    return dialogueOpen ? dialogue.get() : nullptr;
}

void PresetManagerController::importPreset()
{
    // One dialogue at a time.
    if (dialogueOpen)
        return;

    dialogue = std::make_unique<juce::FileChooser>(importDialogueTitle, juce::File(), presetFilePattern());
    dialogueOpen = true;

    // The chooser is kept until the next dialogue or the controller's end: it is still running
    // this callback when it calls it.
    dialogue->launchAsync(juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [this](const juce::FileChooser& chooser)
                          {
                              dialogueOpen = false;
                              const auto file = chooser.getResult();

                              // Cancelled: nothing changes and the browser stays open.
                              if (file != juce::File())
                                  importPresetFile(file);
                          });
}

void PresetManagerController::importPresetFile(const juce::File& file)
{
    if (library == nullptr || dataProvider == nullptr)
        return;

    const auto bytes = readEntireFile(file, PresetLibrary::largestFileSize);

    if (bytes != nullptr)
    {
        if (const auto payload =
                PresetLibrary::validateAndStrip(bytes->getData(), static_cast<int>(bytes->getSize())))
        {
            // Applied but not copied: the file stays where it is and the library keeps its
            // categories; the current preset is named after the file and marked not valid.
            applyPayload(*payload);
            library->setCurrentName(file.getFileName());
            view.refreshPresetBar();
        }
    }

    // Whether or not the file was a preset.
    view.backgroundClicked();
}

std::unique_ptr<juce::MemoryBlock> PresetManagerController::capturePresetFile()
{
    auto data = getPresetData();

    if (data != nullptr)
        PresetLibrary::addPresetHeader(*data);

    return data;
}

void PresetManagerController::exportPreset()
{
    if (dialogueOpen)
        return;

    // The state of the moment of the click, not of the moment the dialogue closes.
    pendingExport = capturePresetFile();

    if (pendingExport == nullptr)
        return;

    dialogue = std::make_unique<juce::FileChooser>(exportDialogueTitle, juce::File(), presetFilePattern());
    dialogueOpen = true;
    dialogue->launchAsync(juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                              juce::FileBrowserComponent::warnAboutOverwriting,
                          [this](const juce::FileChooser& chooser)
                          {
                              dialogueOpen = false;
                              const auto data = std::move(pendingExport);
                              const auto file = chooser.getResult();

                              if (file != juce::File() && data != nullptr)
                                  exportPresetFile(file, *data);
                          });
}

bool PresetManagerController::exportPresetFile(const juce::File& file, const juce::MemoryBlock& presetFile)
{
    // Replaces the file rather than appending to it; a failed write leaves it as it was. Nothing
    // is reported to the user either way.
    return replaceFileContent(file, presetFile.getData(), presetFile.getSize());
}

void PresetManagerController::deletePreset(int categoryIndex, int presetIndex)
{
    if (library != nullptr && library->deleteUserPreset(categoryIndex, presetIndex))
        view.showCategory(categoryIndex);
}

void PresetManagerController::presetsChanged(const char* message)
{
    if (library == nullptr)
        return;

    const auto text = juce::String::fromUTF8(message != nullptr ? message : "");

    if (text == "r")
    {
        const auto userCategory = library->getCategories().size() - 1;
        library->scanCategory(userCategory);
        view.showCategory(userCategory);
        return;
    }

    juce::MemoryOutputStream decoded(256);

    if (dataProvider == nullptr || !juce::Base64::convertFromBase64(decoded, text))
        return;

    if (const auto payload =
            PresetLibrary::validateAndStrip(decoded.getData(), static_cast<int>(decoded.getDataSize())))
    {
        applyPayload(*payload);
        library->setCurrentName("** Imported **");
        view.refreshPresetBar();
    }
}
