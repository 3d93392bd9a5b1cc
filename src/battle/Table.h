#pragma once

#include <array>

#include "framework/Enums.h"

// An array whose rows are addressed by name or by number. `kSize` is a number or an enum's Count.
template <typename Row, auto kSize>
struct Table : std::array<Row, Index(kSize)> {
    using Array = std::array<Row, Index(kSize)>;

    constexpr Row& operator[](AnyIndex index) { return Array::operator[](index.value); }
    constexpr const Row& operator[](AnyIndex index) const { return Array::operator[](index.value); }
};
