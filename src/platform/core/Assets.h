#pragma once
#include <string>

namespace kg {

// A picture under assets/ ("sprites/apple.png"). Empty means none.
struct Sprite {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

// A sound under assets/ ("sounds/click.ogg"). Empty means none.
struct AudioClip {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// An object template: the name of a file in templates/ without ".json".
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace kg
