// Every sound the game names is shipped, and the mixer's decoder plays it for as long as the
// game thinks it lasts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "platform/audio/MixerOutput.h"
#include "platform/audio/SoundHeader.h"
#include "platform/core/Stats.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = KG_SOURCE_DIR;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sound paths named in a file, or in the files of a folder with these extensions: asset path ->
// the first file naming it.
void CollectNames(const fs::path& where, const std::set<std::string>& extensions, std::map<std::string, std::string>& names) {
    static const std::regex sound(R"(sounds/[A-Za-z0-9_/\-]+\.[a-z0-9]+)");
    auto scan = [&](const fs::path& file) {
        const std::string text = Read(file);
        for (std::sregex_iterator m(text.begin(), text.end(), sound), end; m != end; ++m)
            names.emplace(m->str(), fs::relative(file, kRoot).string());
    };
    if (fs::is_regular_file(where)) return scan(where);
    for (const auto& e : fs::recursive_directory_iterator(where))
        if (e.is_regular_file() && extensions.count(e.path().extension().string())) scan(e.path());
}

TEST(SoundAssets, EverySoundThatScenesTemplatesTheCatalogAndTheCodeNameIsAnOggFileWithALength) {
    std::map<std::string, std::string> names;
    CollectNames(kRoot / "scenes", {".json"}, names);
    CollectNames(kRoot / "templates", {".json"}, names);
    CollectNames(kRoot / "src", {".cpp", ".h"}, names);
    CollectNames(kRoot / "assets/catalog.json", {}, names);
    ASSERT_GT(names.size(), 100u) << "the scan found the scenes' sounds";
    for (const auto& [name, namedBy] : names) {
        SCOPED_TRACE(name + " named by " + namedBy);
        EXPECT_EQ(fs::path(name).extension(), ".ogg") << "the game ships Ogg Vorbis sounds, made by tools/make_assets.sh";
        const SoundHeader header = ReadSoundHeader(kRoot / "assets" / name);
        EXPECT_TRUE(header.found) << "add it to tools/make_assets.py and run tools/make_assets.sh";
        ASSERT_TRUE(header.seconds);
        EXPECT_GT(*header.seconds, 0.04);
    }
}

// The real mixer on SDL's dummy device: decoding needs no sound card.
class MixerOnDummyDevice : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string note;
        mixer = MixerOutput::Open(note);
        ASSERT_TRUE(mixer) << note;
    }
    void TearDown() override {
        mixer.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    std::unique_ptr<MixerOutput> mixer;
};

TEST_F(MixerOnDummyDevice, EveryShippedSoundDecodesToTheLengthItsHeaderGives) {
    int sounds = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "assets/sounds")) {
        if (!e.is_regular_file()) continue;
        SCOPED_TRACE(fs::relative(e.path(), kRoot).string());
        ++sounds;
        EXPECT_EQ(e.path().extension(), ".ogg") << "only the shipped format lies here";
        ASSERT_TRUE(mixer->Preload(e.path()));
        const auto header = ReadSoundHeader(e.path());
        ASSERT_TRUE(header.seconds);
        // The device's rate is not the file's: resampling may round by a frame or two.
        EXPECT_NEAR(mixer->DecodedSeconds(e.path()), *header.seconds, 0.002);
    }
    EXPECT_GT(sounds, 100);
    // Decoded at the rate and channels they are made at: 16-bit mono at 22,050 Hz.
    StatsLine line;
    mixer->AddStats(line);
    double seconds = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "assets/sounds"))
        if (e.is_regular_file()) seconds += mixer->DecodedSeconds(e.path());
    EXPECT_NEAR(static_cast<double>(line.Get("sound_bytes")), seconds * 22050 * 2, 0.001 * seconds * 22050 * 2);
}

// Sounds a live source preloaded are kept whatever they weigh; sounds whose sources are gone
// stay until the decoded sounds pass the budget, then go.
TEST_F(MixerOnDummyDevice, DecodedSoundsNoSourceNeedsAreLetGoPastTheBudget) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "assets/sounds"))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 2u);
    auto bytes = [&] {
        StatsLine line;
        mixer->AddStats(line);
        return static_cast<std::size_t>(line.Get("sound_bytes"));
    };
    const fs::path last = files.back();
    files.pop_back();
    for (auto& f : files) ASSERT_TRUE(mixer->Preload(f));
    const std::size_t held = bytes();
    ASSERT_GT(held, MixerOutput::kSoundBudget) << "the shipped sounds outweigh the budget, or this shows nothing";
    for (auto& f : files) mixer->Release(f);
    EXPECT_EQ(bytes(), held) << "nothing goes before memory is wanted";
    ASSERT_TRUE(mixer->Preload(last));
    EXPECT_LE(bytes(), MixerOutput::kSoundBudget);
    EXPECT_GT(mixer->DecodedSeconds(last), 0) << "the sound just asked for stays";
    // The first sound, the least recently used, went first; asked for again, it is decoded whole
    // again, and the budget still holds.
    const auto header = ReadSoundHeader(files.front());
    ASSERT_TRUE(header.seconds);
    EXPECT_NEAR(mixer->DecodedSeconds(files.front()), *header.seconds, 0.002);
    EXPECT_LE(bytes(), MixerOutput::kSoundBudget);
}

TEST_F(MixerOnDummyDevice, AFileThatIsMissingOrNotASoundIsRefusedWithoutHarm) {
    const fs::path bad = fs::temp_directory_path() / "kg-not-a-sound.ogg";
    std::ofstream(bad, std::ios::binary) << "OggS and then nothing a decoder wants";
    for (const fs::path& file : {bad, kRoot / "assets/sounds/no_such_sound.wav"}) {
        SCOPED_TRACE(file.string());
        EXPECT_FALSE(mixer->Preload(file));
        EXPECT_EQ(mixer->DecodedSeconds(file), 0);
    }
    fs::remove(bad);
}

}  // namespace
}  // namespace kg::test
