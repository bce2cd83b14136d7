#pragma once

#include <cstdint>
#include <string>

#include "profile/Signal.hpp"

namespace profile {

// What the profile tells the rest of the game when it changes. The screens and services that
// care (the cash label, the home screen's double-experience buttons, the analytics wrapper)
// subscribe while they exist; the profile itself depends on none of them.
class ProfileEvents {
  public:
    ProfileEvents() = delete;

    // The balance after every credit or deduction, also one that left it unchanged.
    static Signal<std::int32_t>& CashChanged();
    // Every credit, with the amount as asked for.
    static Signal<std::int32_t>& CashEarned();
    // Every successful purchase and every lost match: the amount and what it was spent on.
    static Signal<std::int32_t, std::string>& CashSpent();
    // Every promotion, with the new division.
    static Signal<std::int32_t>& DivisionUp();
    // Every grant of double-experience matches.
    static Signal<>& DobleExperienciaGranted();
    // Every kit put on, with its ID.
    static Signal<std::int32_t>& KitEquipped();

    // Drops every listener (part of the profile's process reset).
    static void Reset();
};

}  // namespace profile
