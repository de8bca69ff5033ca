// The sound, particle and material models the decorations and the celebration drive.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AudioOutput.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

// Appends the value lowest byte first, the order both RIFF and Ogg use, whatever the host's own
// order is: 8000 = 0x1F40 becomes 40 1F 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A mono 8-bit WAV of `dataBytes` samples at 8000 Hz, with a chunk the reader must skip.
std::string Wav(std::uint32_t dataBytes) {
    std::string fmt = "fmt ";
    Put32(fmt, 16);
    // The explicit length is needed because the literal holds zero bytes; without it the string
    // would end at the first one.
    fmt += std::string("\x01\x00\x01\x00", 4);  // PCM, one channel
    Put32(fmt, 8000);                           // samples per second
    Put32(fmt, 8000);                           // bytes per second
    fmt += std::string("\x01\x00\x08\x00", 4);  // block align 1, 8 bits
    std::string list = "LIST";
    // The declared size is 3 and leaves out the pad byte, so a reader must step over 4 bytes.
    // Stepping over 3 would make it look for the data chunk one byte early.
    Put32(list, 3);
    list += std::string("abc\0", 4);  // odd size: padded to even
    std::string data = "data";
    Put32(data, dataBytes);
    // 0x80 is the midpoint of unsigned 8-bit samples, so the clip is silence.
    data += std::string(dataBytes, '\x80');
    std::string body = "WAVE" + fmt + list + data;
    std::string out = "RIFF";
    // The RIFF size counts everything after itself, including "WAVE": for 12000 samples 4 + 24 +
    // 12 + 12008 = 12048, in a file of 12056 bytes.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

// One Ogg page of stream 7 carrying `body` (one packet, under 255 bytes); the CRC is left zero.
std::string OggPage(std::uint64_t granule, const std::string& body) {
    std::string page = "OggS";
    page += std::string(2, '\0');  // version, flags
    // Low half first, then high half, which together make the 64-bit position little-endian.
    Put32(page, static_cast<std::uint32_t>(granule));
    Put32(page, static_cast<std::uint32_t>(granule >> 32));
    Put32(page, 7);  // stream serial
    Put32(page, 0);  // page sequence
    Put32(page, 0);  // CRC
    page += static_cast<char>(1);
    // A single length byte describes the body. It must stay under 255, because 255 would mean that
    // the packet goes on in a further segment.
    page += static_cast<char>(body.size());
    return page + body;
}

// An Ogg Vorbis file's skeleton: the identification header (mono, `rate` Hz), then a page whose
// position says `samples` were coded, then a page with no position (a packet that ends on none).
std::string Ogg(std::uint32_t rate, std::uint64_t samples) {
    std::string id = std::string("\x01vorbis", 7);
    Put32(id, 0);      // version
    id += '\x01';      // channels
    Put32(id, rate);
    id += std::string(13, '\0');  // bitrates, block sizes, framing
    // All bits set is Ogg's mark for a page on which no packet ends. The length has to come from
    // the page before it: 6000 samples / 8000 Hz = 0.75 s.
    return OggPage(0, id) + OggPage(samples, "audio") + OggPage(~std::uint64_t{0}, "more");
}

// A content root of its own with sound files, made fresh for each test.
class AudioModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path gives each test of this fixture its own folder, so one
        // test's TearDown cannot remove files another is using.
        root = fs::temp_directory_path() / ("kg-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "assets/sounds");
        // Each temporary stream is flushed and closed at the end of its statement, so the files
        // are complete before the world below is created.
        std::ofstream(root / "assets/sounds/clap.wav", std::ios::binary) << Wav(12000);  // 1.5 s
        // 30 bytes break off inside the fmt chunk, which spans bytes 12 to 35, so there is no data
        // chunk to measure.
        std::ofstream(root / "assets/sounds/broken.wav", std::ios::binary) << Wav(12000).substr(0, 30);
        std::ofstream(root / "assets/sounds/tune.ogg", std::ios::binary) << Ogg(8000, 6000);  // 0.75 s
        // 70 bytes keep the whole identification page but end inside the header of the second
        // page, so the rate is there and the sample position is not.
        std::ofstream(root / "assets/sounds/cut.ogg", std::ios::binary) << Ogg(8000, 6000).substr(0, 70);
        std::ofstream(root / "assets/sounds/noise.ogg", std::ios::binary) << "OggS not a sound";
        std::ofstream(root / "assets/sounds/tune.flac", std::ios::binary) << "fLaC, a format of its own";
        w = std::make_unique<TestWorld>(0.01, root);
    }
    void TearDown() override {
        // The world goes first, so nothing in it can still be using the folder when it is deleted.
        w.reset();
        fs::remove_all(root);
    }
    Ref<AudioSource> Source(const std::string& name) { return w->Find(name)->GetComponent<AudioSource>(); }

    fs::path root;
    std::unique_ptr<TestWorld> w;
};

