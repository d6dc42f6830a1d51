#include "EmbeddedResponseDecoding.h"
#include "RoomAcousticsMeasurement.h"
#include "engine/ImpulseResponseLibrary.h"
#include "room_generator/ReverberationModel.h"
#include "room_generator/Rooms.h"

#include <gtest/gtest.h>

namespace
{
// The octave bands the reverberation time is checked in, as indices into the model's bands.
struct CheckedBand
{
    double centre;
    int modelBand;
};

const CheckedBand checkedBands[] = {{500.0, 2}, {1000.0, 3}};

TEST(EmbeddedResponseAcoustics, DecayMatchesTheRoomModel)
{
    for (int i = 0; i < numEmbeddedResponses; ++i)
    {
        const auto decoded = decodeEmbeddedResponse(i);
        ASSERT_TRUE(decoded.readable);
        const auto predicted =
            roommodel::predictReverberationTimes(roommodel::allRooms()[static_cast<size_t>(i / 6)]);

        for (const auto& band : checkedBands)
        {
            std::vector<std::vector<double>> filtered;

            for (const auto& channel : decoded.channels)
                filtered.push_back(roommeasure::octaveBand(channel, band.centre, decoded.sampleRate));

            const auto measured =
                roommeasure::t30(roommeasure::energyDecayCurve(filtered), decoded.sampleRate);
            const auto expected = predicted[static_cast<size_t>(band.modelBand)];
            EXPECT_NEAR(measured, expected, 0.2 * expected)
                << embeddedResourceNames[i] << " at " << band.centre << " Hz";
        }
    }
}

TEST(EmbeddedResponseAcoustics, CardioidHearsMoreDirectSoundThanOmni)
{
    for (int room = 0; room < 10; ++room)
        for (int character = 0; character < 3; ++character)
        {
            const auto cardioid = decodeEmbeddedResponse(impulseResponseIndex(room, 1, character));
            const auto omni = decodeEmbeddedResponse(impulseResponseIndex(room, 0, character));
            ASSERT_TRUE(cardioid.readable && omni.readable);

            EXPECT_GT(roommeasure::directToReverberantRatio(cardioid.channels, cardioid.sampleRate),
                      roommeasure::directToReverberantRatio(omni.channels, omni.sampleRate))
                << embeddedResourceNames[impulseResponseIndex(room, 1, character)];
        }
}
TEST(EmbeddedResponseAcoustics, DirectSoundFallsFromNearToFarPlacement)
{
    for (int room = 0; room < 10; ++room)
        for (int pattern = 0; pattern < 2; ++pattern)
        {
            double previous = std::numeric_limits<double>::infinity();

            for (int character = 0; character < 3; ++character)
            {
                const auto index = impulseResponseIndex(room, pattern, character);
                const auto decoded = decodeEmbeddedResponse(index);
                ASSERT_TRUE(decoded.readable);

                const auto ratio =
                    roommeasure::directToReverberantRatio(decoded.channels, decoded.sampleRate);
                EXPECT_LT(ratio, previous) << embeddedResourceNames[index];
                previous = ratio;
            }
        }
}
} // namespace
