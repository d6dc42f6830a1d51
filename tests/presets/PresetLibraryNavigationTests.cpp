#include "PresetTestTree.h"

#include "presets/PresetLibrary.h"

namespace
{
void expectErrorEntry(const PresetEntry& entry)
{
    EXPECT_FALSE(entry.valid);
    EXPECT_EQ(entry.name, "error");
    EXPECT_EQ(entry.index, 0);
    EXPECT_EQ(entry.categoryIndex, 0);
    EXPECT_FALSE(entry.isUser);
    EXPECT_TRUE(entry.filePath.isEmpty());
}

std::pair<int, int> position(const PresetEntry& entry)
{
    return {entry.categoryIndex, entry.index};
}
} // namespace

class PresetNavigationTest : public PresetTestTree
{
protected:
    std::pair<int, int> current() { return position(library().getCurrentPreset()); }
};

TEST_F(PresetNavigationTest, StopsAtTheEndWhenTheUserCategoryIsEmpty)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    addFactoryPreset("01_Pads", "02_B.orvopreset");

    ASSERT_TRUE(library().selectPreset(0, 0));
    EXPECT_TRUE(library().hasNextPreset());
    EXPECT_EQ(library().selectNextPreset().name, "B");

    EXPECT_FALSE(library().hasNextPreset());
    expectErrorEntry(library().selectNextPreset());
    EXPECT_EQ(library().getCurrentPreset().name, "B");
}

TEST_F(PresetNavigationTest, StepsFromTheLastFactoryPresetIntoTheUserPresets)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    addUserPreset("Mine.orvopreset");

    ASSERT_TRUE(library().selectPreset(0, 0));
    const auto next = library().selectNextPreset();

    EXPECT_EQ(next.name, "Mine");
    EXPECT_TRUE(next.isUser);
    EXPECT_FALSE(library().hasNextPreset());
    EXPECT_EQ(library().selectPreviousPreset().name, "A");
}

TEST_F(PresetNavigationTest, StepsIntoAnEmptyCategoryLeaveTheCurrentPresetInPlace)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    productFolder().getChildFile("Factory Presets/02_Empty").createDirectory();
    addFactoryPreset("03_Keys", "01_K.orvopreset");
    addUserPreset("Mine.orvopreset");

    ASSERT_TRUE(library().selectPreset(0, 0));
    EXPECT_TRUE(library().hasNextPreset());
    EXPECT_EQ(position(library().selectNextPreset()), std::make_pair(0, 0));

    ASSERT_TRUE(library().selectPreset(2, 0));
    EXPECT_EQ(position(library().selectPreviousPreset()), std::make_pair(2, 0));
}

TEST_F(PresetNavigationTest, StepsBackAcrossCategoriesToThePreviousLastPreset)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    addFactoryPreset("01_Pads", "02_B.orvopreset");
    addFactoryPreset("02_Keys", "01_K.orvopreset");

    ASSERT_TRUE(library().selectPreset(1, 0));
    EXPECT_EQ(position(library().selectPreviousPreset()), std::make_pair(0, 1));
    EXPECT_EQ(position(library().selectPreviousPreset()), std::make_pair(0, 0));
    expectErrorEntry(library().selectPreviousPreset());
    EXPECT_EQ(current(), std::make_pair(0, 0));
}

TEST_F(PresetNavigationTest, BothStepsRefuseWhileTheCurrentPresetIsNotValid)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    addFactoryPreset("01_Pads", "02_B.orvopreset");
    ASSERT_TRUE(library().selectPreset(0, 1));

    library().setCurrentName("Imported.orvopreset");

    EXPECT_FALSE(library().getCurrentPreset().valid);
    EXPECT_EQ(library().getCurrentPreset().name, "Imported");
    EXPECT_FALSE(library().hasNextPreset());
    expectErrorEntry(library().selectNextPreset());
    expectErrorEntry(library().selectPreviousPreset());
}

