#include "presets/PresetLibrary.h"

PresetLibrary::PresetLibrary(const juce::String& factoryFolder, const juce::String& userFolder)
    : factoryFolderName(factoryFolder)
    , userFolderName(userFolder)
{
    rescanAll();
}

void PresetLibrary::rescanAll()
{
    categories.clear();
    current.valid = false;
    current.name = "missing preset";

    juce::File factoryFolder;

    if (folders.findFactoryFile(factoryFolderName, factoryFolder))
    {
        for (const auto& folder : findChildFiles(factoryFolder, juce::File::findDirectories, "*"))
        {
            PresetCategory category;
            category.name = displayNameForFile(folder.getFileName(), false);
            category.folderName = folder.getFileName();
            category.index = categories.size();
            categories.add(category);
            scanCategory(category.index);
        }
    }

    PresetCategory user;
    user.isUser = true;
    user.name = userFolderName;
    user.folderName = userFolderName;
    user.index = categories.size();
    categories.add(user);
    scanCategory(user.index);
}

bool PresetLibrary::findCategoryFolder(const PresetCategory& category, juce::File& folder) const
{
    if (category.isUser)
        return folders.findUserFile(category.folderName, folder);

    return folders.findFactoryFile(factoryFolderName + "/" + category.folderName, folder);
}

bool PresetLibrary::scanCategory(int categoryIndex)
{
    if (!juce::isPositiveAndBelow(categoryIndex, categories.size()))
        return false;

    auto& category = categories.getReference(categoryIndex);
    juce::File folder;

    // A vanished folder keeps the list it had, so the browser does not lose its rows.
    if (!findCategoryFolder(category, folder))
        return false;

    category.presets.clearQuick();

    const auto currentIsHere = current.valid && current.categoryIndex == categoryIndex;
    auto currentFound = false;
    const auto wildcard = juce::String("*.") + extension;

    for (const auto& file : findChildFiles(folder, juce::File::findFiles, wildcard))
    {
        const auto content = folders.readWholeFile(file.getFullPathName(), largestFileSize);

        if (!isValidPresetData(content.get()))
            continue;

        PresetEntry entry;
        entry.valid = true;
        entry.name = displayNameForFile(file.getFileName(), category.isUser);
        entry.index = category.presets.size();
        entry.categoryIndex = categoryIndex;
        entry.isUser = category.isUser;
        entry.filePath = file.getFullPathName();
        category.presets.add(entry);

        // The current preset follows its file when a rescan moves its index or path.
        if (currentIsHere && current.name == entry.name)
        {
            current = entry;
            currentFound = true;
        }
    }

    // A current preset whose file has gone (another instance deleted or renamed it) stops being
    // valid, its name kept, as after a deletion here: its position may now name another preset.
    if (currentIsHere && !currentFound)
        current.valid = false;

    return true;
}

juce::String PresetLibrary::displayNameForFile(const juce::String& text, bool keepWhole)
{
    auto name = text;

    // Factory names carry a sorting prefix up to the first "_"; user names are shown as saved.
    if (!keepWhole)
    {
        if (!text.containsChar('_'))
            return "Unknown name";

        name = text.fromFirstOccurrenceOf("_", false, false);
    }

    if (!name.containsChar('.'))
        return name;

    return name.upToLastOccurrenceOf(".", false, false);
}

juce::Array<PresetCategory> PresetLibrary::getCategories() const
{
    return categories;
}

PresetEntry PresetLibrary::getCurrentPreset() const
{
    return current;
}
