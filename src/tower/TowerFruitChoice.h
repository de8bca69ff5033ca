#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kg {

// The tower start screen's blocks: a tap on one chooses its fruit for every block of the tower
// and remembers it ("TowerFruit", the fruit's picture). The chosen block stands out, bigger; the
// choice says the fruit's name. Each block is a toolkit button whose number is its place in
// `blocks` plus one.
class TowerFruitChoice : public Component {
public:
    std::vector<Ref<GameObject>> blocks;

    static constexpr const char* kKey = "TowerFruit";

    void Start() override;
    void Choose(int number);

    // The fruit picture chosen on the start screen, "" when none was chosen.
    static std::string Chosen();

private:
    void ShowChosen(bool pop);
};

}  // namespace kg
