#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/SceneHistory.h"

namespace kg {

class GameObject;

// A loaded scene: its name, build position and root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex), serial_(++lastSerial_) {}
    const std::string& name() const { return name_; }
    // Different for every scene made in this process: a new scene may reuse the memory (and so
    // the address) of the one before, never its serial.
    std::uint64_t serial() const { return serial_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const {
        Compact();
        return roots_;
    }
    void AddRoot(std::shared_ptr<GameObject> go);
    void RemoveRoot(GameObject* go);
    // Root object by exact name (also inactive).
    std::shared_ptr<GameObject> FindRoot(const std::string& name) const;
    // What kind of screen this is for the way back (the scene file's "history" key).
    SceneHistory::Role historyRole() const { return historyRole_; }
    void SetHistoryRole(SceneHistory::Role role) { historyRole_ = role; }
    // A menu lets the screen sleep; any other scene is play and keeps it awake (the scene file's
    // "menu" key).
    bool isMenu() const { return menu_; }
    void SetMenu(bool menu) { menu_ = menu; }

private:
    // Closes the gaps that removed roots left (a removal only empties its place, so a scene of
    // many roots is left in linear time, not quadratic) and numbers the places again.
    void Compact() const;

    std::string name_;
    int buildIndex_;
    std::uint64_t serial_;
    static inline std::uint64_t lastSerial_ = 0;
    SceneHistory::Role historyRole_ = SceneHistory::Role::Screen;
    bool menu_ = false;
    mutable std::vector<std::shared_ptr<GameObject>> roots_;  // null: a removed root's place
    mutable std::unordered_map<const GameObject*, std::size_t> places_;
    mutable std::size_t gaps_ = 0;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

}  // namespace kg
