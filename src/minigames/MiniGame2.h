#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// The numbered pieces game ("MiniGame2"): its home control returns to the hub of the world the
// child chose in the activity selection (1 fruit, 2 vegetables). When the selection has not run
// in this run, home returns to the scene the game was entered from. Back always leaves. The
// pieces lie in a new order at every visit.
class MiniGame2 : public Component {
public:
    // The scene whose door opened the game, kept by the doors that lead here.
    static inline RunStatic<std::string> enteredFrom;

    // Deals the numbered pieces (the children of "Pieces") to their places in a new order.
    void Start() override;
    void Update() override;
    void home();

private:
    // The hub of the recorded world, "" when the selection ran with another world number.
    static std::string HomeScene();
    static std::string FromScene();
};

}  // namespace kg
