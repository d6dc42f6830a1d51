#include "presets/PresetLibrary.h"

#include "presets/SafePresetName.h"
#include "presets/StorageQueries.h"

namespace
{
juce::juce_wchar lowerCaseLetter(juce::juce_wchar c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Letter case as the letter-case rule of the save reads it: A to Z only, whatever locale the
// host has set. Beyond them only the storage knows which letters are one, and it is asked.
bool equalsIgnoringCaseOfAToZ(const juce::String& a, const juce::String& b)
{
    auto first = a.getCharPointer();
    auto second = b.getCharPointer();

    for (;;)
    {
        const auto x = first.getAndAdvance();
        const auto y = second.getAndAdvance();

        if (lowerCaseLetter(x) != lowerCaseLetter(y))
            return false;

        if (x == 0)
            return true;
    }
}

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

        if (equalsIgnoringCaseOfAToZ(preset.name, name))
        {
            otherCase = preset;
            ++otherCaseCount;
        }
    }

    return otherCaseCount == 1 ? otherCase : PresetEntry();
}
} // namespace

juce::File PresetLibrary::userPresetFile(const juce::String& name) const
{
    return folders.userRoot.getChildFile(userFolderName).getChildFile(name + "." + extension);
}

bool PresetLibrary::saveWouldReplace(const juce::String& name, int categoryIndex) const
{
    if (!juce::isPositiveAndBelow(categoryIndex, categories.size()) ||
        !categories.getReference(categoryIndex).isUser || !isSafePresetName(name))
        return false;

    return entryAnswersTo(userPresetFile(name)) ||
           presetReplacedBy(categories.getReference(categoryIndex), name).valid;
}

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

    const auto target = userPresetFile(name);

    // Saving under a name in other letter case replaces that preset, as storage that ignores
    // case does by itself. Where the two names are one file (on such storage, or as two links),
    // that file is the one being written and must stay, so the other name's file is removed only
    // when the storage shows for certain that it is another file. It is asked before the write,
    // because the write replaces the file and so parts two links, and after it, because on
    // storage ignoring case the replacement takes the other name's place.
    const auto replaced = presetReplacedBy(categories.getReference(categoryIndex), name);
    const juce::File replacedFile(replaced.filePath);
    const auto replacedWasTarget = isSameFile(replacedFile, target);
    const auto written = folders.writeFileCreatingFolders(userFolderName, target.getFileName(), payload);

    if (written && replaced.valid && !replacedWasTarget && isCertainlyAnotherFile(replacedFile, target))
        replacedFile.deleteFile();

    scanCategory(categoryIndex);

    // A failed write is no save, even where a file of that name is left from before.
    if (!written)
        return false;

    current = findSavedPreset(target, categoryIndex);

    // Written, but listed under no name the storage shows to be that file: the preset is named
    // as saved and not valid, so that nothing is saved over a row that may be another file.
    if (!current.valid)
        current.name = name;

    return true;
}

PresetEntry PresetLibrary::findSavedPreset(const juce::File& target, int categoryIndex) const
{
    const auto byPath = findPresetByPath(target.getFullPathName(), categoryIndex);

    if (byPath.valid)
        return byPath;

    // Storage ignoring case may list the file under the name it had before; only a known identity
    // that a single preset shares tells which row it is.
    PresetEntry found;
    int count = 0;

    for (const auto& preset : categories.getReference(categoryIndex).presets)
    {
        if (isSameFile(juce::File(preset.filePath), target))
        {
            found = preset;
            ++count;
        }
    }

    return count == 1 ? found : PresetEntry();
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::readPresetData(int categoryIndex, int presetIndex) const
{
    if (!namesPreset(categoryIndex, presetIndex))
        return nullptr;

    return folders.readWholeFile(
        categories.getReference(categoryIndex).presets.getReference(presetIndex).filePath, largestFileSize);
}
