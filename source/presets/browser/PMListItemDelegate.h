#pragma once

/** How a row of a PMList reports clicks to its list. Indexes are the ones the rows were created
    with, not their positions. */
class PMListItemDelegate
{
public:
    virtual ~PMListItemDelegate() = default;
    virtual void itemClicked(int index) = 0;
    virtual void itemDeleteClicked(int index) = 0;
};
