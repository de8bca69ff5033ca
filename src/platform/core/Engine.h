#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/PrefsStore.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Scene.h"
#include "platform/core/Status.h"
#include "platform/core/SceneLoadedEvent.h"

namespace kg {

class AudioOutput;
class DeviceServices;
class InputSystem;
class MotionSource;
class PhysicsWorld;
class PlatformServices;
class PrimaryAdNetwork;
class RemoteConfigService;
class SecondaryAdNetwork;
class TweenEngine;

// Points of the frame at which platform services run their own per-frame work.
enum class FramePhase {
    Input,       // after the scene load, before physics: deliver pointer and key events
    FixedStep,   // once per fixed physics step, after the components' FixedUpdate
    Tweens,      // after routines
    Services,    // after delayed calls: ad networks, toasts, audio bookkeeping
    Render,      // last
};

// The progress of an asynchronous scene load.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    std::string error;  // set when the load was refused
};

// The engine: scenes, objects, time, routines and the frame loop. One exists at a time;
// the class-level facades (Time, SceneManager, PlayerPrefs, ...) reach it through Current().
class Engine {
public:
    struct Options {
        std::filesystem::path contentRoot;  // holds scenes/, templates/, assets/
        std::unique_ptr<PrefsStore> prefs;  // a memory store when null
        std::shared_ptr<AudioOutput> audio; // where sound goes; a silent run when null
        double fixedStep = 0.02;
        double maxDeltaTime = 1.0 / 3.0;  // a long stall does not jump the game forward further
        double autosaveSeconds = 1.0;     // real seconds between saves of the preference store (0: never)
    };

    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // --- frame loop ---
    // Runs one frame after `realSeconds` of real time have passed (0 for the first frame).
    void Frame(double realSeconds);
    bool QuitRequested() const { return quitCode_.has_value(); }
    int QuitCode() const { return quitCode_.value_or(0); }
    void RequestQuit(int code);
    // Takes a quit request back (long unattended runs that play on past the game's quit button).
    void ForgetQuit() { quitCode_.reset(); }
    // Application pause and resume: tells every component, and saves the preference store.
    void SetPaused(bool paused);
    // Calls OnApplicationQuit everywhere and saves the preference store.
    void Shutdown();

    // --- resting (a window loop sleeps while nothing is due) ---
    // Real seconds until the engine next has work of its own: a component whose per-frame
    // update is not idle (Component::UpdateIsIdle), a delayed call, a routine's wait, a destroy,
    // a scene load, a time scale change, a service's timer or state (see AddWakeUpQuery: awake
    // physics bodies, queued input, ads). 0: the next frame has work; infinity: nothing is due
    // until input arrives.
    double SecondsUntilWork() const;
    // Whether tweens are the only work of the next frame: nothing else is due now. With nobody
    // touching the screen that is motion running by itself (decorations, an entrance), which a
    // window may present at a lower rate.
    bool OnlyTweensRun() const;
    // A service that waits on time tells when it next needs a frame (real seconds from now).
    void AddWakeUpQuery(std::function<double()> secondsUntilDue);
    // Moves both clocks on by `realSeconds` in which the loop slept and nothing was due: unlike
    // Frame, the time is not capped, so waits end when they should.
    void AdvanceIdle(double realSeconds);

