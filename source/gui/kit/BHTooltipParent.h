#pragma once

/** Marks a component as the place where tooltips of its descendants attach. Without one above
    the target, a tooltip attaches to the child of the target's top-level component. */
class BHTooltipParent
{
};
