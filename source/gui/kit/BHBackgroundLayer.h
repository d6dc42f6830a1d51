#pragma once

/** Marks a component as a layer of its own: a background render of an ancestor does not look
    inside it. A popup is one, since it pre-renders its own background when it opens. */
class BHBackgroundLayer
{
};
