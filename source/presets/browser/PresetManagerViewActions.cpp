// What the browser does for each action of the user on the bar, the lists, the panel and the
// two overlays. Opening and closing the browser are in PresetManagerView.cpp.

#include "presets/browser/PresetManagerView.h"

#include "presets/SafePresetName.h"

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
    // may have given them to other presets. The preset it names is found by the path of its row:
    // not by the file that path leads to, which a link shares with another row.
    if (choice != 1 || delegate == nullptr || !presetToDelete.valid)
        return;

    const auto preset = library->findPresetByPath(presetToDelete.filePath, presetToDelete.categoryIndex);

    if (preset.valid)
    {
        delegate->deletePreset(preset.categoryIndex, preset.index);
        return;
    }

    // Its row has gone from the library since; nothing is deleted, and the rows show the folder.
    library->scanCategory(presetToDelete.categoryIndex);
    showRescannedLibrary();
}

void PresetManagerView::saveClicked()
{
    if (delegate == nullptr)
        return;

    const auto entry = library->getCurrentPreset();

    // Only a preset whose file holds what was last loaded or saved, under a name it can be
    // written under, is saved over (the button is disabled otherwise).
    if (!entry.valid || !entry.isUser || !isSafePresetName(entry.name))
        return;

    auto data = delegate->getPresetData();

    if (data == nullptr)
        return;

    const auto saved = writeUserPreset(*data, entry.name, entry.categoryIndex);
    showRescannedLibrary();

    // Nothing was written: the save-as box says so, holding the same state and name for another
    // try or another name.
    if (!saved)
    {
        openSaveAs(std::move(data), entry.categoryIndex, entry.name);
        saveAsOverlay.showWriteFailure();
    }
}

bool PresetManagerView::writeUserPreset(const juce::MemoryBlock& state, const juce::String& name,
                                        int categoryIndex)
{
    // The library puts the file header in front of the block it is given; the state itself stays
    // as it is, for another try after a failed write.
    juce::MemoryBlock file(state);
    return library->saveUserPreset(file, name, categoryIndex);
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

    // The box proposes the current name, also when that preset is not valid.
    openSaveAs(delegate->getPresetData(), userCategory, library->getCurrentPreset().name);
}

void PresetManagerView::openSaveAs(std::unique_ptr<juce::MemoryBlock> data, int categoryIndex,
                                   const juce::String& name)
{
    saveAsOverlay.open(std::move(data), categoryIndex, name);
    addAndMakeVisible(saveAsOverlay);
    saveAsOverlay.toFront(false);
}

bool PresetManagerView::presetExists(int categoryIndex, const juce::String& name)
{
    // The storage judges, by its own rules of letter case, together with the letter-case rule of
    // the save: Overwrite is offered exactly when a save would replace a file.
    return library->saveWouldReplace(name, categoryIndex);
}

void PresetManagerView::close()
{
    removeChildComponent(&saveAsOverlay);
}

bool PresetManagerView::saveAs(int categoryIndex, const juce::String& name, juce::MemoryBlock* data)
{
    if (data == nullptr)
        return false;

    const auto saved = writeUserPreset(*data, name, categoryIndex);

    // The user category is shown as it is on disk either way; a failed save leaves the current
    // preset as it was and the box open.
    if (saved)
        removeChildComponent(&saveAsOverlay);

    showCategory(categoryIndex);
    return saved;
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