TEST_F(PresetNavigationTest, SelectPresetRefusesPositionsOutsideTheLibrary)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    ASSERT_TRUE(library().selectPreset(0, 0));

    const std::pair<int, int> outside[] = {{0, -1}, {0, 1}, {-1, 0}, {2, 0}, {1, 0}};

    for (const auto& [category, preset] : outside)
        EXPECT_FALSE(library().selectPreset(category, preset)) << category << "," << preset;

    EXPECT_EQ(current(), std::make_pair(0, 0));
    EXPECT_TRUE(library().getCurrentPreset().valid);
}

TEST_F(PresetNavigationTest, SelectByNamesIsExactAndSearchesLaterCategoriesOfTheSameName)
{
    addFactoryPreset("00_INIT", "00_Other.orvopreset");
    addFactoryPreset("01_INIT", "00_INIT.orvopreset");

    EXPECT_TRUE(library().selectPresetByNames("INIT", "INIT"));
    EXPECT_EQ(current(), std::make_pair(1, 0));

    EXPECT_FALSE(library().selectPresetByNames("init", "INIT"));
    EXPECT_FALSE(library().getCurrentPreset().valid);
    EXPECT_EQ(library().getCurrentPreset().name, "INIT");
}

TEST_F(PresetNavigationTest, StartSelectionWithoutAnInitPresetIsNotValidAndNamedInit)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");

    EXPECT_FALSE(library().selectPresetByNames("INIT", "INIT"));
    EXPECT_FALSE(library().getCurrentPreset().valid);
    EXPECT_EQ(library().getCurrentPreset().name, "INIT");
}

TEST_F(PresetNavigationTest, SelectByHashesTakesTheFirstCategoryHoldingAMatch)
{
    addFactoryPreset("01_Pads", "01_A.orvopreset");
    addFactoryPreset("02_Pads", "01_B.orvopreset");
    addFactoryPreset("03_Pads", "01_B.orvopreset");

    EXPECT_EQ(juce::String("INIT").hashCode(), 2252048);

    EXPECT_TRUE(
        library().selectPresetByHashes(juce::String("Pads").hashCode(), juce::String("B").hashCode()));
    EXPECT_EQ(current(), std::make_pair(1, 0));

    EXPECT_FALSE(
        library().selectPresetByHashes(juce::String("Pads").hashCode(), juce::String("C").hashCode()));
    EXPECT_FALSE(
        library().selectPresetByHashes(juce::String("Keys").hashCode(), juce::String("A").hashCode()));
    EXPECT_EQ(current(), std::make_pair(1, 0));
    EXPECT_TRUE(library().getCurrentPreset().valid);
}

TEST_F(PresetNavigationTest, LookupsAnswerOutOfRangePositionsQuietly)
{
    addFactoryPreset("01_Pads", "01_Warm Pad.orvopreset");

    EXPECT_EQ(library().presetNameAt(0, 0), "Warm Pad");
    EXPECT_EQ(library().presetNameAt(0, 1), "");
    EXPECT_EQ(library().presetNameAt(-1, 0), "");

    EXPECT_EQ(library().findPresetByName("WARM pad", 0).name, "Warm Pad");
    EXPECT_TRUE(library().findPresetByName("WARM pad", 0).valid);
    EXPECT_FALSE(library().findPresetByName("Warm", 0).valid);
    EXPECT_FALSE(library().findPresetByName("Warm Pad", 1).valid);
    EXPECT_FALSE(library().findPresetByName("Warm Pad", 5).valid);
}

TEST_F(PresetNavigationTest, CopiesHandedOutDoNotChangeWithTheLibrary)
{
    addUserPreset("A.orvopreset");
    const auto before = library().getCategories();

    addUserPreset("B.orvopreset");
    library().scanCategory(0);

    EXPECT_EQ(before[0].presets.size(), 1);
    EXPECT_EQ(library().getCategories()[0].presets.size(), 2);
}
