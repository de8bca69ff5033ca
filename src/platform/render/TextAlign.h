#pragma once
#include <span>

#include "platform/core/EnumNames.h"

namespace kg {

// Where a text's line sits in its box (or about its object): scene files write "left",
// "center" or "right".
enum class TextAlign { Left, Center, Right };

inline constexpr EnumName<TextAlign> kTextAlignNames[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
constexpr std::span<const EnumName<TextAlign>> EnumNames(TextAlign) { return kTextAlignNames; }

}  // namespace kg
