/*
 * Drives a small engine frame by frame through TestWorld and checks hook order, messages,
 * destruction, routines, scene loads, document errors and templates. Probe components append
 * entries such as "a:Awake" to Probe::trace, which is shared by the tests, so it is cleared before
 * the step being judged. Scenes come from inline JSON or from the fixture content folder. Destroys
 * and loads by name take effect in a frame, not at the call, so tests look at the state on both
 * sides of that frame.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace kg::test {
namespace {

// Content root for the tests that load scenes and templates by name; the others pass their
// documents inline.
const std::filesystem::path kFixtures = std::filesystem::path(KG_SOURCE_DIR) / "tests/fixtures/content";

class EngineTest : public ::testing::Test {
protected:
    // The types must be registered before a document names them, and the trace is static, so
    // entries of an earlier test would still be in it.
    void SetUp() override {
        RegisterTestComponents();
        Probe::trace.clear();
    }
};

// A is active and carries two components that can answer one message. B is inactive and C below it
// is not marked so itself, which shows that a child sleeps with its parent.
const char* kTwoProbes = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "tag": "a"}, {"type": "Echo"}]},
  {"name": "B", "active": false, "components": [{"type": "Probe", "tag": "b"}],
   "children": [{"name": "C", "components": [{"type": "Probe", "tag": "c"}]}]}
]})";

TEST_F(EngineTest, HooksRunInOrderAndInactiveObjectsWakeOnlyWhenActivated) {
    TestWorld w;
    w.LoadDocument(kTwoProbes);
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start"}));
    Probe::trace.clear();
    w.FindAny("B")->SetActive(true);
    // Activation wakes the branch at once, parent first, and each object gets Awake and OnEnable
    // before the next one is reached. Start is missing here because it waits for the next frame.
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"b:Awake", "b:OnEnable", "c:Awake", "c:OnEnable"}));
    Probe::trace.clear();
    w.Frame();
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"b:Start", "c:Start"}));
    Probe::trace.clear();
    w.FindAny("B")->SetActive(false);
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"b:OnDisable", "c:OnDisable"}));
    EXPECT_FALSE(w.Find("C"));
    EXPECT_TRUE(w.FindAny("B/C"));
}

TEST_F(EngineTest, MessageReachesEveryComponentWithTheMethodAndUnknownOnesAreLogged) {
    TestWorld w;
    w.LoadDocument(kTwoProbes);
    Probe::trace.clear();
    w.Find("A")->SendMessage("Ping");
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"a:Ping", "echo:Ping"}));
    // A message nobody answers is no error for the caller; it just leaves a line in the log.
    w.Find("A")->SendMessage("Nope");
    EXPECT_TRUE(w.Logged("SendMessage Nope has no receiver on A"));
}

TEST_F(EngineTest, DestroyedObjectTestsFalseKeepsItsFieldsAndIgnoresOperations) {
    TestWorld w;
    w.LoadDocument(kTwoProbes);
    Ref<GameObject> a = w.Find("A");
    Ref<Probe> probe = a->GetComponent<Probe>();
    Destroy(a);
    EXPECT_TRUE(a) << "destroy takes effect at the end of the frame";
    EXPECT_FALSE(w.Find("A")) << "but lookups no longer see it";
    w.Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(probe);
    // A reference to a destroyed object tests false but can still be read through, so late callers
    // get the old name and tag instead of a crash.
    EXPECT_EQ(a->name(), "A");
    EXPECT_EQ(probe->tag, "a");
    a->SetActive(false);
    a->SendMessage("Ping");
    EXPECT_FALSE(a->GetComponent<Probe>());
    EXPECT_FALSE(a->AddComponent<Probe>());
    // OnDestroy is still the last entry, so neither SetActive nor SendMessage reached the dead
    // object.
    EXPECT_EQ(Probe::trace.back(), "a:OnDestroy");
}

TEST_F(EngineTest, DelayedDestroyAndDelayedCallHappenOnTime) {
    TestWorld w(0.01);
    w.LoadDocument(kTwoProbes);
    auto a = w.Find("A");
    // Due at 0.1, so with steps of 0.01 the object is still there at 0.09 and gone at 0.10.
    Destroy(a, 0.1);
    a->GetComponent<Probe>()->Invoke("Add", 0.05);  // a delayed call passes no argument
    w.AdvanceUntil(0.04);
    EXPECT_EQ(a->GetComponent<Probe>()->value, 0);
    w.AdvanceUntil(0.05);
    // The 0 in the entry is the value the operation gets when the delayed call brings no argument.
    EXPECT_EQ(Probe::trace.back(), "a:Add0");
    w.AdvanceUntil(0.09);
    EXPECT_TRUE(a);
    w.AdvanceUntil(0.10);
    EXPECT_FALSE(a);
}

// The times follow from steps of 0.01: NextFrame resumes at 0.01, the wait of 0.2 counts from
// there and ends at 0.21, the condition first holds at 0.50, and the zero wait costs one more
// frame, 0.51.
TEST_F(EngineTest, RoutineWaitsResumeOnTheFirstFrameAtOrAfterTheirTime) {
    TestWorld w(0.01);
    w.LoadDocument(kTwoProbes);
    auto probe = w.Find("A")->GetComponent<Probe>();
    std::vector<std::pair<std::string, double>> seen;
    auto routine = [&]() -> Routine {
        seen.push_back({"start", Time::time()});
        co_await NextFrame();
        seen.push_back({"frame", Time::time()});
        co_await WaitForSeconds(0.2);
        seen.push_back({"0.2s", Time::time()});
        co_await WaitUntil([&] { return Time::time() >= 0.5; });
        seen.push_back({"cond", Time::time()});
        co_await WaitForSeconds(0);
        seen.push_back({"zero", Time::time()});
    };
    probe->StartCoroutine(routine());
    ASSERT_EQ(seen.size(), 1u) << "a routine runs at once up to its first wait";
    w.AdvanceUntil(1.0);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[1].second, 0.01, 1e-9);
    EXPECT_NEAR(seen[2].second, 0.21, 1e-9);
    EXPECT_NEAR(seen[3].second, 0.50, 1e-9);
    EXPECT_NEAR(seen[4].second, 0.51, 1e-9) << "a zero wait still yields one frame";
}

TEST_F(EngineTest, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeWaits) {
    TestWorld w(0.01);
    w.LoadDocument(kTwoProbes);
    auto probe = w.Find("A")->GetComponent<Probe>();
    int game = 0, real = 0;
    // Coroutine lambdas must outlive their routines: their captures live in the lambda object.
    auto gameWait = [&]() -> Routine {
        co_await WaitForSeconds(0.1);
        ++game;
    };
    auto realWait = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.1);
        ++real;
    };
    probe->StartCoroutine(gameWait());
    probe->StartCoroutine(realWait());
    Time::SetTimeScale(0);
    // Twenty frames of 0.01 give 0.2 s of real time, twice what the real-time wait needs, while
    // game time stays at 0.
    for (int i = 0; i < 20; ++i) w.Frame();
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(Time::time(), 0);
    Time::SetTimeScale(1);
    // None of the game wait ran down while the scale was 0, so it needs its full 0.1 s now.
    w.Advance(0.1);
    EXPECT_EQ(game, 1);
}

TEST_F(EngineTest, RoutineEndsWhenStoppedOrWhenItsObjectIsDestroyed) {
    TestWorld w(0.01);
    w.LoadDocument(kTwoProbes);
    auto probe = w.Find("A")->GetComponent<Probe>();
    int ticks = 0, stoppedTicks = 0;
    // The counter is a parameter, which the coroutine's own frame keeps, so this loop does not
    // depend on captures in the lambda object.
    auto loop = [](int& counter) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++counter;
        }
    };
    probe->StartCoroutine(loop(ticks));
    auto handle = probe->StartCoroutine(loop(stoppedTicks));
    w.Frame();
    // Both loops have ticked once by now; after the stop only the other one goes on, which gives 1
    // and 2 after the second frame.
    probe->StopCoroutine(handle);
    w.Frame();
    EXPECT_EQ(stoppedTicks, 1);
    EXPECT_EQ(ticks, 2);
    Destroy(w.Find("A"));
    w.Frame();
    // Read after the frame that carries out the destroy, since the object lives to the end of that
    // frame and its routine may tick once more in it.
    int before = ticks;
    for (int i = 0; i < 5; ++i) w.Frame();
    EXPECT_EQ(ticks, before) << "object destroyed while a routine still points at it";
    // The scheduler must also have let go of both routines, the stopped one and the one whose
    // object is gone.
    EXPECT_EQ(w.engine().Routines().Count(), 0u);
}

TEST_F(EngineTest, RoutineStartedByNameWithArgument) {
    TestWorld w(0.01);
    w.LoadDocument(kTwoProbes);
    auto probe = w.Find("A")->GetComponent<Probe>();
    // The argument becomes the length of the wait: the routine is still waiting at 0.29 and done
    // at 0.30.
    probe->StartCoroutine("Wait", 0.3f);
    w.AdvanceUntil(0.29);
    EXPECT_EQ(Probe::trace.back(), "a:wait");
    w.AdvanceUntil(0.30);
    EXPECT_EQ(Probe::trace.back(), "a:waited");
    // An unknown routine name is logged with the component's type and starts nothing.
    probe->StartCoroutine("Missing");
    EXPECT_TRUE(w.Logged("StartCoroutine: Probe has no routine \"Missing\""));
}

TEST_F(EngineTest, PersistentObjectsSurviveLoadsAndTheRestIsDestroyed) {
    TestWorld w(0.01, kFixtures);
    w.Load("First");
    auto keeper = w.Find("Keeper");
    auto local = w.Find("Local");
    // Has to come before the load; Local gets no such mark and goes with its scene.
    DontDestroyOnLoad(keeper.get());
    Probe::trace.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(w.SceneName(), "First") << "the load happens at the next frame";
    w.Frame();
    EXPECT_EQ(w.SceneName(), "Second");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(local);
    EXPECT_TRUE(w.Find("Keeper"));
    EXPECT_TRUE(w.Find("Other"));
    // The order matters as much as the entries: the old scene's objects are disabled and destroyed
    // before the first object of the new scene wakes.
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"local:OnDisable", "local:OnDestroy", "other:Awake",
                                                      "other:OnEnable", "other:Start"}));
}

TEST_F(EngineTest, SceneLoadedFiresAfterAwakeAndBeforeStartAndHandlersDetach) {
    TestWorld w(0.01, kFixtures);
    std::vector<std::string> seen;
    // The handler notes the latest trace entry, which shows how far the new scene has come, then
    // removes itself under the same key while it is being called. The second load therefore adds
    // nothing to the list.
    SceneManager::sceneLoaded().Add(7, "H", [&](Scene& s, LoadSceneMode) {
        seen.push_back(s.name() + " after " + Probe::trace.back());
        SceneManager::sceneLoaded().Remove(7, "H");
    });
    w.Load("Second");
    w.Load("First");
    EXPECT_EQ(seen, (std::vector<std::string>{"Second after other:OnEnable"}));
}

TEST_F(EngineTest, RefusedLoadsKeepTheCurrentScene) {
    TestWorld w(0.01, kFixtures);
    w.Load("First");
    struct Case {
        std::string name;
        std::string error;
    } cases[] = {
        {"", "Scene name is empty; nothing to load"},
        {"Scene7", "Scene 'Scene7' is not in the build"},
    };
    for (auto& c : cases) {
        // TryLoadScene hands the reason back, while LoadScene returns false and logs the same
        // reason with a suffix.
        EXPECT_EQ(SceneManager::TryLoadScene(c.name).error(), c.error);
        EXPECT_FALSE(SceneManager::LoadScene(c.name));
        EXPECT_TRUE(w.Logged(c.error + "; the load is refused"));
    }
    EXPECT_EQ(w.engine().RequestLoad(5).error(), "Scene build position 5 is out of range");
    // Loads happen at the next frame, so without this frame a wrongly accepted request would go
    // unnoticed.
    w.Frame();
    EXPECT_EQ(w.SceneName(), "First");
    EXPECT_TRUE(w.Find("Local"));
}

// Each message gives the file, then the path of the object at fault: 'X/Y' for a child, '?' for an
// object without a name.
TEST_F(EngineTest, BadSceneDocumentsAreRefusedNamingFileAndObject) {
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
         "Bad.json: object 'X': unknown component type \"Nope\""},
        {R"({"objects": [{"name": "X", "children": [{"name": "Y", "components": [{"type": "Probe", "colour": 1}]}]}]})",
         "Bad.json: object 'X/Y': unknown field \"colour\" of Probe"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "value": "three"}]}]})",
         "Bad.json: object 'X': Probe.value: expected an integer"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Button", "onClick": [{"target": "X", "method": "Fly"}]}]}]})",
         "Bad.json: object 'X': Button.onClick: no component on 'X' has an operation \"Fly\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "MenuManager", "ratePopUp": "Missing/Thing"}]}]})",
         "Bad.json: object 'X': MenuManager.ratePopUp: no object at path 'Missing/Thing'"},
        {R"({"objects": [{"name": "X", "size": 3}]})", "Bad.json: object 'X': unknown key \"size\""},
        {R"({"objects": [{"tag": "T"}]})", "Bad.json: object '?': an object needs a \"name\""},
    };
    for (auto& c : cases) {
        TestWorld w;
        // A good scene is in place first, so the checks after the refused document can show that
        // it was left whole.
        w.LoadDocument(R"({"objects": [{"name": "Stay"}]})", "Good");
        auto err = w.TryLoadDocument(c.doc, "Bad");
        EXPECT_EQ(err, c.error) << c.doc;
        w.Frame();
        EXPECT_EQ(w.SceneName(), "Good");
        EXPECT_TRUE(w.Find("Stay"));
    }
}

// Self holds a reference to itself, and Child refers to the Parent that holds it. Counted
// references in a ring never reach zero on their own, so the ring has to be broken when the scene
// goes.
TEST_F(EngineTest, ObjectsThatReferenceEachOtherAreFreedWithTheirScene) {
    TestWorld w;
    const char* doc = R"({"objects": [
      {"name": "Self", "components": [{"type": "Button", "onClick": [{"target": "Self", "method": "Click"}]}]},
      {"name": "Parent", "children": [{"name": "Child", "components": [{"type": "MenuManager", "ratePopUp": "Parent"}]}]}
    ]})";
    w.LoadDocument(doc);
    // Weak pointers watch the objects without keeping them alive, and the temporary references
    // from Find end with this statement.
    std::weak_ptr<GameObject> self = w.Find("Self").shared(), parent = w.Find("Parent").shared();
    w.LoadDocument(R"({"objects": []})", "Next");
    EXPECT_TRUE(self.expired()) << "memory goes when the last reference goes";
    EXPECT_TRUE(parent.expired());
    // A refused document leaves nothing behind either.
    EXPECT_NE(w.TryLoadDocument(R"({"objects": [{"name": "A", "components": [{"type": "MenuManager", "ratePopUp": "A"}]},
                                                {"name": "B", "components": [{"type": "Nope"}]}]})"),
              "");
}

TEST_F(EngineTest, AComponentKeepsItsObjectReadableAfterBothAreDestroyed) {
    TestWorld w;
    w.LoadDocument(kTwoProbes);
    Ref<Probe> probe = w.Find("A")->GetComponent<Probe>();
    Destroy(w.Find("A"));
    w.Frame();
    EXPECT_FALSE(probe);
    // Owner still reaches the destroyed object for reading, whereas gameObject gives a reference
    // that tests false. The check is fatal because the next line follows the pointer.
    ASSERT_NE(probe->Owner(), nullptr);
    EXPECT_EQ(probe->Owner()->name(), "A");
    EXPECT_FALSE(probe->gameObject());
}

TEST_F(EngineTest, InstantiateBuildsTheTemplateAtAPositionUnderAParent) {
    TestWorld w(0.01, kFixtures);
    w.Load("First");
    auto parent = w.Find("Local");
    // With the parent at x = 10, a piece asked for at world x = 3 must end up at local x = 3 - 10
    // = -7, which proves that the position given to Instantiate is a world position.
    parent->transform().SetPosition({10, 0, 0});
    Probe::trace.clear();
    auto piece = w.engine().Instantiate("Piece", Vector3{3, 4, 0}, parent.get());
    ASSERT_TRUE(piece);
    // Awake and OnEnable run inside Instantiate; Start is not in the trace yet.
    EXPECT_EQ(Probe::trace, (std::vector<std::string>{"piece:Awake", "piece:OnEnable"}));
    EXPECT_EQ(piece->transform().Position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(piece->transform().LocalPosition(), (Vector3{-7, 4, 0}));
    EXPECT_EQ(piece->FindChild("Shadow")->transform().Position(), (Vector3{3, 3, 0}));
    EXPECT_TRUE(w.Find("Local/Piece/Shadow"));
    // A missing template yields an empty reference and a log line naming the file, so callers have
    // to test the result.
    EXPECT_FALSE(w.engine().Instantiate("NoSuchTemplate"));
    EXPECT_TRUE(w.Logged("Instantiate: templates/NoSuchTemplate.json: cannot be read (No such file or directory)"));
}

}  // namespace
}  // namespace kg::test
