#include "presets/PresetLibrary.h"

#include "presets/SafePresetName.h"

namespace
{
// Saving under a name that differs only in letter case replaces that preset, as it does on
// file systems that ignore case; where both names are one file already, nothing is removed.
void removeOtherLetterCaseFiles(const PresetCategory& category, const juce::String& name,
                                const juce::File& saved)
{
    for (const auto& preset : category.presets)
    {
        const juce::File file(preset.filePath);

        if (preset.name.equalsIgnoreCase(name) && file != saved)
            file.deleteFile();
    }
}
} // namespace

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
    const auto userFolder = folders.userRoot.getChildFile(userFolderName);

    if (!isSafePresetName(name, extension, userFolder))
        return false;

    addPresetHeader(payload);

    // The outcome is judged by what the rescan finds, not by the write: a file of that name
    // left over from before still counts as saved.
    const auto fileName = name + "." + extension;

    if (folders.writeFileCreatingFolders(userFolderName, fileName, payload))
        removeOtherLetterCaseFiles(categories.getReference(categoryIndex), name,
                                   userFolder.getChildFile(fileName));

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

    return folders.readWholeFile(
        categories.getReference(categoryIndex).presets.getReference(presetIndex).filePath);
}
