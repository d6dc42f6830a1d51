#include "Materials.h"

namespace roommodel::materials
{

// Coefficients follow the usual published tables for 125 Hz to 4 kHz; the 8 and 16 kHz values continue
// the trend of the 4 kHz one, since tables rarely go higher and air loss dominates there anyway.
// Furniture is folded into the surface it stands against, as absorption per square metre covered.
const Material plaster{"painted plaster", {0.013, 0.015, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07}};
const Material plasterboard{"plasterboard on studs", {0.29, 0.10, 0.05, 0.04, 0.07, 0.09, 0.10, 0.11}};
const Material concrete{"sealed concrete", {0.01, 0.01, 0.015, 0.02, 0.02, 0.02, 0.03, 0.03}};
const Material parquet{"parquet on joists", {0.15, 0.11, 0.10, 0.07, 0.06, 0.07, 0.08, 0.08}};
const Material carpet{"carpet on underlay", {0.08, 0.24, 0.57, 0.69, 0.71, 0.73, 0.75, 0.75}};
const Material linoleum{"linoleum on concrete", {0.02, 0.03, 0.03, 0.03, 0.03, 0.02, 0.02, 0.02}};
const Material ceramicTiles{"ceramic tiles", {0.01, 0.01, 0.01, 0.02, 0.02, 0.02, 0.03, 0.03}};
const Material windowGlass{"window glass", {0.18, 0.06, 0.04, 0.03, 0.02, 0.02, 0.02, 0.02}};
const Material heavyCurtain{"heavy curtain", {0.07, 0.31, 0.49, 0.75, 0.70, 0.60, 0.60, 0.60}};
const Material acousticCeilingTiles{"mineral-fibre ceiling tiles",
                                    {0.50, 0.70, 0.60, 0.70, 0.70, 0.50, 0.45, 0.40}};
const Material porousAbsorberPanels{"porous absorber panels",
                                    {0.30, 0.75, 0.95, 0.99, 0.99, 0.99, 0.99, 0.99}};
const Material bassTraps{"bass traps", {0.85, 0.90, 0.80, 0.60, 0.50, 0.45, 0.40, 0.40}};
const Material bed{"bed", {0.35, 0.45, 0.60, 0.70, 0.70, 0.65, 0.60, 0.60}};
const Material wardrobe{"wardrobe", {0.40, 0.35, 0.35, 0.40, 0.40, 0.40, 0.40, 0.40}};
const Material woodPanelling{"wood panelling", {0.42, 0.21, 0.10, 0.08, 0.06, 0.06, 0.06, 0.06}};
const Material woodenDoor{"wooden door", {0.28, 0.22, 0.17, 0.09, 0.10, 0.11, 0.11, 0.11}};
const Material brick{"bare brick", {0.03, 0.03, 0.03, 0.04, 0.05, 0.07, 0.08, 0.09}};
const Material loadedShelving{"loaded shelving", {0.30, 0.35, 0.40, 0.45, 0.45, 0.45, 0.45, 0.45}};
const Material kitchenCabinets{"kitchen cabinets", {0.30, 0.20, 0.12, 0.08, 0.08, 0.08, 0.08, 0.08}};
const Material coatsOnHooks{"coats on hooks", {0.15, 0.35, 0.55, 0.65, 0.70, 0.70, 0.70, 0.70}};
const Material workbenchClutter{"workbenches and stock", {0.35, 0.35, 0.30, 0.25, 0.25, 0.25, 0.25, 0.25}};
const Material openDoorway{"open doorway", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}};

} // namespace roommodel::materials
