#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/AudioOutput.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Records what the engine asks of the sound device.
class RecordingOutput : public AudioOutput {
public:
    std::vector<std::string> calls;
    void Play(const AudioSource&, const std::filesystem::path& file, bool, float) override {
        calls.push_back("play " + file.filename().string());
    }
    void Stop(const AudioSource&) override { calls.push_back("stop"); }
    // Volume calls are left out of the record, so they cannot disturb the exact comparison below.
    void SetVolume(const AudioSource&, float) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

TEST(BackgroundAudio, MusicHoldsWhileTheAppIsInTheBackgroundAndGoesOnAfter) {
    TestWorld w(0.01);
    auto shared = std::make_shared<RecordingOutput>();
    RecordingOutput& out = *shared;
    // The output goes in before the document, because playOnAwake starts the clip during the load
    // and that play call must be recorded.
    w.engine().SetAudio(shared);
    w.LoadDocument(R"({"objects": [{"name": "bgsound", "components": [
      {"type": "AudioSource", "clip": "sounds/music_loop.ogg", "loop": true, "playOnAwake": true}]}]})");
    w.engine().SetPaused(true);
    w.engine().SetPaused(false);
    // The whole list is compared, so an extra stop or a second play fails too.
    EXPECT_EQ(out.calls, (std::vector<std::string>{"play music_loop.ogg", "pause", "resume"}))
        << "held and resumed, never stopped and restarted from the top";
    EXPECT_TRUE(w.Find("bgsound")->GetComponent<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace kg::test