// The order of precedence is the file's header, then the length field, then 0.5 s. Clap and Tune
// ignore their field of 9; Flac falls back to 0.8 without a log line; Broken and Noise have no
// field and get 0.5; Cut and Gone use their field but are logged.
TEST_F(AudioModelTest, PlayingLastsTheClipLengthFromTheFileHeaderElseTheLengthField) {
    w->LoadDocument(R"({"objects": [
      {"name": "Clap", "components": [{"type": "AudioSource", "clip": "sounds/clap.wav", "length": 9}]},
      {"name": "Tune", "components": [{"type": "AudioSource", "clip": "sounds/tune.ogg", "length": 9}]},
      {"name": "Flac", "components": [{"type": "AudioSource", "clip": "sounds/tune.flac", "length": 0.8}]},
      {"name": "Broken", "components": [{"type": "AudioSource", "clip": "sounds/broken.wav"}]},
      {"name": "Cut", "components": [{"type": "AudioSource", "clip": "sounds/cut.ogg", "length": 0.3}]},
      {"name": "Noise", "components": [{"type": "AudioSource", "clip": "sounds/noise.ogg"}]},
      {"name": "Gone", "components": [{"type": "AudioSource", "length": 0.6}]}]})");
    Source("Gone")->clip = AudioClip{"sounds/gone.wav"};  // named by code: a scene naming it is refused at load
    struct Row {
        const char* name;
        double seconds;
        const char* logged;  // the file named in a log line, if any
    };
    for (Row r : {Row{"Clap", 1.5, nullptr}, Row{"Tune", 0.75, nullptr}, Row{"Flac", 0.8, nullptr},
                  Row{"Broken", 0.5, "cannot read the length of sounds/broken.wav"},
                  Row{"Cut", 0.3, "cannot read the length of sounds/cut.ogg"},
                  Row{"Noise", 0.5, "cannot read the length of sounds/noise.ogg"},
                  Row{"Gone", 0.6, "missing sound file sounds/gone.wav"}}) {
        SCOPED_TRACE(r.name);
        auto s = Source(r.name);
        EXPECT_NEAR(s->ClipLength(), r.seconds, 1e-4);
        // The rows share one world and its clock, so each one's times are counted from its own
        // start.
        double t0 = w->Now();
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        // One frame before the end the source must still play, and at the end it must have
        // stopped, which pins the length to a single 0.01 s step.
        w->AdvanceUntil(t0 + r.seconds - 0.01);
        EXPECT_TRUE(s->isPlaying());
        w->AdvanceUntil(t0 + r.seconds);
        EXPECT_FALSE(s->isPlaying());
        if (r.logged) {
            const std::string line(r.logged);
            // Splits the expected line after its last space, since the log names the full path:
            // "sounds/gone.wav" becomes the root, then "assets", then that name. The message
            // itself may hold spaces, but the file name may not.
            const auto file = line.rfind(' ') + 1;
            EXPECT_EQ(w->CountLogged("Audio: " + line.substr(0, file) + (root / "assets" / line.substr(file)).string()), 1)
                << "once, however often it plays";
        }
    }
}

TEST_F(AudioModelTest, PlayOnAwakeLoopStopAndThePlayRecord) {
    w->LoadDocument(R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": true, "loop": true}]},
      {"name": "Click", "components": [{"type": "AudioSource", "clip": "sounds/clap.wav"}]}]})");
    EXPECT_TRUE(Source("Music")->isPlaying());
    w->Advance(5);
    EXPECT_TRUE(Source("Music")->isPlaying());  // a loop plays until stopped
    Source("Click")->Play();
    Source("Music")->Stop();
    EXPECT_FALSE(Source("Music")->isPlaying());
    const auto& log = AudioSource::PlayLog();
    // The record is reached through the class rather than a source, so this count also needs it to
    // start empty for the test. Two entries show that Stop adds none.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].object, "Music");
    EXPECT_NEAR(log[0].time, 0, 1e-9);
    EXPECT_EQ(log[1].object, "Click");
    EXPECT_EQ(log[1].clip, "sounds/clap.wav");
    EXPECT_NEAR(log[1].time, 5, 1e-6);
    auto click = Source("Click");
    // The clip lasts 1.5 s and no time has passed since Play, so the silence checked below can
    // only come from hiding the object.
    ASSERT_TRUE(click->isPlaying());
    w->Find("Click")->SetActive(false);  // a hidden source falls silent
    EXPECT_FALSE(click->isPlaying());
}

// Records what reaches the mixer.
struct FakeMixer : AudioOutput {
    std::vector<std::string> calls;
    bool Preload(const fs::path& file) override {
        calls.push_back("preload " + file.filename().string());
        return true;
    }
    void Play(const AudioSource&, const fs::path& file, bool loop, float volume) override {
        // std::to_string writes six decimals, which is why the expected calls read "0.250000".
        calls.push_back("play " + file.filename().string() + (loop ? " loop " : " once ") + std::to_string(volume));
    }
    void Stop(const AudioSource&) override { calls.push_back("stop"); }
    void SetVolume(const AudioSource&, float v) override { calls.push_back("volume " + std::to_string(v)); }
    void SetMasterVolume(float v) override { calls.push_back("master " + std::to_string(v)); }
};

