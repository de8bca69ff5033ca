#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kg {

// A named animation state and the length of its clip.
struct AnimatorState {
    std::string name;
    float length = 1;
};

// Animator model: boolean parameters, triggers and named states with clip lengths.
// The renderer reads it to show the object's animation (a panel's open/close, say).
class Animator : public Component {
public:
    std::vector<AnimatorState> states;  // designer-set
    std::string defaultState;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Whether the parameter has been set at all (panels that never got "IsOpen" just show).
    bool HasBool(const std::string& name) const { return bools_.count(name) != 0; }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Plays a named state from its start.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return current_; }
    // Seconds since the current state or the last parameter change began.
    double StateTime() const;
    // The same in real seconds, so open/close animations also run while game time stands still.
    double StateRealTime() const;
    float ClipLength(const std::string& state) const;  // 0 when unknown
    void Awake() override;

private:
    void ShowChange();
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string current_;
    double stateStart_ = 0;
    double stateStartReal_ = 0;
};

}  // namespace kg
