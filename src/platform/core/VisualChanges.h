#pragma once
#include <cstdint>

namespace kg {

// Counts changes that affect what is drawn, so the renderer can skip frames in which
// nothing moved, appeared, vanished or changed its picture.
class VisualChanges {
public:
    static void Mark() { ++counter_; }
    static std::uint64_t Counter() { return counter_; }

private:
    static inline std::uint64_t counter_ = 0;
};

}  // namespace kg
