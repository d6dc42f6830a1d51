/*
 * Adds the direct sound and the specular reflections of a box room to each capsule's band signals
 * by walking a lattice of mirrored room cells. For each cell and each of eight mirror
 * combinations, per-axis hit counts pick pressure factors from a table built once per call, and
 * the image is jittered from the seeded generator. Each capsule then gets one fractional-delay
 * impulse per band, weighted by pattern, distance, air loss and the crossfade's early gain.
 * Arrivals at or after the crossfade end are skipped.
 */
#include "ImageSourceRenderer.h"

#include "FractionalImpulse.h"
#include "PortableMath.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace roommodel
{

namespace
{

constexpr double imageJitterMetres = 0.05;

/** reflectionPowers[face][hits][band]: the pressure factor of `hits` reflections off one face. */
using ReflectionPowers = std::array<std::vector<BandValues>, numFaces>;

ReflectionPowers tabulateReflections(const Room& room, int maxHits)
{
    ReflectionPowers powers;

    for (int face = 0; face < numFaces; ++face)
    {
        const auto absorption = room.surfaces[(size_t) face].absorption();
        auto& table = powers[(size_t) face];
        // Row hits holds reflection to the power hits; an absorption of 0.19 gives reflection 0.9
        // and rows 1, 0.9, 0.81 and so on. The max with 0 keeps a coefficient above 1 from
        // reaching sqrt of a negative number.
        table.assign((size_t) maxHits + 1, BandValues{});

        for (int b = 0; b < numBands; ++b)
        {
            const auto reflection = std::sqrt(std::max(0.0, 1.0 - absorption[(size_t) b]));
            double power = 1.0;

            for (int hits = 0; hits <= maxHits; ++hits)
            {
                table[(size_t) hits][(size_t) b] = power;
                power *= reflection;
            }
        }
    }

    return powers;
}

/** Position of the image along one axis and how often its path meets the face at 0 and at the far end. */
struct AxisImage
{
    double coordinate;
    int hitsAtZero;
    int hitsAtEnd;
};

AxisImage axisImage(double source, double length, int cell, int mirrored)
{
    // Mirrored 0 places the image at source + 2 cell length, and mirrored 1 at -source + 2 cell
    // length. For length 4, source 1, cell 1 and mirrored 1: -1 + 8 = 7, with no hit at 0 and one
    // at the far end, the single reflection off the wall at 4.
    return {(1 - 2 * mirrored) * source + 2.0 * cell * length, std::abs(cell - mirrored), std::abs(cell)};
}

} // namespace

void addEarlyReflections(const Room& room, MicPattern pattern, const std::array<Capsule, 2>& capsules,
                         const ResponseTimeline& timeline, const EarlyToLateCrossfade& crossfade,
                         std::uint64_t seed, StereoBandSignals& signals)
{
    const auto maxDistance = speedOfSound * crossfade.end;
    // Each cell spans twice the room length along its axis, so this count, plus one spare, reaches
    // every image within maxDistance.
    const int cellsX = (int) std::ceil(maxDistance / (2.0 * room.size.x)) + 1;
    const int cellsY = (int) std::ceil(maxDistance / (2.0 * room.size.y)) + 1;
    const int cellsZ = (int) std::ceil(maxDistance / (2.0 * room.size.z)) + 1;
    // A hit count never exceeds the cell count plus one, so it always falls within the table's
    // rows.
    const auto reflections = tabulateReflections(room, 2 * std::max({cellsX, cellsY, cellsZ}) + 1);

    Random random(seed);
    FractionalImpulse impulse;

    for (int nx = -cellsX; nx <= cellsX; ++nx)
        for (int ny = -cellsY; ny <= cellsY; ++ny)
            for (int nz = -cellsZ; nz <= cellsZ; ++nz)
                for (int mirrored = 0; mirrored < 8; ++mirrored)
                {
                    const auto ix = axisImage(room.source.x, room.size.x, nx, mirrored & 1);
                    const auto iy = axisImage(room.source.y, room.size.y, ny, (mirrored >> 1) & 1);
                    const auto iz = axisImage(room.source.z, room.size.z, nz, (mirrored >> 2) & 1);

                    Vec3 image{ix.coordinate, iy.coordinate, iz.coordinate};
                    // The direct path is not jittered, so it arrives at its exact geometric time.
                    const bool isDirect = nx == 0 && ny == 0 && nz == 0 && mirrored == 0;

                    if (!isDirect)
                        image =
                            image + Vec3{random.nextBipolar(), random.nextBipolar(), random.nextBipolar()} *
                                        imageJitterMetres;

                    // Face order is z at 0, z at end, x at 0, x at end, y at 0, y at end. It has
                    // to agree with the room.surfaces index used in tabulateReflections.
                    const int hits[numFaces] = {iz.hitsAtZero, iz.hitsAtEnd,  ix.hitsAtZero,
                                                ix.hitsAtEnd,  iy.hitsAtZero, iy.hitsAtEnd};

                    BandValues surfaceGain;
                    surfaceGain.fill(1.0);

                    for (int face = 0; face < numFaces; ++face)
                        for (int b = 0; b < numBands; ++b)
                            surfaceGain[(size_t) b] *=
                                reflections[(size_t) face][(size_t) hits[face]][(size_t) b];

                    for (size_t channel = 0; channel < 2; ++channel)
                    {
                        const auto& capsule = capsules[channel];
                        const auto distance = (image - capsule.position).length();
                        const auto arrival = distance / speedOfSound;

                        if (arrival >= crossfade.end)
                            continue;

                        const auto gain = directionalGain(pattern, capsule, image) *
                                          crossfade.earlyGain(arrival) / distance;
                        // One prepared impulse serves every band of this capsule, since only the
                        // gain differs between bands.
                        impulse.prepare(timeline.positionOf(arrival));

                        for (int b = 0; b < numBands; ++b)
                        {
                            // The factor 0.5 turns the per-metre energy attenuation into a
                            // pressure factor, the square root of the energy loss.
                            const auto air =
                                portableExp(-0.5 * airAttenuationPerMetre[(size_t) b] * distance);
                            impulse.addTo(signals[channel][(size_t) b], gain * surfaceGain[(size_t) b] * air);
                        }
                    }
                }
}

} // namespace roommodel
