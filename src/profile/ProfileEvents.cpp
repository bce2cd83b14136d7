/*
 * Each accessor hands out one process-wide signal, a function-local static built on its first
 * call, so subscribing works even during static initialisation.
 */
#include "profile/ProfileEvents.hpp"

namespace profile {

Signal<std::int32_t>& ProfileEvents::CashChanged() {
    static Signal<std::int32_t> signal;
    return signal;
}

Signal<std::int32_t>& ProfileEvents::CashEarned() {
    static Signal<std::int32_t> signal;
    return signal;
}

Signal<std::int32_t, std::string>& ProfileEvents::CashSpent() {
    static Signal<std::int32_t, std::string> signal;
    return signal;
}

Signal<std::int32_t>& ProfileEvents::DivisionUp() {
    static Signal<std::int32_t> signal;
    return signal;
}

Signal<>& ProfileEvents::DobleExperienciaGranted() {
    static Signal<> signal;
    return signal;
}

Signal<std::int32_t>& ProfileEvents::KitEquipped() {
    static Signal<std::int32_t> signal;
    return signal;
}

// Empties the signals but keeps the objects, so references already held stay valid. A signal added
// to the class must be cleared here too, or its listeners outlive the reset.
void ProfileEvents::Reset() {
    CashChanged().Clear();
    CashEarned().Clear();
    CashSpent().Clear();
    DivisionUp().Clear();
    DobleExperienciaGranted().Clear();
    KitEquipped().Clear();
}

}  // namespace profile
