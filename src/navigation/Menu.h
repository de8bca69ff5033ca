#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Animator.h"

namespace kg {

// An animated panel (menu or pop-up) whose open/close animation follows the animator flag "IsOpen".
class Menu : public Component {
public:
    Ref<Animator> _animator;

    void Awake() override;
    bool IsOpen() const;
    void SetIsOpen(bool open);
    // Deactivates the panel's own object.
    void ResetObject();
    // Deactivates the active scene object of that name, if any.
    void DisableObject(const std::string& name);
};

}  // namespace kg
