// The sound, particle and material models the decorations and the celebration drive.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A mono 8-bit WAV of `dataBytes` samples at 8000 Hz, with a chunk the reader must skip.
std::string Wav(std::uint32_t dataBytes) {
    std::string fmt = "fmt ";
    Put32(fmt, 16);
    fmt += std::string("\x01\x00\x01\x00", 4);  // PCM, one channel
    Put32(fmt, 8000);                           // samples per second
    Put32(fmt, 8000);                           // bytes per second
    fmt += std::string("\x01\x00\x08\x00", 4);  // block align 1, 8 bits
    std::string list = "LIST";
    Put32(list, 3);
    list += std::string("abc\0", 4);  // odd size: padded to even
    std::string data = "data";
    Put32(data, dataBytes);
    data += std::string(dataBytes, '\x80');
    std::string body = "WAVE" + fmt + list + data;
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

// A content root of its own with sound files, made fresh for each test.
class AudioModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("kg-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "assets/sounds");
        std::ofstream(root / "assets/sounds/clap.wav", std::ios::binary) << Wav(12000);  // 1.5 s
        std::ofstream(root / "assets/sounds/broken.wav", std::ios::binary) << Wav(12000).substr(0, 30);
        std::ofstream(root / "assets/sounds/tune.ogg", std::ios::binary) << "OggS not a wav";
        w = std::make_unique<TestWorld>(0.01, root);
    }
    void TearDown() override {
        w.reset();
        fs::remove_all(root);
    }
    Ref<AudioSource> Source(const std::string& name) { return w->Find(name)->GetComponent<AudioSource>(); }

    fs::path root;
    std::unique_ptr<TestWorld> w;
};

TEST_F(AudioModelTest, PlayingLastsTheClipLengthFromTheWavHeaderElseTheLengthField) {
    w->LoadDocument(R"({"objects": [
      {"name": "Clap", "components": [{"type": "AudioSource", "clip": "sounds/clap.wav", "length": 9}]},
      {"name": "Tune", "components": [{"type": "AudioSource", "clip": "sounds/tune.ogg", "length": 0.8}]},
      {"name": "Broken", "components": [{"type": "AudioSource", "clip": "sounds/broken.wav"}]}]})");
    struct Row {
        const char* name;
        double seconds;
    };
    for (Row r : {Row{"Clap", 1.5}, Row{"Tune", 0.8}, Row{"Broken", 0.5}}) {
        SCOPED_TRACE(r.name);
        auto s = Source(r.name);
        EXPECT_NEAR(s->ClipLength(), r.seconds, 1e-6);
        double t0 = w->Now();
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        w->AdvanceUntil(t0 + r.seconds - 0.01);
        EXPECT_TRUE(s->isPlaying());
        w->AdvanceUntil(t0 + r.seconds);
        EXPECT_FALSE(s->isPlaying());
    }
    EXPECT_EQ(w->CountLogged("Audio: cannot read the length of " + (root / "assets/sounds/broken.wav").string()), 1);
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
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].object, "Music");
    EXPECT_NEAR(log[0].time, 0, 1e-9);
    EXPECT_EQ(log[1].object, "Click");
    EXPECT_EQ(log[1].clip, "sounds/clap.wav");
    EXPECT_NEAR(log[1].time, 5, 1e-6);
    auto click = Source("Click");
    ASSERT_TRUE(click->isPlaying());
    w->Find("Click")->SetActive(false);  // a hidden source falls silent
    EXPECT_FALSE(click->isPlaying());
}

// Records what reaches the mixer.
struct FakeMixer : AudioOutput {
    std::vector<std::string> calls;
    void Play(const AudioSource&, const fs::path& file, bool loop, float volume) override {
        calls.push_back("play " + file.filename().string() + (loop ? " loop " : " once ") + std::to_string(volume));
    }
    void Stop(const AudioSource&) override { calls.push_back("stop"); }
    void SetVolume(const AudioSource&, float v) override { calls.push_back("volume " + std::to_string(v)); }
    void SetMasterVolume(float v) override { calls.push_back("master " + std::to_string(v)); }
};

TEST_F(AudioModelTest, AnInstalledMixerGetsThePlaysWithTheAppWideVolume) {
    auto owned = std::make_shared<FakeMixer>();
    FakeMixer& mixer = *owned;
    w->engine().SetAudio(owned);
    w->LoadDocument(R"({"objects": [
      {"name": "Click", "components": [{"type": "AudioSource", "clip": "sounds/clap.wav", "volume": 0.5}]},
      {"name": "Silent", "components": [{"type": "AudioSource"}]}]})");
    AudioListener::SetVolume(0.5f);
    Source("Click")->Play();
    Source("Silent")->Play();  // no clip: recorded, nothing to mix
    Source("Click")->Stop();
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"master 0.500000", "play clap.wav once 0.250000", "stop"}));
    EXPECT_EQ(AudioSource::PlayedObjects(), (std::vector<std::string>{"Click", "Silent"}));
}

TEST(ParticleModel, PlaysForItsDurationOnGameTimeAndFromAwakeWhenAsked) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "Burst", "components": [{"type": "ParticleSystem", "duration": 0.5, "playOnAwake": false}]},
      {"name": "Glow", "components": [{"type": "ParticleSystem", "duration": 0.2}]}]})");
    auto burst = w.Find("Burst")->GetComponent<ParticleSystem>();
    auto glow = w.Find("Glow")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(burst->isPlaying());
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
    EXPECT_EQ(burst->PlayCount(), 2);
}

TEST(MaterialModel, RenderersNamingTheSameMaterialShareOneObject) {
    TestWorld w;
    w.LoadDocument(R"({"objects": [
      {"name": "A", "components": [{"type": "MeshRenderer", "material": "Sea"}]},
      {"name": "B", "components": [{"type": "MeshRenderer", "material": "Sea"}]},
      {"name": "C", "components": [{"type": "MeshRenderer", "material": "Sand"}]}]})");
    auto& a = w.Find("A")->GetComponent<MeshRenderer>()->sharedMaterial();
    a.SetTextureOffset("_MainTex", {0.3f, 0});
    EXPECT_EQ(&a, &w.Find("B")->GetComponent<MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(w.Find("B")->GetComponent<MeshRenderer>()->sharedMaterial().GetTextureOffset("_MainTex"), Vector2(0.3f, 0));
    EXPECT_EQ(w.Find("C")->GetComponent<MeshRenderer>()->sharedMaterial().GetTextureOffset("_MainTex"), Vector2(0, 0));
    EXPECT_EQ(a.GetTextureOffset("_BumpMap"), Vector2(0, 0));
}

}  // namespace
}  // namespace kg::test
