#include "presets/PresetLibrary.h"

#include "presets/SafePresetName.h"
#include "presets/SameFile.h"

namespace
{
// The preset that a save under `name` replaces: the one of exactly that name, else the only
// one that differs from it in letter case alone (the one that storage ignoring case would
// overwrite). A name that differs from several only in case names none of them.
PresetEntry presetReplacedBy(const PresetCategory& category, const juce::String& name)
{
    PresetEntry otherCase;
    int otherCaseCount = 0;

    for (const auto& preset : category.presets)
    {
        if (preset.name == name)
            return preset;

        if (preset.name.equalsIgnoreCase(name))
        {
            otherCase = preset;
            ++otherCaseCount;
        }
    }

    return otherCaseCount == 1 ? otherCase : PresetEntry();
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

    if (!isSafePresetName(name))
        return false;

    addPresetHeader(payload);

    const auto fileName = name + "." + extension;
    const auto target = folders.userRoot.getChildFile(userFolderName).getChildFile(fileName);

    // Saving under a name in other letter case replaces that preset, as storage that ignores
    // case does by itself. Where the two names are one file (on such storage, or as two links),
    // that file is the one being written and must stay: the file system decides, not the text
    // of the paths. It is asked before the write, because the write replaces the file and so
    // parts two links, and after it, because on storage ignoring case the replacement takes
    // the other name's place.
    const auto replaced = presetReplacedBy(categories.getReference(categoryIndex), name);
    const juce::File replacedFile(replaced.filePath);
    const auto replacedIsTarget = !replaced.valid || isSameFile(replacedFile, target);

    if (folders.writeFileCreatingFolders(userFolderName, fileName, payload) && !replacedIsTarget &&
        !isSameFile(replacedFile, target))
        replacedFile.deleteFile();

    scanCategory(categoryIndex);

    // The outcome is judged by what the rescan finds, not by the write: a file of that name
    // left over from before still counts as saved.
    const auto saved = findPresetByFile(target, categoryIndex);

    if (!saved.valid)
        return false;

    current = saved;
    return true;
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::readPresetData(int categoryIndex, int presetIndex) const
{
    if (!namesPreset(categoryIndex, presetIndex))
        return nullptr;

    return folders.readWholeFile(
        categories.getReference(categoryIndex).presets.getReference(presetIndex).filePath, largestFileSize);
}
