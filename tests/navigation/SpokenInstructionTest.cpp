/*
 * Checks the spoken side of the game: that screens say their instruction once on arrival and again
 * on request, and that music is lowered while someone speaks. The first test loads real scenes,
 * counts entries in the AudioSource play log with Plays, and presses the ear button through Tap.
 * The second builds its own scene and times overlapping voice lines by their clip lengths. Counts
 * are compared with the number taken after arrival, so the order of waiting, counting and tapping
 * matters.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dButton.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Counts the log entries whose clip path matches exactly; each comparison adds 0 or 1. A line that
// is restarted counts again, since the log records plays and not finished lines.
int Plays(const std::string& clip) {
    int n = 0;
    for (auto& r : AudioSource::PlayLog()) n += r.clip == clip;
    return n;
}

// Scenes use two button kinds, so the Button is tried first and the Tk2dButton second, which needs
// a press followed by a release. ASSERT_TRUE leaves this helper alone on failure; the calling test
// goes on.
void Tap(TestWorld& w, const std::string& object) {
    auto go = w.Find(object);
    if (auto ui = go->GetComponent<Button>()) return ui->Click();
    auto button = go->GetComponent<Tk2dButton>();
    ASSERT_TRUE(button) << object;
    button->Press();
    button->Release(true);
}

// An object without an Image must carry a SpriteRenderer, as the second lookup is not checked.
std::string Picture(GameObject& go) {
    if (auto ui = go.GetComponent<Image>()) return ui->GetSprite().path;
    return go.GetComponent<SpriteRenderer>()->GetSprite().path;
}

// Every activity and the selection say what to do when they open, and the ear button (one look
// everywhere) says it again, once a tap.
TEST(SpokenInstruction, EachScreenSaysItsInstructionOnArrivalAndAgainOnTheEar) {
    struct Case {
        const char* scene;
        const char* clip;
    } table[] = {
        {"Selection", "sounds/phrases/pick_a_game.ogg"},
        {"FruitScene", "sounds/phrases/tap_a_fruit.ogg"},
        {"VegitableScene", "sounds/phrases/tap_a_vegetable.ogg"},
        {"MiniGame1", "sounds/phrases/catch_the_fruit.ogg"},
        {"MiniGame2", "sounds/phrases/put_the_numbers.ogg"},
        {"Scene7", "sounds/phrases/match_letters.ogg"},
        {"AlphabetPairs", "sounds/phrases/find_the_pair.ogg"},
        {"ToyStikerScene", "sounds/phrases/pick_a_sticker.ogg"},
        {"TowerStartScreen", "sounds/phrases/climb_the_tower.ogg"},
        {"GardenMap", "sounds/phrases/pick_a_level.ogg"},
        {"CleaningGarden1", "sounds/phrases/clean_the_garden.ogg"},
        {"GardeningFlowers1", "sounds/phrases/plant_the_seeds.ogg"},
        {"GardenDecoration1", "sounds/phrases/decorate_the_garden.ogg"},
        {"FlowerShop1", "sounds/phrases/make_the_bouquet.ogg"},
        {"MiniGameFruitSlice", "sounds/phrases/slice_the_fruit.ogg"},
    };
    // Seconds of frames, whatever the time scale (the slicing tutorial stops game time).
    auto run = [](TestWorld& w, double seconds) {
        // The divisor matches the step given to TestWorld below: 3 seconds are 150 frames, 4
        // seconds are 200.
        for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) w.Frame();
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.scene);
        TestWorld w(0.02);
        w.Load(c.scene);
        run(w, 3);
        // The baseline for the checks that follow. In Scene7 it is 3, so the two taps must bring
        // it to 4 and 5.
        int arrival = Plays(c.clip);
        // the letter puzzle says it as each of its three boxes grows in (one line, restarted)
        EXPECT_EQ(arrival, std::string(c.scene) == "Scene7" ? 3 : 1);
        run(w, 4);
        EXPECT_EQ(Plays(c.clip), arrival) << "said again without being asked";
        auto ear = w.Find("Ear");
        ASSERT_TRUE(ear);
        EXPECT_EQ(Picture(*ear), "sprites/ui_button_ear.png");
        Tap(w, "Ear");
        EXPECT_EQ(Plays(c.clip), arrival + 1);
        Tap(w, "Ear");
        EXPECT_EQ(Plays(c.clip), arrival + 2);
    }
}

// The music starts by itself, while the voice, letter and click sources wait for the test to play
// them.
const char* kMusicAndVoice = R"({"objects": [
  {"name": "bgsound", "components": [{"type": "AudioSource", "clip": "sounds/music_loop.ogg", "loop": true,
     "volume": 0.5, "playOnAwake": true}]},
  {"name": "voice", "components": [{"type": "AudioSource", "clip": "sounds/phrases/well_done.ogg"}]},
  {"name": "letter", "components": [{"type": "AudioSource", "clip": "sounds/letters/b.ogg"}]},
  {"name": "click", "components": [{"type": "AudioSource", "clip": "sounds/click.ogg"}]}
]})";

TEST(MusicDucking, MusicGoesDownUnderSpeechAndComesBackAfterTheLastLine) {
    TestWorld w(0.01);
    w.LoadDocument(kMusicAndVoice);
    auto music = w.Find("bgsound")->GetComponent<AudioSource>();
    auto voice = w.Find("voice")->GetComponent<AudioSource>();
    auto letter = w.Find("letter")->GetComponent<AudioSource>();
    ASSERT_TRUE(music->isPlaying());
    w.Find("click")->GetComponent<AudioSource>()->Play();
    EXPECT_FALSE(music->Ducked()) << "an effect is no speech";

    voice->Play();
    EXPECT_TRUE(music->Ducked());
    // With a voice line of length V, the letter starts at 0.6 V and the next check falls at 1.1 V.
    // The voice is over by then, so the letter alone must be holding the music down; this needs a
    // letter clip longer than half of V.
    w.Advance(voice->ClipLength() * 0.6);
    letter->Play();  // a second line before the first has ended keeps it down until its own end
    w.Advance(voice->ClipLength() * 0.5);
    EXPECT_TRUE(music->Ducked());
    // A full letter length more goes past the letter's end by 0.5 V, so nothing is speaking any
    // longer.
    w.Advance(letter->ClipLength());
    EXPECT_FALSE(music->Ducked());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.5f) << "ducking leaves the designer's volume alone";
}

}  // namespace
}  // namespace kg::test
