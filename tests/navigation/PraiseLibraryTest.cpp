/*
 * Checks that an AudioSource holding a clip plus alternatives varies what it says without an
 * immediate repeat. Say plays the source and collects the line it reports after each Play; the
 * tests then look at that list for neighbours that match and for the number of different lines in
 * it. Two tests build small scenes from JSON, and the last one loads the game's own scenes and
 * also looks for the alternative clips on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// One clip and two alternatives make a library of three lines, which is the 3u expected below.
const char* kLibrary = R"({"objects": [
  {"name": "praise", "components": [{"type": "AudioSource", "clip": "sounds/phrases/well_done.ogg",
     "alternatives": ["sounds/phrases/great_job.ogg", "sounds/phrases/perfect.ogg"]}]}
]})";

// Says the library `times` times; returns what it said, in order.
std::vector<std::string> Say(AudioSource& library, int times) {
    std::vector<std::string> said;
    for (int i = 0; i < times; ++i) {
        library.Play();
        said.push_back(library.Said().path);
        EXPECT_EQ(AudioSource::PlayLog().back().clip, said.back()) << "the record names the line said";
    }
    return said;
}

// Starts at the second entry, so an empty or one-line list passes without a comparison.
void ExpectNoLineTwiceInARow(const std::vector<std::string>& said) {
    for (size_t i = 1; i < said.size(); ++i) EXPECT_NE(said[i], said[i - 1]) << "at " << i;
}

TEST(PraiseLibrary, NeverSaysTheSameLineTwiceInARowAndUsesThemAll) {
    TestWorld w;
    w.LoadDocument(kLibrary);
    auto praise = w.Find("praise")->GetComponent<AudioSource>();
    auto said = Say(*praise, 60);
    EXPECT_EQ(said.front(), "sounds/phrases/well_done.ogg") << "first, the library's own line";
    ExpectNoLineTwiceInARow(said);
    EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), 3u);

    // The scene opened again (a new source): its first line is not the last one heard.
    for (int again = 0; again < 10; ++again) {
        // Taken before the reload, because said is then replaced by the single line of the new
        // source. Each round therefore compares with the line heard just before it, across two
        // different sources.
        const std::string last = said.back();
        w.LoadDocument(kLibrary);
        said = Say(*w.Find("praise")->GetComponent<AudioSource>(), 1);
        EXPECT_NE(said.front(), last);
    }
}

TEST(PraiseLibrary, ASingleLineIsSaidEachTime) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [{"name": "praise", "components": [
        {"type": "AudioSource", "clip": "sounds/phrases/well_done.ogg"}]}]})");
    // A library without alternatives has nothing to switch to, so the no-repeat rule must not
    // silence it or hang it: three plays give three equal entries, which the set folds into one.
    auto said = Say(*w.Find("praise")->GetComponent<AudioSource>(), 3);
    EXPECT_EQ(std::set<std::string>(said.begin(), said.end()), std::set<std::string>{"sounds/phrases/well_done.ogg"});
}

// Each activity's praise at its finish (and the letter puzzle's kind word for a miss) is a
// library of spoken lines that all exist and never repeat twice in a row.
TEST(PraiseLibrary, EveryActivitysLibraryVariesItsLines) {
    struct Case {
        const char* scene;
        const char* object;
        size_t lines;
    } table[] = {
        {"Scene7", "praise", 4},
        {"Scene7", "WrongVoice", 3},
        {"AlphabetPairs", "pairPraise", 4},
        {"MiniGame1", "praise", 4},
        {"MiniGame2", "praise", 4},
        {"MiniGameFruitSlice", "Canvas/PopUps/PopUpMessage", 3},
        {"CleaningGarden1", "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/Praise", 3},
        {"GardeningFlowers1", "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/Praise", 3},
        {"GardenDecoration1", "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/Praise", 3},
        {"FlowerShop1", "Canvas/PopUps/PopUpLevelCompleteGardenDecoration/Praise", 3},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.object);
        TestWorld w;
        w.Load(c.scene);
        auto holder = w.FindAny(c.object);
        ASSERT_TRUE(holder);
        auto library = holder->GetComponent<AudioSource>();
        ASSERT_TRUE(library);
        // The source's own clip counts as a line beside the alternatives, so a row with 4 lines
        // needs 3 alternatives.
        EXPECT_EQ(library->alternatives.size() + 1, c.lines);
        for (const auto& line : library->alternatives) {
            EXPECT_TRUE(AudioSource::IsVoiceClip(line.path)) << line.path;
            EXPECT_TRUE(std::filesystem::is_regular_file(w.engine().AssetPath(line.path))) << line.path;
        }
        // Forty plays for at most four lines leave ample room for each one to turn up.
        auto said = Say(*library, 40);
        ExpectNoLineTwiceInARow(said);
        EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), c.lines);
    }
}

}  // namespace
}  // namespace kg::test
