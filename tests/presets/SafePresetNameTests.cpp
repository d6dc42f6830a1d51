// The one rule that decides which names a preset can be saved under: the library refuses the
// others, and the save-as box offers neither Save nor Overwrite for them.

#include "presets/SafePresetName.h"

#include <gtest/gtest.h>

namespace
{
struct NameCase
{
    const char* utf8;
    bool accepted;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << "\"" << c.utf8 << "\"";
}

juce::String repeated(const char* utf8, int times)
{
    return juce::String::repeatedString(juce::String::fromUTF8(utf8), times);
}
} // namespace

class SafePresetNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(SafePresetNameTest, DecidesTheName)
{
    EXPECT_EQ(isSafePresetName(juce::String::fromUTF8(GetParam().utf8)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(LeavingTheUserFolder, SafePresetNameTest,
                         ::testing::Values(NameCase{"", false}, NameCase{".", false}, NameCase{"..", false},
                                           NameCase{"../Escaped", false}, NameCase{"Vox/Dry", false},
                                           NameCase{"Vox\\Dry", false}, NameCase{"/tmp/Absolute", false},
                                           NameCase{"C:Drive", false}, NameCase{"~", false},
                                           NameCase{"~root", false}));

INSTANTIATE_TEST_SUITE_P(
    NoFileNameOnWindows, SafePresetNameTest,
    ::testing::Values(NameCase{"Colon:", false}, NameCase{"What?", false}, NameCase{"Star*", false},
                      NameCase{"Pipe|", false}, NameCase{"Quote\"", false}, NameCase{"<Angle>", false},
                      NameCase{"Tab\tIn", false}, NameCase{"Line\nIn", false}, NameCase{"\x1f", false},
                      NameCase{"CON", false}, NameCase{"nul", false}, NameCase{"Aux ", false},
                      NameCase{"Com1.backup", false}, NameCase{"PRN .old", false}, NameCase{"LPT9", false},
                      NameCase{"COM\xc2\xb9", false}, NameCase{"lpt\xc2\xb3", false}));

INSTANTIATE_TEST_SUITE_P(OrdinaryNames, SafePresetNameTest,
                         ::testing::Values(NameCase{"Intro...", true}, NameCase{"Trail..", true},
                                           NameCase{"...", true}, NameCase{"..Leading", true},
                                           NameCase{"Trailing dot.", true}, NameCase{"Trailing space ", true},
                                           NameCase{" Spaced ", true}, NameCase{"Mr. X", true},
                                           NameCase{"One.Two.Three", true},
                                           NameCase{"Gro\xc3\x9f"
                                                    "e Halle",
                                                    true},
                                           NameCase{"Tilde~Inside", true}, NameCase{"Console", true},
                                           NameCase{"AUX Send", true}, NameCase{"COM10", true},
                                           NameCase{"COM0", true}, NameCase{"Nullify", true},
                                           NameCase{"v1.2 (final)", true}, NameCase{"A", true}));

// The cap counts characters, whatever their size: 50 of the longest (four bytes of UTF-8, two
// UTF-16 units) still leave the temporary file's name under 255 bytes and its whole path under
// Windows's 260 characters.
TEST(SafePresetNameLength, UpTo50CharactersOfAnySizeAreAccepted)
{
    for (const auto* character : {"a", "\xc3\xa9", "\xe6\xbc\xa2", "\xf0\x9f\x8e\xb9"})
    {
        SCOPED_TRACE(character);
        EXPECT_TRUE(isSafePresetName(repeated(character, 50)));
        EXPECT_FALSE(isSafePresetName(repeated(character, 51)));
    }
}
