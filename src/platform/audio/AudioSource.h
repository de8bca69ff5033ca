#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace kg {

// One entry of the record of what played (tests and headless runs read it).
struct AudioPlayRecord {
    double time = 0;     // real seconds since the engine started
    std::string object;  // name of the source's object
    std::string clip;    // asset path of the clip
};

// A sound source on an object. Playing lasts the clip's length (read from the sound file's
// header, else `length`), or until Stop when it loops. The sound itself goes through the
// AudioOutput service when one is installed; without it the game runs silent with the same state.
// The clip is handed to the output when the object comes alive, so it is decoded before a tap.
class AudioSource : public Component {
public:
    AudioClip clip;
    // Other lines to say instead (a praise library): the first Play of a run says `clip`, each
    // later one one of `clip` and these at random, never the one this library said last, also
    // when its scene has been loaded anew.
    std::vector<AudioClip> alternatives;
    bool playOnAwake = false;
    bool loop = false;
    float volume = 1;     // 0..1, times the app-wide AudioListener volume
    float length = 0.5f;  // seconds, used when the clip's file gives no length

    // Starts the clip from its beginning (again, when already playing).
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds one play of the clip lasts (of the line said last, for a library).
    double ClipLength() const;
    // The clip the last Play said (`clip` until the first).
    const AudioClip& Said() const { return said_ ? said_ : clip; }
    void SetVolume(float v);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Plays a clip once with no source object (`by` names who asked, in the record), at the
    // app-wide volume: sounds of the device layer, such as a toast's.
    static void PlayOnce(const std::string& clipPath, const std::string& by);

    // A spoken line: a clip under sounds/phrases, letters, words, numbers or toasts. While one
    // plays, the music (looping sources of other clips) plays at kDuckedShare of its volume and
    // comes back when the last line has ended, so the voice is heard over it.
    static bool IsVoiceClip(const std::string& clipPath);
    static constexpr float kDuckedShare = 0.3f;
    // This source is music held down under a spoken line right now.
    bool Ducked() const { return ducked_; }

    // What played in this run, in order: the newest records, at least kKeptPlays of them (a
    // long run drops the oldest half at a time), so hours of play keep a bounded record.
    static const std::vector<AudioPlayRecord>& PlayLog();
    // How many records have been dropped from the front: PlayLog()[i] is play number
    // PlayLogDropped() + i of the run.
    static std::uint64_t PlayLogDropped();
    static constexpr std::size_t kKeptPlays = 4096;
    // Names of the objects that played, in order (a short form of PlayLog for tests).
    static std::vector<std::string> PlayedObjects();

    ~AudioSource() override;

private:
    bool ClipFileFound() const;
    float OutputVolume() const;
    bool IsMusic() const { return loop && !IsVoiceClip(clip.path); }
    // A spoken line of `seconds` starts now: every music source ducks until it has ended.
    static void VoiceStarts(double seconds);
    void SetDucked(bool ducked);
    Routine ComeBackAfterVoice();

    AudioClip Choose() const;

    AudioClip said_;
    bool ducked_ = false;
    bool comingBack_ = false;

    // The file handed to the output when the object came alive, given back when it goes.
    std::string preloaded_;
    bool playing_ = false;
    double startedAt_ = 0;
};

}  // namespace kg
