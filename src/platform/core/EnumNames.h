#pragma once
// The names of an enum's values as scene files write them, declared once beside the enum:
//
//   enum class TextAlign { Left, Center, Right };
//   inline constexpr EnumName<TextAlign> kTextAlignNames[] = {
//       {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
//   constexpr std::span<const EnumName<TextAlign>> EnumNames(TextAlign) { return kTextAlignNames; }
//
// A field of that type then reads only those names. Enums that scene files store as numbers
// (the listed values' numbers) also declare `constexpr bool EnumReadsNumbers(E) { return true; }`.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace kg {

template <class E>
struct EnumName {
    const char* name;
    E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& n : EnumNames(E{}))
        if (name == n.name) return n.value;
    return std::nullopt;
}

template <NamedEnum E>
const char* EnumToName(E value) {
    for (const auto& n : EnumNames(E{}))
        if (n.value == value) return n.name;
    return "?";
}

// "left, center or right".
template <NamedEnum E>
std::string EnumNameList() {
    std::string out;
    auto names = EnumNames(E{});
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
        out += names[i].name;
    }
    return out;
}

template <class E>
constexpr bool ReadsNumbers() {
    if constexpr (requires(E e) { EnumReadsNumbers(e); }) return EnumReadsNumbers(E{});
    else return false;
}

}  // namespace kg
