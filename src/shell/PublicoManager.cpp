/*
 * Sends a wave through the animators by enabling them in list order, then disabling them in the
 * same order, without end.
 */
#include "shell/PublicoManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/Animator.hpp"

namespace shell {

void PublicoManager::Start() {
    StartCoroutine(Animar());
}

engine::Routine PublicoManager::Animar() {
    for (;;) {
        co_await Cambiar(true);
        co_await engine::WaitForSeconds{kEspera};
        co_await Cambiar(false);
        co_await engine::WaitForSeconds{kEspera};
    }
}

engine::Routine PublicoManager::Cambiar(bool enabled) {
    for (engine::Animator* publico : publicos) {
        // Skipped blocks cost no wait: 20 active ones take 20 * 0.06 = 1.2 s, however many are
        // hidden.
        if (publico == nullptr || !publico->gameObject().activeInHierarchy()) {
            continue;
        }
        publico->SetEnabled(enabled);
        co_await engine::WaitForSeconds{kEntreBloques};
    }
}

}  // namespace shell
