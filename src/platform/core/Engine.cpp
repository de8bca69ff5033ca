/*
 * Drives a game run one frame at a time: it moves the clocks on, installs a requested scene, then
 * runs physics steps, component updates, routines, delayed calls and destroys in a fixed order.
 * Work asked for during a frame waits in pending_, pendingStart_, delayed_ or destroys_ until its
 * own point, so most hooks may ask for it freely. A scene is built when it is requested and
 * swapped in at the next frame. SecondsUntil reads the same queues to tell a resting loop when to
 * wake. The component flags awoken_, enableCalled_ and started_ keep the lifecycle hooks paired
 * and in order.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <limits>

#include "platform/core/AudioOutput.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryPrefs.h"
#include "platform/core/MotionSource.h"
#include "platform/core/SceneBuilder.h"

namespace kg {
namespace {
// Does not own the engine: the constructor sets it, and the destructor clears it if it still
// points to that engine.
Engine* g_current = nullptr;
// Slack, in seconds, for sums of doubles that land just short of a due time: an accumulator at
// 0.0199999999 still counts as a full 0.02 step.
constexpr double kTimeEpsilon = 1e-6;

// Reads and parses a JSON file; a refusal names the file.
Status ReadJsonFile(const std::filesystem::path& path, const std::string& shownName, nlohmann::json& out) {
    std::string text;
    if (const Status read = BoundedFile::Read(path, BoundedFile::kSceneBytes, text); !read.ok())
        return read.Prefixed(shownName + ": ");
    // parse throws on malformed text; here that becomes a Status like any other refusal, and `out`
    // keeps its earlier value.
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return Status::Error(shownName + ": not valid JSON (" + e.what() + ")");
    }
    return Status::Ok();
}

// Calls fn on the object first, then on its descendants, depth first.
template <class Fn>
void ForSubtree(GameObject& go, const Fn& fn) {
    fn(go);
    // A copy, so that fn may attach or detach children during the walk. It is taken after fn(go),
    // so changes made by that call are already in it.
    auto children = go.Children();
    for (auto& ch : children) ForSubtree(*ch, fn);
}
}  // namespace

Engine::Engine(Options options)
    : contentRoot_(std::move(options.contentRoot)),
      prefs_(std::move(options.prefs)),
      audio_(std::move(options.audio)),
      fixedStep_(options.fixedStep),
      maxDeltaTime_(options.maxDeltaTime),
      autosaveSeconds_(options.autosaveSeconds) {
    // From here on prefs_ is never null, which is why the rest of the class uses it unchecked.
    if (!prefs_) prefs_ = MakeMemoryPrefs();
    // Both scenes exist before the first load, so active_ and persistent_ can be dereferenced at
    // any time. The index -1 is also what BuildIndexOf gives for a name outside the build.
    active_ = std::make_unique<Scene>("", -1);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    g_current = this;
}

Engine::~Engine() {
    // The run is over: objects are released without hooks (OnApplicationQuit is the place to clean up).
    for (auto* scene : {active_.get(), persistent_.get()})
        for (auto& r : scene->Roots()) r->MarkDestroyedRecursive();
    if (pending_)
        for (auto& r : pending_->scene->Roots()) r->MarkDestroyedRecursive();
    // The physics world goes first, all at once: colliders released after it find it gone,
    // instead of leaving it one by one (which Box2D does in time quadratic in their number when
    // no step has run since they came).
    physics_.reset();
    behaviours_.clear();
    // An engine made after this one may have taken the pointer over and must keep it. The scenes
    // are members and are released after this body, when this engine is no longer current.
    if (g_current == this) g_current = nullptr;
}

// Needs a living engine; code that may run without one asks HasCurrent() first.
Engine& Engine::Current() { return *g_current; }

RunState& CurrentRunState() {
    if (g_current) return g_current->State();
    // Outside any engine (a plain unit test of a value class, a tool): one state of its own.
    static RunState detached;
    return detached;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

// The service accessors (Input, Tweens, Physics, Platform) are defined beside their services,
// so that the core includes none of them; what the resting loop asks of the tween engine goes
// through MotionSource.

void Engine::RequestQuit(int code) {
    // The first request wins: RequestQuit(1) followed by RequestQuit(0) leaves 1, until ForgetQuit
    // clears it.
    if (!quitCode_) quitCode_ = code;
}

// ---------------------------------------------------------------- frame loop

void Engine::Frame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    // Real time takes the whole interval, game time only the capped and scaled part. With the
    // default cap and a time scale of 0.5, a 2 second stall adds 2 to realTime_, but
    // unscaledDeltaTime_ is 0.333 and deltaTime_ 0.167.
    realTime_ += realSeconds;
    unscaledDeltaTime_ = std::min(realSeconds, maxDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    // Cleared before any game code runs, so a change made during this frame is still set
    // afterwards and makes SecondsUntil return 0.
    timeScaleChanged_ = false;
    ++frame_;
    detail::CurrentRoutineClock() = {time_, realTime_, frame_};

    // First, so that objects of the new scene wake before the input hooks and get their Start and
    // first Update in this same frame.
    FinishLoad();
    queue_.Drain();
    RunHooks(FramePhase::Input);
    RunFixedSteps();
    RunStartAndUpdate();
    routines_.Resume();
    RunHooks(FramePhase::Tweens);
    RunDelayedCalls();
    RunHooks(FramePhase::Services);
    // Writers other than the progress store leave saving to the platform: a periodic save keeps
    // what a crash can lose to the last second.
    if (autosaveSeconds_ > 0 && realTime_ - lastAutosave_ + kTimeEpsilon >= autosaveSeconds_) {
        // Set to the current time instead of moved on by one interval, so a stall of many seconds
        // leads to one save, not to a save in each of the following frames.
        lastAutosave_ = realTime_;
        prefs_->Save();
    }
    // After everything above that may ask for a destroy and before the render hooks, so an object
    // destroyed without delay during the frame is gone by the time those run.
    RunDestroys();
    RunHooks(FramePhase::Render);
}

AudioOutput* Engine::Audio() {
    if (!audio_ && audioOpener_) {
        // The opener is taken out before it is called, so it runs at most once: if it returns null
        // the run stays silent, and later calls do not try again.
        auto open = std::move(audioOpener_);
        audioOpener_ = {};
        audio_ = open();
    }
    return audio_.get();
}

double Engine::SecondsUntilWork() const { return SecondsUntil(true); }

// The second test leaves tweens out of the count, so it holds only if everything else could rest.
bool Engine::OnlyTweensRun() const { return motion_ && motion_->Running() && SecondsUntil(false) > 0; }

double Engine::SecondsUntil(bool countTweens) const {
    // The conditions that need the very next frame come first and return at once; after them the
    // result is the smallest of the remaining waits, or infinity if there is none.
    if (pending_ || !pendingStart_.empty() || !queue_.Empty() || timeScaleChanged_) return 0;
    if (countTweens && motion_ && motion_->Running()) return 0;  // a running tween moves something every frame
    // A component that changes the world in its Update (a spawner, a stopwatch, a falling block)
    // needs every frame: a frozen game is worse than a frame too many.
    for (const auto& c : behaviours_)
        if (c->KeepsLoopAwake()) return 0;
    double soonest = routines_.SecondsUntilDue(time_, realTime_, timeScale_);
    // Turns a due time on the game clock into real seconds: at time 10 with scale 0.5, something
    // due at 12 is 4 real seconds away. At scale 0 the game clock stands still, so the wait has no
    // end; an overdue entry gives 0.
    auto inGameTime = [&](double due) {
        if (timeScale_ <= 0) return std::numeric_limits<double>::infinity();
        return std::max(0.0, (due - time_) / timeScale_);
    };
    for (const auto& d : delayed_) soonest = std::min(soonest, inGameTime(d.due));
    for (const auto& d : destroys_) soonest = std::min(soonest, inGameTime(d.due));
    // Only unsaved changes need the autosave: a still screen sleeps until something happens.
    if (autosaveSeconds_ > 0 && prefs_->HasUnsavedChanges())
        soonest = std::min(soonest, std::max(0.0, lastAutosave_ + autosaveSeconds_ - realTime_));
    for (const auto& q : wakeUpQueries_) soonest = std::min(soonest, std::max(0.0, q()));
    return soonest;
}

// Queries stay for the engine's lifetime, so whatever the callable captures must remain valid that
// long.
void Engine::AddWakeUpQuery(std::function<double()> secondsUntilDue) { wakeUpQueries_.push_back(std::move(secondsUntilDue)); }

void Engine::AdvanceIdle(double realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(realSeconds > 0)) return;
    realTime_ += realSeconds;
    // The frame count and fixedAccumulator_ are left alone: slept time does not lead to physics
    // steps that have to be caught up.
    time_ += realSeconds * timeScale_;
}

void Engine::RunHooks(FramePhase phase) {
    auto it = hooks_.find(phase);
    if (it == hooks_.end()) return;
    // Puts the previous phase back on every way out, also when a hook throws, so RunningPhase()
    // does not keep naming a phase that has ended.
    struct Restore {
        std::optional<FramePhase>& slot;
        std::optional<FramePhase> outer;
        ~Restore() { slot = outer; }
    } restore{runningPhase_, runningPhase_};
    runningPhase_ = phase;
    for (size_t i = 0; i < it->second.size(); ++i) it->second[i]();
}

void Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) { hooks_[phase].push_back(std::move(hook)); }

void Engine::RunFixedSteps() {
    // Works on scaled time, and the remainder carries over: with a 0.02 step, a frame of 0.05 runs
    // two steps and leaves 0.01 for the next. At time scale 0 nothing is added and no step runs.
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // Ten steps at most per frame: with the default 0.02 step that is 0.2 seconds, less than the
    // 1/3 second a frame may bring.
    while (fixedAccumulator_ + kTimeEpsilon >= fixedStep_ && steps < 10) {
        fixedAccumulator_ -= fixedStep_;
        ++steps;
        inFixedStep_ = true;
        // The count is fixed up front, so components attached by a FixedUpdate wait for a later
        // step.
        const size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            // A copied pointer rather than a reference: FixedUpdate may attach components, and the
            // growing vector would move its elements.
            auto c = behaviours_[i];
            if (c->started_ && c->IsActiveAndEnabled()) c->FixedUpdate();
        }
        RunHooks(FramePhase::FixedStep);
        inFixedStep_ = false;
    }
    if (steps == 10) fixedAccumulator_ = 0;  // far behind: drop the backlog rather than spiral
}

void Engine::RunStartAndUpdate() {
    // The list is taken out first: components enabled by a Start go into a fresh pendingStart_ and
    // get their own Start in the next frame.
    auto starts = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& w : starts) {
        auto c = w.lock();
        // A component switched off and on again before its Start is listed twice; started_ makes
        // the second entry harmless.
        if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;  // re-queued by OnEnable
        // Set before the call, so a component that disables and enables itself in its Start is not
        // queued once more.
        c->started_ = true;
        c->Start();
    }
    // Counted after the starts: components started just above get their first Update in this
    // frame, while those attached meanwhile are skipped because started_ is still false.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        auto c = behaviours_[i];
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    }
    // Dead components are removed only here, after the walks by index. Until then they stay in the
    // list, so other walks over it have to check for them.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), [](auto& c) { return !c->Alive(); }),
                      behaviours_.end());
}

void Engine::Invoke(Component& c, const std::string& method, double delay) {
    // The due time is on the game clock, so the wait stretches or stops with the time scale. The
    // frame number keeps a call with no delay out of the frame that asked for it: asked for in
    // frame 7, it runs in frame 8 at the earliest.
    delayed_.push_back({std::static_pointer_cast<Component>(c.shared_from_this()), method, time_ + std::max(0.0, delay), frame_});
}

void Engine::CancelInvoke(const Component& c) {
    // Drops all calls of this component, whatever their method, and also clears entries whose
    // owner no longer exists.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [&](const Delayed& d) {
                                      auto o = d.owner.lock();
                                      return !o || o.get() == &c;
                                  }),
                   delayed_.end());
}

void Engine::RunDelayedCalls() {
    std::vector<Delayed> due;
    std::vector<Delayed> keep;
    // Due calls are set apart before any of them runs, because a called method may use Invoke or
    // CancelInvoke and so change delayed_. They run in the order they were asked for, not by due
    // time.
    for (auto& d : delayed_) {
        if (d.frame < frame_ && time_ + kTimeEpsilon >= d.due) due.push_back(d);
        else keep.push_back(d);
    }
    delayed_ = std::move(keep);
    // Only destroyed owners are passed over; a disabled component still gets its call.
    for (auto& d : due)
        if (auto c = d.owner.lock(); c && c->Alive()) c->CallMethod(d.method);
}

// ---------------------------------------------------------------- destroy

void Engine::Destroy(GameObject* go, double delay) {
    if (!go || !go->Alive()) return;
    // Marked at once, so lookups skip the object for the rest of the frame although its hooks run
    // later. With a delay it can still be found until its time comes.
    if (delay <= 0) go->MarkPendingDestroy();
    destroys_.push_back({go->shared_from_this(), time_ + std::max(0.0, delay)});
}

void Engine::Destroy(Component* c, double delay) {
    if (!c || !c->Alive()) return;
    destroys_.push_back({c->shared_from_this(), time_ + std::max(0.0, delay)});
}

void Engine::RunDestroys() {
    // OnDisable and OnDestroy may ask for further destroys, which the next pass handles in the
    // same frame. The limit of 8 stops endless chains; what is left over waits for the next frame.
    for (int pass = 0; pass < 8 && !destroys_.empty(); ++pass) {
        std::vector<PendingDestroy> due, keep;
        for (auto& d : destroys_) (time_ + kTimeEpsilon >= d.due ? due : keep).push_back(d);
        destroys_ = std::move(keep);
        if (due.empty()) break;
        for (auto& d : due) {
            auto target = d.target.lock();
            // A target may have gone earlier in this batch, for example as a child of a destroyed
            // object or because it was queued twice.
            if (!target || !target->Alive()) continue;
            if (auto go = std::dynamic_pointer_cast<GameObject>(target)) DestroyNow(*go);
            else if (auto c = std::dynamic_pointer_cast<Component>(target)) DestroyNow(*c);
        }
    }
}

void Engine::DisableTree(GameObject& root) {
    ForSubtree(root, [](GameObject& go) {
        auto comps = go.Components();
        for (auto& c : comps) {
            if (c->Alive() && c->enableCalled_) {
                // Cleared before the hook, so an OnDisable that deactivates the object again does
                // not get a second call.
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    });
}

void Engine::DestroyNow(GameObject& go) {
    if (!go.Alive()) return;
    // Detaching below may release the last other owner; this keeps the object valid to the end of
    // the function.
    auto keep = go.shared_from_this();
    go.MarkPendingDestroy();
    // The whole tree is disabled before the first OnDestroy, and the objects are marked dead only
    // after the last one, so each hook still finds its relatives alive.
    DisableTree(go);
    ForSubtree(go, [](GameObject& g) {
        auto comps = g.Components();
        for (auto& c : comps)
            if (c->Alive() && c->awoken_) c->OnDestroy();
    });
    // A child is owned by its parent and a root by its scene, so only one of the two has to let
    // go.
    if (go.Parent()) go.DetachFromParent();
    else if (go.GetScene()) go.GetScene()->RemoveRoot(&go);
    go.MarkDestroyedRecursive();
}

void Engine::DestroyNow(Component& c) {
    if (!c.Alive()) return;
    // RemoveComponent may drop the last other owner, and the component is still used after it.
    auto keep = c.shared_from_this();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    if (c.owner_) c.owner_->RemoveComponent(&c);
    c.MarkDestroyed();
}

// ---------------------------------------------------------------- activation

void Engine::Awaken(GameObject& go) {
    // May be called again on a tree that is partly awake: the flags skip what has already been
    // done. A parent's components wake before those of its children.
    if (!go.Alive() || !go.activeInHierarchy()) return;
    auto comps = go.Components();
    for (auto& c : comps) {
        if (!c->Alive()) continue;
        if (!c->awoken_) {
            // Set before Awake, so that activating the object from inside Awake does not run it
            // twice.
            c->awoken_ = true;
            behaviours_.push_back(c);
            c->Awake();
        }
        // Checked afresh because Awake may have destroyed or disabled the component or deactivated
        // the object.
        if (c->Alive() && c->enabled_ && !c->enableCalled_ && go.activeInHierarchy()) {
            c->enableCalled_ = true;
            c->OnEnable();
            if (!c->started_) pendingStart_.push_back(c);
        }
    }
    auto children = go.Children();
    for (auto& ch : children)
        if (ch->activeSelf()) Awaken(*ch);
}

void Engine::OnBecameActive(GameObject& go) { Awaken(go); }
void Engine::OnBecameInactive(GameObject& go) { DisableTree(go); }

void Engine::OnComponentAttached(GameObject& go, const std::shared_ptr<Component>& c) {
    // On an inactive object nothing runs yet; Awaken picks the component up when the object
    // becomes active.
    if (!go.activeInHierarchy()) return;
    c->awoken_ = true;
    behaviours_.push_back(c);
    c->Awake();
    if (c->Alive() && c->enabled_ && go.activeInHierarchy() && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
        if (!c->started_) pendingStart_.push_back(c);
    }
}

void Engine::OnComponentEnabledChanged(Component& c, bool on) {
    // Before Awake only the stored enabled state matters, since Awaken reads it later.
    if (!c.owner_ || !c.owner_->activeInHierarchy() || !c.awoken_) return;
    if (on && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
    } else if (!on && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

// ---------------------------------------------------------------- scenes

Status Engine::LoadBuild() {
    nlohmann::json doc;
    if (auto read = ReadJsonFile(contentRoot_ / "scenes" / "build.json", "scenes/build.json", doc); !read.ok())
        return read;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        return Status::Error("scenes/build.json: expected {\"scenes\": [names]}");
    // Reached only once the document has the right shape, so an unreadable file leaves the earlier
    // list in place. A name's position in the list is its build index.
    build_.clear();
    for (auto& s : doc["scenes"]) {
        if (!s.is_string()) return Status::Error("scenes/build.json: scene names must be strings");
        build_.push_back(s.get<std::string>());
    }
    return {};
}

int Engine::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name) return static_cast<int>(i);
    return -1;
}

namespace {
// A refused load also ends the caller's asynchronous operation, with the reason.
Status Refuse(const Status& refusal, const std::shared_ptr<AsyncOperation>& op) {
    // Success passes through untouched: the operation then ends in FinishLoad, when the scene is
    // really in place.
    if (!refusal.ok() && op) {
        op->error = refusal.error();
        op->isDone = true;
    }
    return refusal;
}
}  // namespace

Status Engine::RequestLoad(const std::string& asked, std::shared_ptr<AsyncOperation> op) {
    std::string name = asked;
    if (redirect_ && redirect_->first == asked) {  // once: the boot chain's first stop becomes the asked scene
        name = redirect_->second;
        // Used up even if the load is refused further down.
        redirect_.reset();
    }
    const int index = BuildIndexOf(name);
    if (name.empty()) return Refuse(Status::Error("Scene name is empty; nothing to load"), op);
    // Only names listed in build.json get as far as the file path below.
    if (index < 0) return Refuse(Status::Error("Scene '" + name + "' is not in the build"), op);
    nlohmann::json doc;
    const std::string file = "scenes/" + name + ".json";
    if (auto read = ReadJsonFile(contentRoot_ / file, file, doc); !read.ok()) return Refuse(read, op);
    return Refuse(BuildScene(name, index, doc, file, op), op);
}

Status Engine::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size()))
        return Refuse(Status::Error("Scene build position " + std::to_string(buildIndex) + " is out of range"), op);
    // Goes through the name, so a redirect applies here too, and a name listed twice resolves to
    // its first position.
    return RequestLoad(build_[buildIndex], std::move(op));
}

Status Engine::RequestLoadDocument(const std::string& name, const nlohmann::json& doc, const std::string& file) {
    // The name need not be in the build (the index is then -1), and a redirect is neither applied
    // nor used up.
    return BuildScene(name, BuildIndexOf(name), doc, file, nullptr);
}

Status Engine::BuildScene(const std::string& name, int index, const nlohmann::json& doc, const std::string& file,
                          std::shared_ptr<AsyncOperation> op) {
    if (!doc.is_object() || !doc.contains("objects")) return Status::Error(file + ": expected {\"objects\": [...]}");
    SceneHistory::Role role = SceneHistory::Role::Screen;
    bool menu = false;
    for (auto& [key, value] : doc.items()) {
        if (key == "objects" || key == "comment") continue;
        if (key == "history") {
            if (!value.is_string() || !SceneHistory::ParseRole(value.get<std::string>(), role))
                return Status::Error(file + ": history: expected \"root\" or \"passage\"");
        } else if (key == "menu") {
            if (!value.is_boolean()) return Status::Error(file + ": menu: expected true or false");
            menu = value.get<bool>();
        } else {
            // Unknown keys refuse the load, so a misspelled "menu" is reported instead of silently
            // falling back to the default.
            return Status::Error(file + ": unknown key \"" + key + "\"");
        }
    }
    LoadContext ctx;
    ctx.file = file;
    ctx.contentRoot = contentRoot_;
    auto built = SceneBuilder::Build(doc["objects"], ctx);
    if (!built.status.ok()) return built.status;
    auto scene = std::make_unique<Scene>(name, index);
    scene->SetHistoryRole(role);
    scene->SetMenu(menu);
    for (auto& r : built.roots) scene->AddRoot(r);
    // The last request before a frame wins. The scene it replaces never woke, so its objects are
    // released without hooks. Any refusal has returned by now, so a bad request leaves an earlier
    // pending load as it was.
    if (pending_)
        for (auto& r : pending_->scene->Roots()) r->MarkDestroyedRecursive();
    pending_ = PendingLoad{std::move(scene), std::move(op)};
    return {};
}

void Engine::FinishLoad() {
    if (!pending_) return;
    // Taken out before any hook runs: an OnDestroy or Awake that asks for another load fills an
    // empty pending_, which the next frame handles.
    PendingLoad load = std::move(*pending_);
    pending_.reset();
    auto oldRoots = active_->Roots();
    // The old scene goes with all its hooks while it is still the active one; the persistent scene
    // is not touched.
    for (auto& r : oldRoots) DestroyNow(*r);
    active_ = std::move(load.scene);
    SceneHistory::Enter(active_->name(), active_->historyRole());
    auto roots = active_->Roots();
    // Every root becomes live before the first Awake, so an Awake may reach objects whose own turn
    // has not come.
    for (auto& r : roots) r->SetLiveRecursive(true);
    for (auto& r : roots)
        if (r->Alive() && r->activeSelf()) Awaken(*r);
    if (load.op) {
        load.op->progress = 1;
        load.op->isDone = true;
    }
    // Listeners hear of the scene after its Awake and OnEnable hooks but before its Start hooks,
    // which run later in the frame.
    sceneLoaded_.Fire(*active_, LoadSceneMode::Single);
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    GameObject* root = &go;
    while (root->Parent()) root = root->Parent();
    if (root->GetScene() == persistent_.get() || !root->Alive()) return;
    // Between RemoveRoot and AddRoot no scene holds the object; this pointer does.
    auto keep = std::static_pointer_cast<GameObject>(root->shared_from_this());
    if (root->GetScene()) root->GetScene()->RemoveRoot(root);
    persistent_->AddRoot(keep);
}

// ---------------------------------------------------------------- lookups

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        // Returning here skips the whole subtree, not just the object.
        if (!go.Alive() || go.PendingDestroy()) return;
        // The object's own flag is enough: the walk comes down from a root and has already stopped
        // at any inactive ancestor.
        if (!includeInactive && !go.activeSelf()) return;
        visit(go);
        auto children = go.Children();
        for (auto& ch : children) walk(*ch);
    };
    for (auto* scene : {active_.get(), persistent_.get()}) {
        auto roots = scene->Roots();
        for (auto& r : roots) walk(*r);
    }
}

Ref<GameObject> Engine::FindFirstObject(const std::function<bool(GameObject&)>& match, bool includeInactive) const {
    // No copies of the child lists: a lookup does not change the scene.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& go) -> GameObject* {
        if (!go.Alive() || go.PendingDestroy() || (!includeInactive && !go.activeSelf())) return nullptr;
        if (match(go)) return &go;
        for (auto& ch : go.Children())
            if (GameObject* hit = walk(*ch)) return hit;
        return nullptr;
    };
    for (auto* scene : {active_.get(), persistent_.get()})
        for (auto& r : scene->Roots())
            if (GameObject* hit = walk(*r))
                return Ref<GameObject>(std::static_pointer_cast<GameObject>(hit->shared_from_this()));
    return {};
}

Ref<GameObject> Engine::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        for (auto* scene : {active_.get(), persistent_.get()}) {
            auto go = SceneBuilder::ResolvePath(scene->Roots(), nameOrPath);
            // An inactive match in the active scene does not end the search; the persistent scene
            // is tried next.
            if (go && go->activeInHierarchy() && !go->PendingDestroy()) return Ref<GameObject>(go);
        }
        return {};
    }
    // Reached only without a slash, so an object whose own name contains one cannot be found by
    // name.
    return FindFirstObject([&](GameObject& go) { return go.name() == nameOrPath; });
}

Ref<GameObject> Engine::FindWithTag(const std::string& tag) const {
    return FindFirstObject([&](GameObject& go) { return go.tag == tag; });
}

std::vector<Ref<GameObject>> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<Ref<GameObject>> out;
    ForEachObject([&](GameObject& go) {
        if (go.tag == tag) out.emplace_back(std::static_pointer_cast<GameObject>(go.shared_from_this()));
    });
    return out;
}

// ---------------------------------------------------------------- objects

Ref<GameObject> Engine::CreateObject(const std::string& name) {
    auto go = std::make_shared<GameObject>(name);
    // The object joins the active scene, so the next load destroys it unless it has been moved out
    // by then.
    active_->AddRoot(go);
    go->SetLiveRecursive(true);
    return Ref<GameObject>(go);
}

const nlohmann::json* Engine::TemplateDocument(const std::string& name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) return it->second.get();
    // The name becomes part of a file path, so separators and parent steps are turned away before
    // it is used.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        Log::Write("Instantiate: bad template name \"" + name + "\"");
        return nullptr;
    }
    auto doc = std::make_unique<nlohmann::json>();
    std::string file = "templates/" + name + ".json";
    if (auto read = ReadJsonFile(contentRoot_ / file, file, *doc); !read.ok()) {
        Log::Write("Instantiate: " + read.error());
        return nullptr;
    }
    // Only successes are cached, so a failed template is read again at the next call. The document
    // sits behind its own pointer, so the returned address holds while the cache grows.
    return (templates_[name] = std::move(doc)).get();
}

Ref<GameObject> Engine::Instantiate(const std::string& templateName, std::optional<Vector3> position, GameObject* parent) {
    const nlohmann::json* doc = TemplateDocument(templateName);
    if (!doc) return {};
    LoadContext ctx;
    ctx.file = "templates/" + templateName + ".json";
    ctx.contentRoot = contentRoot_;
    ctx.placedLater = true;
    // Build takes a list of objects, so the template is wrapped in an array of one; its root is
    // the first result.
    auto built = SceneBuilder::Build(nlohmann::json::array({*doc}), ctx, true);
    if (!built.status.ok()) {
        Log::Write("Instantiate: " + built.status.error());
        return {};
    }
    auto root = built.roots.front();
    // The template's references to objects of the scene it is placed in, found there now.
    Scene* scene = parent && parent->Alive() ? parent->GetScene() : active_.get();
    if (!scene) scene = active_.get();
    ctx.file += " placed in scene '" + scene->name() + "'";
    ctx.resolveName = [scene](const std::string& nameOrPath) -> std::shared_ptr<GameObject> {
        // Follows the slash rule of Find, but searches only the receiving scene and does not ask
        // for the object to be active.
        auto go = nameOrPath.find('/') != std::string::npos ? SceneBuilder::ResolvePath(scene->Roots(), nameOrPath)
                                                            : SceneBuilder::FindByName(scene->Roots(), nameOrPath);
        return go && go->Alive() && !go->PendingDestroy() ? go : nullptr;
    };
    // Runs before the root joins the scene, so a reference that cannot be resolved leaves the
    // scene as it was.
    if (auto placed = ctx.RunPlacement(); !placed.ok()) {
        Log::Write("Instantiate: " + placed.error());
        root->MarkDestroyedRecursive();
        return {};
    }
    if (parent && parent->Alive()) {
        parent->AddChildInternal(root);
        root->SetSceneRecursive(parent->GetScene());
    } else {
        active_->AddRoot(root);
    }
    // Set after parenting, because the position is a world position, and before Awaken, so that
    // Awake already sees the object in its place.
    if (position) root->transform().SetPosition(*position);
    root->SetLiveRecursive(true);
    // Under an inactive parent the object stays asleep until OnBecameActive reaches it.
    if (root->activeInHierarchy()) Awaken(*root);
    return Ref<GameObject>(root);
}

// ---------------------------------------------------------------- application

void Engine::SetPaused(bool paused) {
    // Nothing plays while the app is in the background: the music holds and resumes on return.
    if (auto* audio = AudioIfOpen()) audio->SetPaused(paused);
    // A copy, because a hook may attach components and so change the list. Disabled components are
    // told as well.
    auto all = behaviours_;
    for (auto& c : all)
        if (c->Alive()) c->OnApplicationPause(paused);
    // After the hooks, so that what they wrote to the preferences is saved too.
    if (paused) prefs_->Save();
}

void Engine::Shutdown() {
    auto all = behaviours_;
    for (auto& c : all)
        if (c->Alive()) c->OnApplicationQuit();
    prefs_->Save();
}

}  // namespace kg
