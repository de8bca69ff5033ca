#include <gtest/gtest.h>

#include <set>

#include "DeviceTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/AdultGate.h"
#include "platform/device/Application.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"

namespace kg::test {
namespace {

const char* kAddress = "https://example.org/kidsgame/privacy-policy";

class AdultGateTest : public DeviceTest {
protected:
    // Asks for the address and lets the gate draw its task.
    Ref<AdultGate> OpenGate() {
        Application::OpenURL(kAddress);
        w->Frame();
        auto gate = w->Find("AdultGate");
        return gate ? gate->GetComponent<AdultGate>() : Ref<AdultGate>();
    }
    void Tap(int choice) {
        w->Find("AdultGate/Panel/Choice" + std::to_string(choice))->GetComponent<Button>()->Click();
        w->Frame();
    }
    std::string Label(int choice) {
        return w->Find("AdultGate/Panel/Choice" + std::to_string(choice) + "/Label")->GetComponent<Text>()->text;
    }
};

TEST_F(AdultGateTest, AsksAGrownUpForTheNumberInWordsAndOpensOnTheRightAnswer) {
    Start();
    auto gate = OpenGate();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(opened.empty()) << "nothing opens before the answer";
    ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
    EXPECT_EQ(AudioSource::PlayLog()[0].clip, "sounds/phrases/ask_a_grown_up.wav") << "spoken: ask a grown-up";

    ASSERT_EQ(gate->numbers.size(), 3u);
    EXPECT_EQ(std::set<int>(gate->numbers.begin(), gate->numbers.end()).size(), 3u);
    const int answer = gate->numbers.at(gate->answerIndex);
    EXPECT_EQ(w->Find("AdultGate/Panel/Question")->GetComponent<Text>()->text,
              "For grown-ups: tap " + AdultGate::NumberInWords(answer));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Label(i), std::to_string(gate->numbers[i]));

    Tap(gate->answerIndex);
    EXPECT_EQ(opened, std::vector<std::string>{kAddress});
    EXPECT_FALSE(w->Find("AdultGate"));
}

TEST_F(AdultGateTest, AWrongAnswerOrTheCloseControlOpensNothing) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "wrong answer");
        Start();
        auto gate = OpenGate();
        ASSERT_TRUE(gate);
        if (close) {
            w->Find("AdultGate/Panel/Close")->GetComponent<Button>()->Click();
            w->Frame();
        } else {
            Tap((gate->answerIndex + 1) % 3);
        }
        EXPECT_FALSE(w->Find("AdultGate"));
        EXPECT_TRUE(opened.empty());
        // The next tap on a link starts over with a new gate.
        ASSERT_TRUE(OpenGate());
    }
}

TEST_F(AdultGateTest, OneGateAtATimeAndNoGateForAddressesThatAreRefusedAnyway) {
    Start();
    Application::OpenURL("file:///etc/passwd");
    w->Frame();
    EXPECT_FALSE(w->Find("AdultGate"));
    ASSERT_TRUE(OpenGate());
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
    EXPECT_EQ(opened, std::vector<std::string>{kAddress});
    w->Frame();
    EXPECT_FALSE(w->Find("AdultGate"));
}

TEST(AdultGateWords, WritesTwoDigitNumbersOut) {
    struct Case {
        int n;
        const char* words;
    } cases[] = {{21, "twenty-one"}, {40, "forty"}, {47, "forty-seven"}, {99, "ninety-nine"}, {20, ""}, {100, ""}};
    for (const auto& c : cases) EXPECT_EQ(AdultGate::NumberInWords(c.n), c.words) << c.n;
}

}  // namespace
}  // namespace kg::test
