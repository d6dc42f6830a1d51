#pragma once

#include "FrequencyBands.h"
#include "Geometry.h"
#include "Materials.h"

#include <array>
#include <string>
#include <vector>

namespace roommodel
{

/** The six faces of a box room; x runs along its length, y across, z up from the floor. */
enum Face
{
    floorFace,
    ceilingFace,
    wallAtXZero,
    wallAtXEnd,
    wallAtYZero,
    wallAtYEnd,
    numFaces
};

struct MaterialShare
{
    const Material* material;
    double fraction;
};

/** A face made of one or more finishes, each covering a fraction of it. */
struct Surface
{
    std::vector<MaterialShare> shares;

    BandValues absorption() const;
    std::string describe() const;
};

/** The three microphone placements, near to far from the source ("li", "mi", "si"). */
constexpr int numPlacements = 3;

struct Room
{
    std::string fileStem; // "00_Hallway": room number and name as the response files carry them
    std::string description;
    Vec3 size;
    std::array<Surface, numFaces> surfaces;
    Vec3 source;
    std::array<Vec3, numPlacements> listeners; // centre of the capsule pair, per placement

    double volume() const { return size.x * size.y * size.z; }
    double faceArea(int face) const;
    double totalSurfaceArea() const;
};

/** The ten rooms, in room-number order. */
const std::vector<Room>& allRooms();

} // namespace roommodel
