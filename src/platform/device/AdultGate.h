#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Text.h"

namespace kg {

// The grown-up task in front of every web address the game opens: a number written out in
// words ("forty-seven") must be picked among three numbers, which a child who cannot read yet
// cannot do on purpose. A right answer opens the address; a wrong one or the close control
// just removes the gate. Built from templates/AdultGate.json by the device services; the
// template also says "Ask a grown-up" aloud as the gate appears.
class AdultGate : public Component {
public:
    static constexpr const char* kTemplate = "AdultGate";

    std::string url;                      // opened after a right answer (set by the device)
    Ref<Text> question;                   // designer-set: where the task is written
    std::vector<Ref<Text>> choiceLabels;  // designer-set: the three numbers on the choices

    // The task, drawn on the gate's first frame.
    std::vector<int> numbers;
    int answerIndex = -1;

    void Start() override;
    // The choice with this position was tapped.
    void Choose(int index);
    // The close control: nothing is opened.
    void Cancel();

    // 21 to 99 in English words ("forty-seven"); "" outside that range.
    static std::string NumberInWords(int n);

private:
    void Close(const std::string& logLine);
    bool done_ = false;
};

}  // namespace kg
