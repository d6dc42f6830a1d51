/*
 * Pairs a display name with a random-incidence absorption coefficient for each of the eight bands.
 * It declares a fixed set of named finishes as extern constants, defined once, so every user
 * refers to the same objects. Coefficients run from 0 to 1, and the open doorway's 1 in every band
 * stands for a surface that reflects nothing.
 */
#pragma once

#include "FrequencyBands.h"

namespace roommodel
{

/** A surface finish with its random-incidence absorption coefficient per band. */
struct Material
{
    const char* name;
    // Indexed like bandCentreFrequencies, 125 Hz first.
    BandValues absorption;
};

namespace materials
{
extern const Material plaster;
extern const Material plasterboard;
extern const Material concrete;
extern const Material parquet;
extern const Material carpet;
extern const Material linoleum;
extern const Material ceramicTiles;
extern const Material windowGlass;
extern const Material heavyCurtain;
extern const Material acousticCeilingTiles;
extern const Material porousAbsorberPanels;
extern const Material bassTraps;
extern const Material bed;
extern const Material wardrobe;
extern const Material woodPanelling;
extern const Material woodenDoor;
extern const Material brick;
extern const Material loadedShelving;
extern const Material kitchenCabinets;
extern const Material coatsOnHooks;
extern const Material workbenchClutter;
extern const Material openDoorway;
} // namespace materials

} // namespace roommodel