    // --- time ---
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return fixedStep_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) {
        const float scale = s < 0 ? 0 : s;
        if (scale != timeScale_) timeScaleChanged_ = true;
        timeScale_ = scale;
    }
    std::uint64_t frameCount() const { return frame_; }

    // --- scenes ---
    // Reads scenes/build.json.
    Status LoadBuild();
    const std::vector<std::string>& Build() const { return build_; }
    int BuildIndexOf(const std::string& name) const;
    // Asks for a scene load at the start of the next frame. The file is read and checked now;
    // the load is refused (and nothing changes) when the name or the file is bad.
    Status RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op = nullptr);
    Status RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op = nullptr);
    // Builds a scene from a document right away (tests, tools): replaces the current scene at the next frame.
    Status RequestLoadDocument(const std::string& name, const nlohmann::json& doc, const std::string& file = "<inline>");
    bool LoadPending() const { return static_cast<bool>(pending_); }
    // The next load asked for `from` opens `to` instead, once: a run started at a scene of its
    // choosing plays the boot chain first, which hands over to `to` where it would open `from`.
    void RedirectNextLoad(const std::string& from, const std::string& to) { redirect_ = {from, to}; }
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    SceneLoadedEvent& SceneLoaded() { return sceneLoaded_; }
    // Moves the object's root to the scene that survives loads.
    void DontDestroyOnLoad(GameObject& go);

    // --- objects ---
    // Active object by exact name, or by path "Root/Child" from a scene root.
    Ref<GameObject> Find(const std::string& nameOrPath) const;
    Ref<GameObject> FindWithTag(const std::string& tag) const;
    std::vector<Ref<GameObject>> FindAllWithTag(const std::string& tag) const;
    // Visits every live object of the loaded scenes, depth first (inactive too when asked).
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = false) const;
    // The first live object, depth first, for which `match` holds; the walk stops there.
    // `match` must not change the scene (it is a lookup). Active objects only unless asked.
    Ref<GameObject> FindFirstObject(const std::function<bool(GameObject&)>& match, bool includeInactive = false) const;
    template <class T>
    Ref<T> FindObjectOfType() const;
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType() const;

    // Builds an object from templates/<name>.json at a world position, under a parent (or at the root).
    Ref<GameObject> Instantiate(const std::string& templateName, std::optional<Vector3> position = std::nullopt,
                                GameObject* parent = nullptr);
    Ref<GameObject> Instantiate(const TemplateRef& t, std::optional<Vector3> position = std::nullopt,
                                GameObject* parent = nullptr) {
        return Instantiate(t.name, position, parent);
    }
    // Destroys at the end of this frame, or after `delay` seconds of game time.
    void Destroy(GameObject* go, double delay = 0);
    void Destroy(Component* c, double delay = 0);
    // A new root object in the active scene.
    Ref<GameObject> CreateObject(const std::string& name);

    // --- routines, delayed calls ---
    RoutineScheduler& Routines() { return routines_; }
    void Invoke(Component& c, const std::string& method, double delay);
    void CancelInvoke(const Component& c);

    // --- per-run state ---
    // Class-level state of this run (see RunStatic): fresh for every engine.
    RunState& State() { return runState_; }
    const RunState& State() const { return runState_; }

    // --- services ---
    // Each service is owned by this engine and reached through its interface. The app (or the
    // test world) hands in what it has; the rest get headless defaults on first use.
    PrefsStore& Prefs() { return *prefs_; }
    // Where sound goes; null in a silent run.
    // Where sound goes (null: silent). With an opener instead (SetAudioOpener) the output is made
    // at the first call: a sound device can take a tenth of a second to answer, and the first
    // picture need not wait for a sound nobody has asked for yet.
    AudioOutput* Audio();
    // The output if it exists, without opening one (a volume change with nothing playing).
    AudioOutput* AudioIfOpen() const { return audio_.get(); }
    void SetAudio(std::shared_ptr<AudioOutput> audio) { audio_ = std::move(audio); }
    void SetAudioOpener(std::function<std::shared_ptr<AudioOutput>()> open) { audioOpener_ = std::move(open); }
    // Pointer and key events of the run.
    InputSystem& Input();
    // Null until something asked for Input().
    InputSystem* FindInput() const { return input_.get(); }
    TweenEngine& Tweens();
    // The 2D physics world; made when the first collider or body joins.
    PhysicsWorld& Physics();
    PhysicsWorld* FindPhysics() const { return physics_.get(); }
    // Ad networks, remote configuration and device services, as PlatformServices::Install set
    // them up (headless defaults when nothing did).
    PlatformServices& Platform();
    // Null until installed or first asked for.
    PlatformServices* FindPlatform() const { return platform_.get(); }
    void SetPlatform(std::shared_ptr<PlatformServices> platform) { platform_ = std::move(platform); }
    PrimaryAdNetwork& PrimaryAds();
    SecondaryAdNetwork& SecondaryAds();
    RemoteConfigService& RemoteConfig();
    DeviceServices& Device();
    MainThreadQueue& Queue() { return queue_; }
    const std::filesystem::path& ContentRoot() const { return contentRoot_; }
    std::filesystem::path AssetPath(const std::string& relative) const { return contentRoot_ / "assets" / relative; }
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    // The phase whose hooks run right now; none between them (components, routines, loads).
    std::optional<FramePhase> RunningPhase() const { return runningPhase_; }

    // --- used by GameObject and Component ---
    void OnBecameActive(GameObject& go);
    void OnBecameInactive(GameObject& go);
    void OnComponentAttached(GameObject& go, const std::shared_ptr<Component>& c);
    void OnComponentEnabledChanged(Component& c, bool enabled);