TEST_F(AudioModelTest, AnInstalledMixerGetsThePlaysWithTheAppWideVolume) {
    auto owned = std::make_shared<FakeMixer>();
    FakeMixer& mixer = *owned;
    // The mixer has to be installed before the document is loaded, or the preload made during
    // loading would not be recorded.
    w->engine().SetAudio(owned);
    w->LoadDocument(R"({"objects": [
      {"name": "Click", "components": [{"type": "AudioSource", "clip": "sounds/clap.wav", "volume": 0.5}]},
      {"name": "Silent", "components": [{"type": "AudioSource"}]}]})");
    AudioListener::SetVolume(0.5f);
    Source("Click")->Play();
    Source("Silent")->Play();  // no clip: recorded, nothing to mix
    Source("Click")->Stop();
    // The play carries the source's volume times the app-wide one, 0.5 * 0.5 = 0.25. The source
    // without a clip adds no call, neither at load nor on Play.
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"preload clap.wav", "master 0.500000", "play clap.wav once 0.250000", "stop"}));
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"Click", "Silent"}));
}

TEST_F(AudioModelTest, ClipsAreDecodedAsTheirObjectsComeAliveAndAMissingFileNeverReachesTheMixer) {
    auto owned = std::make_shared<FakeMixer>();
    FakeMixer& mixer = *owned;
    w->engine().SetAudio(owned);
    w->LoadDocument(R"({"objects": [
      {"name": "Clap", "components": [{"type": "AudioSource", "clip": "sounds/clap.wav"}]},
      {"name": "Later", "active": false, "components": [{"type": "AudioSource", "clip": "sounds/tune.ogg"}]},
      {"name": "Gone", "components": [{"type": "AudioSource"}]}]})");
    Source("Gone")->clip = AudioClip{"sounds/gone.wav"};
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"preload clap.wav"}))
        << "a hidden object's clip waits until it shows";
    // Fetched with FindAny because the object is still inactive; showing it is what triggers the
    // preload of tune.ogg.
    w->FindAny("Later")->SetActive(true);
    Source("Gone")->Play();
    Source("Gone")->Play();
    // Plays by name without a source; the second argument is what the record lists as the object.
    AudioSource::PlayOnce("sounds/gone.wav", "Toast");
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"preload clap.wav", "preload tune.ogg"}));
    // Three plays of the same missing file, two from a source and one by name, share a single log
    // line.
    EXPECT_EQ(w->CountLogged("Audio: missing sound file " + (root / "assets/sounds/gone.wav").string()), 1);
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"Gone", "Gone", "Toast"}))
        << "the game's record keeps what it asked for";
}

TEST(ParticleModel, PlaysForItsDurationOnGameTimeAndFromAwakeWhenAsked) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Burst", "components": [{"type": "ParticleSystem", "duration": 0.5, "playOnAwake": false}]},
      {"name": "Glow", "components": [{"type": "ParticleSystem", "duration": 0.2}]}]})");
    auto burst = w.Find("Burst")->GetComponent<ParticleSystem>();
    auto glow = w.Find("Glow")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(burst->isPlaying());
    // Glow leaves playOnAwake out and is already playing, so playing from awake is the default;
    // its 0.2 s run from the load.
    EXPECT_TRUE(glow->isPlaying());
    burst->Play();
    w.Advance(0.49);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(glow->isPlaying());
    w.Advance(0.01);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
    // Counts calls to Play, not bursts that ran to their end: the second was stopped at once and
    // still counts.
    EXPECT_EQ(burst->PlayCount(), 2);
}

TEST(MaterialModel, RenderersNamingTheSameMaterialShareOneObject) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "A", "components": [{"type": "MeshRenderer", "material": "Sea"}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "material": "Sea"}]},
      {"name": "C", "components": [{"type": "MeshRenderer", "material": "Sand"}]}]})");
    // Has to stay a reference: a copy would have its own address, and the offset written to it
    // would not reach B.
    auto& a = w.Find("A")->GetComponent<MeshRenderer>()->sharedMaterial();
    a.SetTextureOffset("_MainTex", {0.3f, 0});
    EXPECT_EQ(&a, &w.Find("B")->GetComponent<MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(w.Find("B")->GetComponent<MeshRenderer>()->sharedMaterial().GetTextureOffset("_MainTex"), Vector2(0.3f, 0));
    EXPECT_EQ(w.Find("C")->GetComponent<MeshRenderer>()->sharedMaterial().GetTextureOffset("_MainTex"), Vector2(0, 0));
    // Offsets are kept per texture name, so moving "_MainTex" leaves this one at zero.
    EXPECT_EQ(a.GetTextureOffset("_BumpMap"), Vector2(0, 0));
}

}  // namespace
}  // namespace kg::test
