/*
 * Shows the cash balance in a label, listening for changes only while enabled.
 */
#include "profile/DineroUI.hpp"

#include <string>

#include "engine/ui/Label.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ProfileEvents.hpp"

namespace profile {

void DineroUI::ActualizaCash() {
    if (dineroText != nullptr) {
        dineroText->text = std::to_string(ElementosDelUsuario::GetCash());
    }
}

void DineroUI::OnEnable() {
    ActualizaCash();
    // The handler captures this, so OnDisable has to cancel it. It rereads the balance, which is
    // stored before the event is raised.
    cashChanged_ =
        ProfileEvents::CashChanged().Subscribe([this](std::int32_t) { ActualizaCash(); });
}

void DineroUI::OnDisable() {
    cashChanged_.Cancel();
}

}  // namespace profile
