/*
 * Holds the fixed model of the ten box rooms, as records of size, surfaces, source and three
 * listener positions. Each face is a Surface whose finishes are weighted by the fraction of the
 * face they cover. The per-band absorption and face areas computed here are what the reverberation
 * model draws on. allRooms builds the list on first use and returns that same vector afterwards;
 * its index matches the number in each room's file stem.
 */
#include "Rooms.h"

#include <cmath>

namespace roommodel
{

BandValues Surface::absorption() const
{
    BandValues result{};

    // A fraction-weighted sum that is not renormalised; every mix listed below sums to one. For a
    // floor of 0.6 tiles and 0.4 parquet, each band gets 0.6 times the tile coefficient plus 0.4
    // times the parquet coefficient.
    for (const auto& share : shares)
        for (int b = 0; b < numBands; ++b)
            result[(size_t) b] += share.fraction * share.material->absorption[(size_t) b];

    return result;
}

std::string Surface::describe() const
{
    // A single finish is named without a percentage.
    if (shares.size() == 1)
        return shares.front().material->name;

    std::string text;

    for (const auto& share : shares)
    {
        if (!text.empty())
            text += ", ";

        // Fractions of 0.55, 0.25 and 0.2 print as 55 %, 25 % and 20 %, each followed by its
        // material's name.
        text += std::to_string((int) std::lround(share.fraction * 100.0)) + " % " + share.material->name;
    }

    return text;
}

double Room::faceArea(int face) const
{
    switch (face)
    {
        // For the hallway, 5.6 x 2.6 x 2.7 m, the floor and ceiling are each 14.56 m².
        case floorFace:
        case ceilingFace:
            return size.x * size.y;
        // The walls at either end in x span width by height: 7.02 m² each in the hallway.
        case wallAtXZero:
        case wallAtXEnd:
            return size.y * size.z;
        // Both y walls, and any other face index, span length by height: 15.12 m² each in the
        // hallway.
        default:
            return size.x * size.z;
    }
}

double Room::totalSurfaceArea() const
{
    double area = 0.0;

    // Sums both faces of each pair: 2 x (14.56 + 7.02 + 15.12) = 73.4 m² for the hallway.
    for (int face = 0; face < numFaces; ++face)
        area += faceArea(face);

    return area;
}

namespace
{

Surface only(const Material& material)
{
    // One share at fraction 1.0 covering the whole face.
    return {{{&material, 1.0}}};
}

Surface mix(std::initializer_list<MaterialShare> shares)
{
    return {shares};
}

std::vector<Room> buildRooms()
{
    using namespace materials;

    // Each room's decay is chosen to die away within the shortest of its six responses: the lengths of the
    // responses are fixed, so the live rooms carry open doorways and furniture that keep them in bounds.
    // Surfaces are listed floor, ceiling, wall at x = 0, wall at x = length, wall at y = 0, wall at y =
    // width.
    return {
        {"00_Hallway",
         "entrance hall with tiled floor, doors and a coat rack",
         {5.6, 2.6, 2.7},
         {mix({{&ceramicTiles, 0.6}, {&parquet, 0.4}}), only(plasterboard),
          mix({{&woodenDoor, 0.5}, {&plaster, 0.5}}),
          mix({{&woodenDoor, 0.4}, {&coatsOnHooks, 0.2}, {&plaster, 0.4}}),
          mix({{&plaster, 0.55}, {&coatsOnHooks, 0.25}, {&woodenDoor, 0.2}}),
          mix({{&plaster, 0.6}, {&woodenDoor, 0.25}, {&loadedShelving, 0.15}})},
         {1.0, 1.3, 1.6},
         {{{1.9, 1.1, 1.5}, {3.0, 1.5, 1.5}, {4.9, 1.0, 1.5}}}},
        {"01_Bedroom_A",
         "carpeted bedroom with curtains, bed and wardrobe",
         {3.8, 3.4, 2.5},
         {mix({{&carpet, 0.6}, {&bed, 0.4}}), only(plasterboard),
          mix({{&heavyCurtain, 0.5}, {&plasterboard, 0.5}}), only(plasterboard),
          mix({{&wardrobe, 0.6}, {&plasterboard, 0.4}}),
          mix({{&plasterboard, 0.5}, {&woodPanelling, 0.3}, {&woodenDoor, 0.2}})},
         {0.9, 1.0, 1.3},
         {{{1.7, 1.3, 1.4}, {2.4, 2.0, 1.4}, {3.2, 2.8, 1.4}}}},
        {"02_Bedroom_B",
         "small bedroom with parquet, a rug, bed and shelves",
         {3.6, 3.0, 2.5},
         {mix({{&parquet, 0.3}, {&carpet, 0.3}, {&bed, 0.4}}), only(plasterboard),
          mix({{&windowGlass, 0.3}, {&heavyCurtain, 0.4}, {&plasterboard, 0.3}}), only(plasterboard),
          mix({{&loadedShelving, 0.5}, {&wardrobe, 0.3}, {&plasterboard, 0.2}}),
          mix({{&plasterboard, 0.8}, {&woodenDoor, 0.2}})},
         {2.7, 0.8, 1.5},
         {{{2.0, 1.2, 1.4}, {1.5, 1.8, 1.4}, {0.7, 2.4, 1.4}}}},
        {"03_Office",
         "carpeted office with a suspended ceiling and shelves",
         {4.5, 3.4, 2.7},
         {only(carpet), only(acousticCeilingTiles),
          mix({{&windowGlass, 0.5}, {&heavyCurtain, 0.2}, {&plasterboard, 0.3}}), only(plasterboard),
          mix({{&loadedShelving, 0.6}, {&plasterboard, 0.4}}),
          mix({{&plasterboard, 0.8}, {&woodenDoor, 0.2}})},
         {1.0, 1.7, 1.2},
         {{{1.8, 1.4, 1.3}, {2.8, 2.2, 1.4}, {3.8, 2.7, 1.5}}}},
        {"04_Studio_A",
         "treated live room with absorber panels and bass traps",
         {6.0, 4.5, 3.0},
         {only(parquet), mix({{&porousAbsorberPanels, 0.6}, {&plasterboard, 0.4}}),
          mix({{&porousAbsorberPanels, 0.3}, {&bassTraps, 0.2}, {&plasterboard, 0.5}}),
          mix({{&porousAbsorberPanels, 0.4}, {&bassTraps, 0.2}, {&plasterboard, 0.4}}),
          mix({{&porousAbsorberPanels, 0.3}, {&plasterboard, 0.7}}),
          mix({{&porousAbsorberPanels, 0.3}, {&plasterboard, 0.7}})},
         {2.0, 2.25, 1.6},
         {{{2.8, 2.1, 1.5}, {3.8, 2.5, 1.5}, {5.1, 3.4, 1.5}}}},
        {"05_Studio_B",
         "small treated booth, carpeted, with bass traps",
         {3.2, 2.6, 2.4},
         {only(carpet), mix({{&porousAbsorberPanels, 0.4}, {&plasterboard, 0.6}}),
          mix({{&porousAbsorberPanels, 0.2}, {&bassTraps, 0.3}, {&plasterboard, 0.5}}),
          mix({{&porousAbsorberPanels, 0.2}, {&bassTraps, 0.3}, {&plasterboard, 0.5}}),
          mix({{&porousAbsorberPanels, 0.1}, {&plasterboard, 0.9}}),
          mix({{&porousAbsorberPanels, 0.1}, {&plasterboard, 0.9}})},
         {0.9, 1.3, 1.6},
         {{{1.6, 1.2, 1.5}, {2.1, 1.5, 1.5}, {2.6, 1.9, 1.5}}}},
        {"06_Kitchen",
         "tiled kitchen with cabinets, a window and an open doorway",
         {3.6, 2.8, 2.5},
         {only(ceramicTiles), only(plaster), mix({{&ceramicTiles, 0.4}, {&kitchenCabinets, 0.6}}),
          mix({{&windowGlass, 0.5}, {&plaster, 0.3}, {&openDoorway, 0.2}}),
          mix({{&kitchenCabinets, 0.6}, {&ceramicTiles, 0.4}}),
          mix({{&plaster, 0.4}, {&openDoorway, 0.3}, {&woodenDoor, 0.3}})},
         {0.8, 0.9, 1.5},
         {{{1.6, 1.2, 1.4}, {2.3, 1.6, 1.4}, {2.9, 2.2, 1.4}}}},
        {"07_Staircase",
         "plastered stairwell over two floors with open landings",
         {2.4, 4.2, 5.6},
         {only(concrete), only(plaster), mix({{&plaster, 0.8}, {&openDoorway, 0.2}}),
          mix({{&plaster, 0.8}, {&windowGlass, 0.2}}),
          mix({{&plaster, 0.4}, {&openDoorway, 0.4}, {&woodenDoor, 0.2}}),
          mix({{&plaster, 0.7}, {&openDoorway, 0.3}})},
         {1.2, 0.8, 1.6},
         {{{1.2, 1.7, 1.6}, {1.5, 2.6, 2.6}, {1.0, 3.6, 4.1}}}},
        {"08_Corridor",
         "long plastered corridor with doors, open at one end",
         {18.0, 2.0, 2.6},
         {only(linoleum), only(plaster), only(openDoorway), only(woodenDoor),
          mix({{&plaster, 0.7}, {&woodenDoor, 0.3}}),
          mix({{&plaster, 0.6}, {&woodenDoor, 0.3}, {&coatsOnHooks, 0.1}})},
         {2.0, 1.0, 1.6},
         {{{3.0, 0.9, 1.5}, {6.5, 1.1, 1.5}, {13.0, 0.9, 1.5}}}},
        {"09_Workshop",
         "brick workshop with concrete floor, benches and shelving",
         {7.0, 5.0, 3.4},
         {only(concrete), mix({{&woodPanelling, 0.6}, {&acousticCeilingTiles, 0.4}}),
          mix({{&brick, 0.5}, {&windowGlass, 0.5}}), mix({{&brick, 0.4}, {&woodenDoor, 0.6}}),
          mix({{&loadedShelving, 0.8}, {&brick, 0.2}}), mix({{&workbenchClutter, 0.9}, {&brick, 0.1}})},
         {2.0, 2.0, 1.2},
         {{{2.9, 2.3, 1.4}, {4.3, 3.0, 1.5}, {5.9, 4.1, 1.5}}}},
    };
}

} // namespace

const std::vector<Room>& allRooms()
{
    // Built once, on the first call; static initialisation in C++ runs once even if several
    // threads call at the same time.
    static const std::vector<Room> rooms = buildRooms();
    return rooms;
}

} // namespace roommodel