private:
    struct Delayed {
        std::weak_ptr<Component> owner;
        std::string method;
        double due;
        std::uint64_t frame;
    };
    struct PendingDestroy {
        std::weak_ptr<Object> target;
        double due;
    };
    struct PendingLoad {
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> op;
    };

    Status BuildScene(const std::string& name, int index, const nlohmann::json& doc, const std::string& file,
                           std::shared_ptr<AsyncOperation> op);
    void FinishLoad();
    void Awaken(GameObject& go);
    void DisableTree(GameObject& go);
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& c);
    void RunStartAndUpdate();
    void RunFixedSteps();
    void RunDelayedCalls();
    void RunDestroys();
    void RunHooks(FramePhase phase);
    // Real seconds until the next work; running tweens count only when asked.
    double SecondsUntil(bool countTweens) const;
    const nlohmann::json* TemplateDocument(const std::string& name);

    std::filesystem::path contentRoot_;
    RunState runState_;
    std::unique_ptr<PrefsStore> prefs_;
    MainThreadQueue queue_;
    RoutineScheduler routines_;
    SceneLoadedEvent sceneLoaded_;
    std::vector<std::string> build_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<PendingLoad> pending_;
    std::optional<std::pair<std::string, std::string>> redirect_;
    std::vector<std::shared_ptr<Component>> behaviours_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<Delayed> delayed_;
    std::vector<PendingDestroy> destroys_;
    std::map<FramePhase, std::vector<std::function<void()>>> hooks_;
    std::shared_ptr<AudioOutput> audio_;
    std::function<std::shared_ptr<AudioOutput>()> audioOpener_;
    std::shared_ptr<InputSystem> input_;
    std::shared_ptr<TweenEngine> tweens_;
    const MotionSource* motion_ = nullptr;  // the tween engine, once made: the resting loop asks it
    std::shared_ptr<PhysicsWorld> physics_;
    std::shared_ptr<PlatformServices> platform_;
    std::vector<std::function<double()>> wakeUpQueries_;
    std::map<std::string, std::unique_ptr<nlohmann::json>> templates_;
    double time_ = 0, realTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedAccumulator_ = 0;
    double fixedStep_, maxDeltaTime_, autosaveSeconds_, lastAutosave_ = 0;
    float timeScale_ = 1;
    bool timeScaleChanged_ = false;  // since the last frame: the next one runs at the new speed
    std::uint64_t frame_ = 0;
    std::optional<int> quitCode_;
    bool inFixedStep_ = false;
    std::optional<FramePhase> runningPhase_;
};

template <class T>
Ref<T> Engine::FindObjectOfType() const {
    Ref<T> found;
    FindFirstObject([&](GameObject& go) { return static_cast<bool>(found = go.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> Engine::FindObjectsOfType() const {
    std::vector<Ref<T>> out;
    ForEachObject([&](GameObject& go) {
        for (auto& c : go.GetComponents<T>())
            if (c->enabled()) out.push_back(c);
    });
    return out;
}

}  // namespace kg
