#include "presets/PresetLibrary.h"

namespace
{
// The answer of a step that cannot be made; never stored as the current preset.
PresetEntry errorEntry()
{
    PresetEntry entry;
    entry.name = "error";
    return entry;
}
} // namespace

bool PresetLibrary::namesPreset(int categoryIndex, int presetIndex) const
{
    return juce::isPositiveAndBelow(categoryIndex, categories.size()) &&
           juce::isPositiveAndBelow(presetIndex, categories.getReference(categoryIndex).presets.size());
}

bool PresetLibrary::selectPreset(int categoryIndex, int presetIndex)
{
    if (!namesPreset(categoryIndex, presetIndex))
        return false;

    current = categories.getReference(categoryIndex).presets.getReference(presetIndex);
    return true;
}

bool PresetLibrary::selectPresetByNames(const juce::String& categoryName, const juce::String& presetName)
{
    // A category of the right name without the preset does not end the search.
    for (const auto& category : categories)
    {
        if (category.name != categoryName)
            continue;

        for (const auto& preset : category.presets)
        {
            if (preset.name == presetName)
            {
                current = preset;
                return true;
            }
        }
    }

    current.valid = false;
    current.name = presetName;
    return false;
}

bool PresetLibrary::selectPresetByHashes(int categoryHash, int presetHash)
{
    for (const auto& category : categories)
    {
        if (category.name.hashCode() != categoryHash)
            continue;

        for (const auto& preset : category.presets)
            if (preset.name.hashCode() == presetHash)
                return selectPreset(preset.categoryIndex, preset.index);
    }

    return false;
}

bool PresetLibrary::hasNextPreset() const
{
    if (!current.valid)
        return false;

    // Only the last (user) category is looked at for emptiness; a step into an empty category
    // elsewhere is allowed and simply leaves the current preset where it is.
    const auto lastCategory = categories.size() - 1;
    const auto lastCategorySize = categories[lastCategory].presets.size();

    if (current.categoryIndex >= lastCategory && current.index >= lastCategorySize - 1)
        return false;

    if (current.categoryIndex == lastCategory - 1 &&
        current.index >= categories[lastCategory - 1].presets.size() - 1 && lastCategorySize == 0)
        return false;

    return true;
}

PresetEntry PresetLibrary::selectNextPreset()
{
    if (!hasNextPreset())
        return errorEntry();

    if (current.index + 1 == categories[current.categoryIndex].presets.size())
        selectPreset(current.categoryIndex + 1, 0);
    else
        selectPreset(current.categoryIndex, current.index + 1);

    return current;
}

PresetEntry PresetLibrary::selectPreviousPreset()
{
    if (!current.valid || (current.categoryIndex <= 0 && current.index <= 0))
        return errorEntry();

    if (current.index > 0)
        selectPreset(current.categoryIndex, current.index - 1);
    else
        selectPreset(current.categoryIndex - 1, categories[current.categoryIndex - 1].presets.size() - 1);

    return current;
}

void PresetLibrary::setCurrentName(const juce::String& fileName)
{
    current.valid = false;
    current.name = displayNameForFile(fileName, true);
}

void PresetLibrary::markCurrentNotValid()
{
    current.valid = false;
}

juce::String PresetLibrary::presetNameAt(int categoryIndex, int presetIndex) const
{
    if (!namesPreset(categoryIndex, presetIndex))
        return {};

    return categories.getReference(categoryIndex).presets.getReference(presetIndex).name;
}

PresetEntry PresetLibrary::findPresetByName(const juce::String& name, int categoryIndex) const
{
    if (!juce::isPositiveAndBelow(categoryIndex, categories.size()))
        return {};

    for (const auto& preset : categories.getReference(categoryIndex).presets)
        if (preset.name.compareIgnoreCase(name) == 0)
            return preset;

    return {};
}

PresetEntry PresetLibrary::findPresetByPath(const juce::String& path, int categoryIndex) const
{
    if (!juce::isPositiveAndBelow(categoryIndex, categories.size()) || path.isEmpty())
        return {};

    for (const auto& preset : categories.getReference(categoryIndex).presets)
        if (preset.filePath == path)
            return preset;

    return {};
}
