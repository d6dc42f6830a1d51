/*
 * Draws the browser's lists as columns of child rows. PMList owns its Items in an OwnedArray and
 * passes itself to each as the PMListItemDelegate, so a row's click reaches the list first and
 * then goes to the list's Delegate together with listId. addItem only appends; resized stacks the
 * rows at rowHeight steps. An Item tells a click from a scroll by comparing its list's Y at press
 * and at release.
 */
#include "presets/browser/PMList.h"

#include "presets/browser/BrowserResources.h"

#include <cstdlib>

namespace
{
// Text height inside each 24-pixel row.
constexpr float rowFontHeight = 13.0f;
} // namespace

PMList::Item::Item(const juce::String& itemName, int itemIndex, bool isDeletable, bool isSelected,
                   PMListItemDelegate* itemDelegate, juce::Font& listFont)
    : delegate(itemDelegate)
    , name(itemName)
    , index(itemIndex)
    , deletable(isDeletable)
    , selected(isSelected)
{
    // The list's own font takes the rows' height from the first row on.
    if (listFont.getHeight() != rowFontHeight)
        listFont.setHeight(rowFontHeight);

    font = listFont;

    // Only deletable rows get a trash button; resized puts it in the rightmost 20 pixels.
    if (deletable)
    {
        const auto normal = loadBrowserImage(BrowserImage::trashNormal);
        // The normal picture also serves as the disabled one.
        deleteButton.setImages(normal, loadBrowserImage(BrowserImage::trashPressed), normal, this,
                               {18.0f, 18.0f});
        addAndMakeVisible(deleteButton);
    }
}

PMList::Item::~Item() = default;

void PMList::Item::setSelected(bool shouldBeSelected)
{
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    repaint();
}

// When the list is scrolled, its Y within its parent changes; 0 when the row has no parent.
int PMList::Item::listY() const
{
    if (auto* list = getParentComponent())
        return list->getY();

    return 0;
}

void PMList::Item::mouseDown(const juce::MouseEvent&)
{
    pressListY = listY();
    pressed = true;
    repaint();
}

void PMList::Item::mouseUp(const juce::MouseEvent& event)
{
    if (!pressed)
        return;

    pressed = false;

    // A press that dragged the list along is a scroll gesture, not a click.
    const auto inside =
        juce::isPositiveAndBelow(event.x, getWidth()) && juce::isPositiveAndBelow(event.y, getHeight());
    // Press at list Y -48 and release at -49 differ by 1 and still count as a click; -50 differs
    // by 2 and does not.
    const auto listStayed = std::abs(pressListY - listY()) < 2;

    // A row that is already highlighted does not report again.
    if (inside && !selected && listStayed && delegate != nullptr)
        delegate->itemClicked(index);

    repaint();
}

void PMList::Item::paint(juce::Graphics& g)
{
    if (selected)
        g.fillAll(juce::Colour(0xff555555));

    g.setColour(juce::Colour(0xffffffff));
    g.setFont(font);

    // The text may run under the delete button.
    g.drawText(name,
               juce::Rectangle<float>(5.0f, 0.0f, static_cast<float>(getWidth() - 5),
                                      static_cast<float>(getHeight())),
               juce::Justification::centredLeft, true);
}

void PMList::Item::resized()
{
    if (deletable)
        deleteButton.setBounds(getWidth() - 20, 0, 20, getHeight());
}

void PMList::Item::buttonClicked(PMSimpleButton*)
{
    if (delegate != nullptr)
        delegate->itemDeleteClicked(index);
}

PMList::PMList(Delegate* listDelegate, int id)
    : font(makeBrowserListFont())
    , listId(id)
    , delegate(listDelegate)
{
}

PMList::~PMList()
{
    clear();
}

void PMList::addItem(const juce::String& name, int index, bool deletable, bool selected)
{
    auto* item = new Item(name, index, deletable, selected, this, font);
    addAndMakeVisible(item);
    items.add(item);
}

void PMList::clear()
{
    // Rows are detached before the OwnedArray deletes them, so the list never holds deleted
    // children.
    for (auto* item : items)
        removeChildComponent(item);

    items.clear(true);
}

void PMList::setSelectedIndex(int index)
{
    // Matches the index the rows were created with, not their position; no match leaves every row
    // unhighlighted.
    for (auto* item : items)
        item->setSelected(item->getIndex() == index);
}

void PMList::paint(juce::Graphics& g)
{
    // Rows paint themselves; the list only draws a placeholder when it has none.
    if (!items.isEmpty())
        return;

    g.setColour(juce::Colour(0xff202020));
    g.setFont(font);
    g.drawText("[EMPTY]", getLocalBounds().toFloat(), juce::Justification::centred, true);
}

void PMList::resized()
{
    // Row i starts at i * 24, so the third row (i = 2) starts at y 48; the list's own height is
    // left to its owner.
    for (int i = 0; i < items.size(); ++i)
        items.getUnchecked(i)->setBounds(
            0, static_cast<int>(static_cast<float>(i) * static_cast<float>(rowHeight)), getWidth(),
            rowHeight);

    repaint();
}

void PMList::itemClicked(int index)
{
    // The row is highlighted before the owner hears of it.
    setSelectedIndex(index);

    if (delegate != nullptr)
        delegate->itemClicked(listId, index);
}

void PMList::itemDeleteClicked(int index)
{
    if (delegate != nullptr)
        delegate->deleteClicked(listId, index);
}
