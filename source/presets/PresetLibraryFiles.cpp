#include "presets/PresetLibrary.h"

#include "presets/SafePresetName.h"

bool PresetLibrary::deleteUserPreset(int categoryIndex, int presetIndex)
{
    const auto category = categories[categoryIndex];

    if (!category.isUser)
        return false;

    // The preset is no longer the one on disk whatever happens below, so it stops being valid
    // before the checks.
    if (categoryIndex == current.categoryIndex && presetIndex == current.index)
        current.valid = false;

    if (!juce::isPositiveAndBelow(presetIndex, category.presets.size()))
        return false;

    const juce::File file(category.presets.getReference(presetIndex).filePath);

    if (file.exists() && !file.deleteFile())
        return false;

    scanCategory(categoryIndex);
    return true;
}

bool PresetLibrary::saveUserPreset(juce::MemoryBlock& payload, const juce::String& name, int categoryIndex)
{
    if (!juce::isPositiveAndBelow(categoryIndex, categories.size()) || !categories[categoryIndex].isUser)
        return false;

    // The name comes from the user: it must not lead the write outside the user folder.
    if (!isSafePresetName(name, extension, folders.userRoot.getChildFile(userFolderName)))
        return false;

    addPresetHeader(payload);

    // The outcome is judged by what the rescan finds, not by the write: a file of that name
    // left over from before still counts as saved.
    folders.writeFileCreatingFolders(userFolderName, name + "." + extension, payload);
    scanCategory(categoryIndex);

    const auto previous = current;
    current = findPresetByName(name, categoryIndex);

    if (current.valid)
        return true;

    current = previous;
    return false;
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::readPresetData(int categoryIndex, int presetIndex) const
{
    if (!namesPreset(categoryIndex, presetIndex))
        return nullptr;

    return folders.readWholeFile(categories.getReference(categoryIndex).presets.getReference(presetIndex).filePath);
}
