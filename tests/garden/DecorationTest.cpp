/*
 * Checks how a garden decoration moves between the designer's table, the current level and the
 * preferences. A load takes the text saved for that level if there is one, and the table entry
 * otherwise. SetDecorationData edits the current level in memory, and SaveDecorationToPrefs writes
 * it under GD plus the level number once FlagDecorated has been called. Manager() needs a loaded
 * scene, so each test loads kGardenScene before using it.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "garden/GardenFixture.h"

namespace kg::test {
namespace {

std::vector<int> Slots() { return Manager().CurrentGDLevel().indexesOfSprites; }

TEST(Decoration, SavedChoiceIsWrittenCommaTerminatedAndReadBack) {
    TestWorld w;
    w.LoadDocument(kGardenScene);
    Manager().LoadGardenDecorationLevel(2);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0})) << "a level never saved starts from its table entry";
    EXPECT_FALSE(Manager().CurrentGDLevel().decorated);
    Manager().SetDecorationData(0, 4);
    Manager().SetDecorationData(2, 7);
    Manager().SaveDecorationToPrefs();
    EXPECT_FALSE(w.prefs().HasKey("GD2")) << "not decorated: nothing written";
    Manager().FlagDecorated();
    Manager().SaveDecorationToPrefs();
    EXPECT_EQ(w.prefs().GetString("GD2"), "4,0,7,");
    // Loading level 1 replaces the current level, so what the next load shows has to come from the
    // preferences and not from memory.
    Manager().LoadGardenDecorationLevel(1);
    Manager().LoadGardenDecorationLevel(2);
    EXPECT_EQ(Slots(), (std::vector<int>{4, 0, 7}));
    EXPECT_TRUE(Manager().CurrentGDLevel().decorated);
    // Level numbers start at 1 and the table at 0, so index 1 is level 2.
    EXPECT_EQ(Manager().gardenDecorationLevels[1].indexesOfSprites, (std::vector<int>{0, 0, 0}))
        << "the designer's table entry is never changed by play";
}

TEST(Decoration, StoredTextsReadAsWholeNumbers) {
    struct Case {
        const char* stored;
        std::vector<int> slots;
        const char* log;
    } cases[] = {
        {"2,0,1,", {2, 0, 1}, nullptr},
        {"12,3,10,", {12, 3, 10}, nullptr},  // two-digit indexes come back whole
        {"2,0,1", {2, 0, 1}, nullptr},
        {"", {}, nullptr},
        {"1,x,3,", {1, 3}, "Decoration GD1: 'x' is not a number; skipped"},
        {"1, 2,", {1}, "Decoration GD1: ' 2' is not a number; skipped"},
    };
    for (auto& c : cases) {
        TestWorld w;
        w.LoadDocument(kGardenScene);
        // The text has to be stored before the load, which is the step that parses it.
        PlayerPrefs::SetString("GD1", c.stored);
        Manager().LoadGardenDecorationLevel(1);
        EXPECT_EQ(Slots(), c.slots) << c.stored;
        EXPECT_TRUE(Manager().CurrentGDLevel().decorated) << c.stored;
        if (c.log) {
            EXPECT_TRUE(w.Logged(c.log)) << c.stored;
        }
    }
}

TEST(Decoration, TwoDigitIndexesRoundTrip) {
    TestWorld w;
    w.LoadDocument(kGardenScene);
    Manager().LoadGardenDecorationLevel(1);
    Manager().SetDecorationData(1, 12);
    Manager().FlagDecorated();
    Manager().SaveDecorationToPrefs();
    Manager().LoadGardenDecorationLevel(1);
    // The table's 1, 2, 0 with slot 1 changed; reading digit by digit would give 1, 1, 2, 0
    // instead.
    EXPECT_EQ(Slots(), (std::vector<int>{1, 12, 0}));
    EXPECT_EQ(Manager().GetDecorationData(1), 12);
}

TEST(Decoration, SlotsOutsideTheListAreRefused) {
    TestWorld w;
    w.LoadDocument(kGardenScene);
    Manager().LoadGardenDecorationLevel(1);
    Manager().SetDecorationData(3, 5);
    Manager().SetDecorationData(-1, 5);
    // A refused read answers -1, which no picture index in these tests uses.
    EXPECT_EQ(Manager().GetDecorationData(3), -1);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(w.Logged("SetDecorationData refused: slot 3 of 3"));
    EXPECT_TRUE(w.Logged("GetDecorationData refused: slot 3 of 3"));
}

}  // namespace
}  // namespace kg::test
