#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Text.h"

namespace kg {

// The grown-up task in front of every web address the game opens: a number written out in
// words ("forty-seven") must be typed on a keypad of ten digits. A grown-up needs two taps; a
// child who cannot read yet, tapping at random, types one of 90 numbers and passes about once
// in a hundred tries. The right number opens the address; a wrong one, the close control or
// the back key just removes the gate. Built from templates/AdultGate.json by the device
// services; the template also says "Ask a grown-up" aloud as the gate appears.
class AdultGate : public Component {
public:
    static constexpr const char* kTemplate = "AdultGate";
    static constexpr int kDigits = 2;

    std::string url;    // opened after a right answer (set by the device)
    std::string scene;  // or this scene loaded instead (a screen for grown-ups)
    Ref<Text> question;  // designer-set: where the task is written
    Ref<Text> typed;     // designer-set: the digits typed so far

    // The task, drawn on the gate's first frame: 21 to 99, two different digits.
    int answer = -1;
    std::string entered;

    void Start() override;
    // The key of this digit (0 to 9) was tapped.
    void Choose(int digit);
    // The close control or the back key: nothing is opened.
    void Cancel();

    // 21 to 99 in English words ("forty-seven"); "" outside that range.
    static std::string NumberInWords(int n);
    // A task number drawn with the game's random numbers.
    static int DrawAnswer();

private:
    void ShowTyped();
    // Keeps the panel the same size on screen whatever the scene's camera shows.
    void FitToCamera();
    void Close(const std::string& logLine);
    bool done_ = false;
};

}  // namespace kg
