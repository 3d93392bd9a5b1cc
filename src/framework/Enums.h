#pragma once

#include <concepts>
#include <type_traits>

// Whatever addresses a row of a table: a number, or a name for one.
template <typename T>
concept Indexing = std::integral<T> || std::is_enum_v<T>;

template <Indexing T>
constexpr int Index(T value) {
    return static_cast<int>(value);
}

// A member of a family of consecutive values, such as Nth(ParticleId::TankMuzzle0, slot).
template <Indexing T>
constexpr T Nth(T first, int n) {
    return static_cast<T>(Index(first) + n);
}

// A parameter that takes an int or any enum.
struct AnyIndex {
    template <Indexing T>
    constexpr AnyIndex(T index) : value(Index(index)) {}

    template <typename Table>
    constexpr bool IsInside(const Table& table) const {
        return value >= 0 && value < static_cast<int>(table.size());
    }

    int value;
};
