#pragma once

#include "presets/browser/PMListItemDelegate.h"
#include "presets/browser/PMSimpleButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A column of 24-pixel rows (the categories or the presets of one category), shown inside a
    PMScrollableList. A click on a row highlights it in the list first, then tells the owner. */
class PMList : public juce::Component, public PMListItemDelegate
{
public:
    static constexpr int rowHeight = 24;

    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void itemClicked(int listId, int index) = 0;
        virtual void deleteClicked(int listId, int index) = 0;
    };

    /** One row: a name, optionally a delete button, and a highlight. A highlighted row ignores
        clicks, and so does a press after which the list scrolled by 2 pixels or more. */
    class Item : public juce::Component, public PMSimpleButton::Delegate
    {
    public:
        Item(const juce::String& name, int index, bool deletable, bool selected, PMListItemDelegate* delegate,
             juce::Font& listFont);
        ~Item() override;

        const juce::String& getName() const { return name; }
        int getIndex() const { return index; }
        bool isDeletable() const { return deletable; }
        bool isSelected() const { return selected; }
        void setSelected(bool shouldBeSelected);

        void mouseDown(const juce::MouseEvent& event) override;
        void mouseUp(const juce::MouseEvent& event) override;
        void paint(juce::Graphics& g) override;
        void resized() override;
        void buttonClicked(PMSimpleButton* button) override;

    private:
        int listY() const;

        juce::Font font;
        int pressListY = 0;
        bool pressed = false;
        PMListItemDelegate* delegate;

    public:
        PMSimpleButton deleteButton;

    private:
        juce::String name;
        int index;
        bool deletable;
        bool selected;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Item)
    };

    PMList(Delegate* delegate, int listId);
    ~PMList() override;

    /** Appends a row; the owner lays the rows out afterwards (resized or new bounds). */
    void addItem(const juce::String& name, int index, bool deletable, bool selected);

    /** Removes and deletes every row. */
    void clear();

    /** Highlights the rows created with `index` and no others; tells no one. */
    void setSelectedIndex(int index);

    int getNumItems() const { return items.size(); }
    Item* getItem(int position) const { return items[position]; }
    int getListId() const { return listId; }
    const juce::Font& getFont() const { return font; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void itemClicked(int index) override;
    void itemDeleteClicked(int index) override;

private:
    juce::Font font;
    int listId;
    Delegate* delegate;
    juce::OwnedArray<Item> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PMList)
};
