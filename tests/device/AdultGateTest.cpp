/*
 * Drives the adult gate the way a player would: a link is requested, the gate appears on the next
 * frame, and its buttons, the back key or raw pointer input answer it. Results are read from the
 * scene, the log and the fixture's list of opened addresses. Input and clicks are followed by
 * frames before a result is checked, because the gate reacts as the engine runs. Two further tests
 * cover a gate that cannot be shown and one that is switched off, and the last checks the number
 * words alone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>

#include "DeviceTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/AdultGate.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Viewport.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"

namespace kg::test {
namespace {

const char* kAddress = "https://example.org/kidsgame/privacy-policy";

// Counts the back presses that reach the scene.
class BackCounter : public Component {
public:
    static inline int count = 0;
    // The counter is static and would carry over from an earlier scene, so a new component starts
    // it again at zero.
    void Awake() override { count = 0; }
    // GetKeyUp adds 1 in the frame of the release and 0 otherwise, so one press and release counts
    // once.
    void Update() override { count += Input::GetKeyUp(KeyCode::Escape); }
};

class AdultGateTest : public DeviceTest {
protected:
    // Asks for the address and lets the gate draw its task.
    Ref<AdultGate> OpenGate() {
        Application::OpenURL(kAddress);
        w->Frame();
        auto gate = w->Find("AdultGate");
        // An empty reference means that no gate came up; callers assert on it before using the
        // gate.
        return gate ? gate->GetComponent<AdultGate>() : Ref<AdultGate>();
    }
    void Key(int digit) {
        w->Find("AdultGate/Panel/Key" + std::to_string(digit))->GetComponent<Button>()->Click();
        w->Frame();
    }
    // Takes a number of two digits and presses the tens first: 47 becomes Key(4), then Key(7).
    void Type(int number) {
        Key(number / 10);
        Key(number % 10);
    }
    std::string Typed() { return w->Find("AdultGate/Panel/Typed/Digits")->GetComponent<Text>()->GetText(); }
};

TEST_F(AdultGateTest, AsksAGrownUpToTypeTheNumberInWordsAndOpensOnTheRightAnswer) {
    Start();
    auto gate = OpenGate();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(opened.empty()) << "nothing opens before the answer";
    ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
    EXPECT_EQ(AudioSource::PlayLog()[0].clip, "sounds/phrases/ask_a_grown_up.ogg") << "spoken: ask a grown-up";

    const int answer = gate->answer;
    ASSERT_GE(answer, 21);
    ASSERT_LE(answer, 99);
    // Two different digits guarantee that swapping them gives a wrong answer, which the next test
    // relies on.
    EXPECT_NE(answer / 10, answer % 10);
    EXPECT_EQ(w->Find("AdultGate/Panel/Question")->GetComponent<Text>()->GetText(),
              "For grown-ups: type " + AdultGate::NumberInWords(answer));
    EXPECT_EQ(Typed(), "_ _");
    Key(answer / 10);
    // One digit fills the first place only, and the gate must wait for the second before it judges
    // the answer.
    EXPECT_EQ(Typed(), std::to_string(answer / 10) + " _");
    EXPECT_TRUE(opened.empty());
    Key(answer % 10);
    EXPECT_EQ(opened, std::vector<std::string>{kAddress});
    EXPECT_FALSE(w->Find("AdultGate"));
}

TEST_F(AdultGateTest, AWrongNumberTheCloseControlOrTheBackKeyOpensNothing) {
    for (const char* how : {"wrong number", "close", "back"}) {
        SCOPED_TRACE(how);
        // Each way of failing gets a new world, since the pass before it ends with a gate still
        // open.
        Start();
        auto gate = OpenGate();
        ASSERT_TRUE(gate);
        const std::string h = how;
        if (h == "close") {
            w->Find("AdultGate/Panel/Close")->GetComponent<Button>()->Click();
            w->Frame();
        } else if (h == "back") {
            w->engine().Input().Push(InputEvent::Key(KeyCode::Escape, true));
            w->engine().Input().Push(InputEvent::Key(KeyCode::Escape, false));
            w->Frame();
            w->Frame();
            w->Frame();
        } else {
            // For 47 this is 7 * 10 + 4, so 74 is typed: the right digits in the wrong order.
            Type(gate->answer % 10 * 10 + gate->answer / 10);  // the digits swapped
        }
        EXPECT_FALSE(w->Find("AdultGate"));
        EXPECT_TRUE(opened.empty());
        // The next tap on a link starts over with a new gate.
        ASSERT_TRUE(OpenGate());
    }
}

TEST_F(AdultGateTest, TheBackKeyClosesTheGateAndNothingBelowSeesIt) {
    // The class has to be registered before the document below names it as a component type.
    Reflect<BackCounter>("BackCounter");
    Start();
    w->LoadDocument(R"({"objects": [{"name": "Sampler", "components": [{"type": "BackCounter"}]}]})");
    ASSERT_TRUE(OpenGate());
    auto& input = w->engine().Input();
    input.Push(InputEvent::Key(KeyCode::Escape, true));
    input.Push(InputEvent::Key(KeyCode::Escape, false));
    for (int i = 0; i < 3; ++i) w->Frame();
    EXPECT_FALSE(w->Find("AdultGate"));
    EXPECT_TRUE(w->Logged("Adult gate closed; nothing opened"));
    // Several frames have passed since the release, so a key event that was merely delayed by the
    // gate would have been counted by now.
    EXPECT_EQ(BackCounter::count, 0) << "the scene below does not also go back";
    input.Push(InputEvent::Key(KeyCode::Escape, true));
    input.Push(InputEvent::Key(KeyCode::Escape, false));
    for (int i = 0; i < 3; ++i) w->Frame();
    EXPECT_EQ(BackCounter::count, 1) << "with the gate gone, back reaches the scene again";
}

// A child taps anywhere on the screen, again and again, until the gate goes away. Over
// thousands of gates on a fixed seed, how often does the address open?
TEST_F(AdultGateTest, RandomTappingPassesTheGateLessThanOnceInFifty) {
    Start();
    // Two separate generators are seeded: the engine's own Random, and a local one for the tap
    // positions. Fixed seeds make the pass rate repeatable from run to run.
    Random::InitState(20261224);
    std::mt19937 taps(7);
    const PixelRect view = Viewport::Current().View();
    std::uniform_real_distribution<float> x(0, static_cast<float>(view.w)), y(0, static_cast<float>(view.h));
    auto& input = w->engine().Input();
    const int kGates = 3000;
    long tapsDone = 0;
    int passed = 0;
    for (int g = 0; g < kGates; ++g) {
        opened.clear();
        ASSERT_TRUE(OpenGate());
        // The limit of 400 taps keeps a gate that never closes from hanging the test; the
        // assertion after the loop then reports it.
        for (int t = 0; t < 400 && w->Find("AdultGate"); ++t, ++tapsDone) {
            const float px = x(taps), py = y(taps);
            input.Push(InputEvent::Move(px, py));
            // Press and release fall in separate frames, so the engine sees the button held before
            // it is let go.
            input.Push(InputEvent::Down(px, py));
            w->Frame();
            input.Push(InputEvent::Up(px, py));
            w->Frame();
        }
        ASSERT_FALSE(w->Find("AdultGate")) << "random taps end every gate";
        // The list was cleared before this gate opened, so anything in it now came from this gate.
        passed += !opened.empty();
        w->Frame();
    }
    const double chance = static_cast<double>(passed) / kGates;
    std::printf("random taps: %ld taps, %d of %d gates passed (%.2f %%)\n", tapsDone, passed, kGates, chance * 100);
    // With 3000 gates the limit of 0.02 allows at most 59 passes.
    EXPECT_LT(chance, 0.02);
    // Guards the result above against being reached with hardly any tapping.
    EXPECT_GT(tapsDone, 10000) << "many thousand taps";
}

TEST_F(AdultGateTest, OneGateAtATimeAndNoGateForAddressesThatAreRefusedAnyway) {
    Start();
    Application::OpenURL("file:///etc/passwd");
    w->Frame();
    EXPECT_FALSE(w->Find("AdultGate"));
    ASSERT_TRUE(OpenGate());
    // A permitted address asked for while a gate is up must not stack a second gate on the first.
    Application::OpenURL("https://example.org/other");
    w->Frame();
    int gates = 0;
    w->engine().ForEachObject([&](GameObject& go) { gates += go.name() == "AdultGate"; });
    EXPECT_EQ(gates, 1);
}

TEST_F(AdultGateTest, WithoutAGateToShowNothingOpens) {
    // Content without templates/AdultGate.json.
    Start({}, false, std::filesystem::path(KG_SOURCE_DIR) / "tests/fixtures/ads");
    Application::OpenURL(kAddress);
    w->Frame();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(w->Logged("Open URL refused: the adult gate could not be shown"));
}

TEST_F(AdultGateTest, SwitchedOffTheAddressOpensAtOnce) {
    ServiceSettings noGate;
    noGate.adultGate = false;
    Start(noGate);
    Application::OpenURL(kAddress);
    // Checked before any frame has run: without the gate the opener is called within OpenURL
    // itself.
    EXPECT_EQ(opened, std::vector<std::string>{kAddress});
    w->Frame();
    EXPECT_FALSE(w->Find("AdultGate"));
}

TEST(AdultGateWords, WritesTwoDigitNumbersOut) {
    struct Case {
        // The last two cases lie outside the gate's range of 21 to 99 and give an empty string.
        int n;
        const char* words;
    } cases[] = {{21, "twenty-one"}, {40, "forty"}, {47, "forty-seven"}, {99, "ninety-nine"}, {20, ""}, {100, ""}};
    for (const auto& c : cases) EXPECT_EQ(AdultGate::NumberInWords(c.n), c.words) << c.n;
}

}  // namespace
}  // namespace kg::test
