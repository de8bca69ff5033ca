#pragma once
// A component that records the completions a tween calls on it by name.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kg::test {

class TweenProbe : public Component {
public:
    std::vector<double> doneAt;  // game time of each "Done"
    std::vector<std::string> args;
    void Done();
    void DoneWith(std::string arg);
    int Count() const { return static_cast<int>(doneAt.size()); }
};

void RegisterTweenProbe();

}  // namespace kg::test
