// What the browser does for each action of the user on the bar, the lists, the panel and the
// two overlays. Opening and closing the browser are in PresetManagerView.cpp.

#include "presets/browser/PresetManagerView.h"

void PresetManagerView::nextClicked()
{
    stepTo(library->selectNextPreset());
}

void PresetManagerView::previousClicked()
{
    stepTo(library->selectPreviousPreset());
}

void PresetManagerView::stepTo(const PresetEntry& entry)
{
    // A step that cannot be made answers with a not-valid entry and moves nothing; there is
    // nothing to show or load then.
    if (!entry.valid)
        return;

    // The library has already moved; showing another category also puts the new entry on the bar.
    if (entry.categoryIndex != shownCategory)
        showCategory(entry.categoryIndex);

    if (delegate != nullptr && delegate->loadPreset(shownCategory, entry.index))
    {
        updatePresetBar(entry);
        return;
    }

    // The selection has moved on but the processor still holds the previous sound: the preset
    // is shown as not valid, like any failed selection, so that Save cannot write that sound
    // over it.
    library->markCurrentNotValid();
    showCategory(shownCategory);
}

bool PresetManagerView::hasNext()
{
    return library->hasNextPreset();
}

bool PresetManagerView::hasPrevious()
{
    const auto current = library->getCurrentPreset();
    return current.valid && (current.categoryIndex > 0 || current.index > 0);
}

void PresetManagerView::itemClicked(int listId, int index)
{
    if (listId == categoryListId)
    {
        // Nothing is loaded; only the preset list changes, and the category list stays where
        // the user scrolled it.
        const auto position = categoryScroller.getViewPositionY();
        showCategory(index);
        categoryScroller.setViewPosition(0, position);
        return;
    }

    if (delegate == nullptr || !delegate->loadPreset(shownCategory, index))
        return;

    library->selectPreset(shownCategory, index);
    updatePresetBar(library->getCurrentPreset());
}

void PresetManagerView::deleteClicked(int listId, int index)
{
    if (listId != presetListId)
        return;

    // A position outside the list gives a not-valid entry with an empty name, which no answer
    // deletes.
    presetToDelete = library->getCategories()[shownCategory].presets[index];
    deleteDialogue.open("Delete preset?", presetToDelete.name, shownCategory, index);
}

void PresetManagerView::confirmed(int choice, int, int)
{
    // The positions the dialogue hands back are those of the moment it opened; a rescan since
    // may have given them to other presets. The preset it names is looked up by its file, and
    // when that has gone nothing is deleted.
    if (choice != 1 || delegate == nullptr || !presetToDelete.valid)
        return;

    const auto preset =
        library->findPresetByFile(juce::File(presetToDelete.filePath), presetToDelete.categoryIndex);

    if (preset.valid)
        delegate->deletePreset(preset.categoryIndex, preset.index);
}

void PresetManagerView::saveClicked()
{
    if (delegate == nullptr)
        return;

    const auto entry = library->getCurrentPreset();

    // Only a preset whose file holds what was last loaded or saved is saved over (the button is
    // disabled otherwise).
    if (!entry.valid || !entry.isUser)
        return;

    if (auto data = delegate->getPresetData())
        library->saveUserPreset(*data, entry.name, entry.categoryIndex);

    showRescannedLibrary();
}

void PresetManagerView::showRescannedLibrary()
{
    showCategory(shownCategory);
}

int PresetManagerView::userCategoryIndex() const
{
    const auto categories = library->getCategories();

    for (const auto& category : categories)
        if (category.isUser)
            return category.index;

    return -1;
}

void PresetManagerView::saveAsClicked()
{
    if (delegate == nullptr)
        return;

    // Another instance may have saved or deleted user presets since the last scan; the box
    // judges names by the folder as it is now, and the lists show what it judges by.
    const auto userCategory = userCategoryIndex();
    library->scanCategory(userCategory);
    showRescannedLibrary();

    const auto entry = library->getCurrentPreset();

    // The box proposes the current name, also when that preset is not valid.
    saveAsOverlay.open(delegate->getPresetData(), userCategory, entry.name);
    addAndMakeVisible(saveAsOverlay);
    saveAsOverlay.toFront(false);
}

bool PresetManagerView::presetExists(int categoryIndex, const juce::String& name)
{
    // Without regard to letter case: saving under such a name replaces that preset, so the user
    // is asked through Overwrite first.
    return library->findPresetByName(name, categoryIndex).valid;
}

void PresetManagerView::close()
{
    removeChildComponent(&saveAsOverlay);
}

void PresetManagerView::saveAs(int categoryIndex, const juce::String& name, juce::MemoryBlock* data)
{
    // A refused name or a failed write leaves the current preset as it was; the user category is
    // shown as it is on disk either way.
    if (data != nullptr)
        library->saveUserPreset(*data, name, categoryIndex);

    removeChildComponent(&saveAsOverlay);
    showCategory(categoryIndex);
}

void PresetManagerView::loadClicked()
{
    if (delegate != nullptr)
        delegate->importPreset();
}

void PresetManagerView::exportClicked()
{
    if (delegate != nullptr)
        delegate->exportPreset();
}
