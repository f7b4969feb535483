#pragma once
// A command: a named constant with the numeric id that menus, tool bars and windows share.
// One id may mean different things in different windows, so each window routes its own.

#include <compare>

namespace ot {

struct TCommandId {
    int Value = 0;
    constexpr auto operator<=>(const TCommandId&) const = default; // NOLINT(modernize-use-nullptr)
};

} // namespace ot
