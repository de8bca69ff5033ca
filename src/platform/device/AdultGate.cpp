/*
 * Runs the grown-up task: Start draws a number and shows it in words, Choose collects the tapped
 * digits, and the last digit decides. Every ending goes through Close, which sets done_ so that
 * later taps and cancels do nothing. After a right answer the scene is loaded if one is set,
 * otherwise the address is opened.
 */
#include "platform/device/AdultGate.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace kg {
namespace {
// The gate's panel is laid out for a camera that shows 10 world units from bottom to top.
constexpr float kLayoutHalfHeight = 5;
}  // namespace

std::string AdultGate::NumberInWords(int n) {
    static const char* kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    static const char* kUnits[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    if (n < 21 || n > 99) return "";
    // For 47 this takes kTens[4] and adds kUnits[7], giving "forty-seven"; 40 has no unit and
    // stays "forty".
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kUnits[n % 10];
    return words;
}

int AdultGate::DrawAnswer() {
    // Two different digits: a child pressing one key over and over never types it.
    for (;;) {
        const int n = Random::Range(21, 100);
        // 44 is drawn again, 47 is kept.
        if (n / 10 != n % 10) return n;
    }
}

void AdultGate::Start() {
    FitToCamera();
    answer = DrawAnswer();
    entered.clear();
    if (question) question->SetText("For grown-ups: type " + NumberInWords(answer));
    ShowTyped();
    Ref<AdultGate> self = SelfRef<AdultGate>();
    // The handler tests its Ref before use, so it doesn't count on the gate still being there.
    Engine::Current().Input().TakeBack(gameObject(), [self] {
        if (self) self->Cancel();
    });
}

void AdultGate::FitToCamera() {
    auto panel = Owner()->FindChild("Panel");
    if (!panel) return;
    // With an orthographicSize of 10 the scale is 10 / 5 = 2, so the panel grows with the view.
    const float scale = Camera::main()->orthographicSize / kLayoutHalfHeight;
    panel->transform().SetLocalScale({scale, scale, 1});
}

void AdultGate::ShowTyped() {
    if (!typed) return;
    std::string shown;
    for (int i = 0; i < kDigits; ++i) {
        if (i) shown += ' ';
        // After a single tap on 4 this shows "4 _".
        shown += i < static_cast<int>(entered.size()) ? entered[i] : '_';
    }
    typed->SetText(shown);
}

void AdultGate::Choose(int digit) {
    // The range check also keeps entered purely numeric, which std::stoi below needs.
    if (done_ || digit < 0 || digit > 9) return;
    entered += static_cast<char>('0' + digit);
    ShowTyped();
    if (static_cast<int>(entered.size()) < kDigits) return;
    // answer stays negative until Start has drawn a task; until then any entry counts as wrong.
    if (answer < 0 || std::stoi(entered) != answer) {
        Close("Adult gate: wrong answer; nothing opened");
        return;
    }
    // Copied first, because Close has the engine destroy the object that owns these fields.
    const std::string address = url, toLoad = scene;
    Close("Adult gate: right answer");
    if (toLoad.empty()) {
        Engine::Current().Device().OpenUrlNow(address);
        return;
    }
    if (const Status s = Engine::Current().RequestLoad(toLoad); !s.ok()) Log::Write(s.error());
}

void AdultGate::Cancel() {
    if (!done_) Close("Adult gate closed; nothing opened");
}

void AdultGate::Close(const std::string& logLine) {
    done_ = true;
    Log::Write(logLine);
    Engine::Current().Destroy(Owner());
}

}  // namespace kg
