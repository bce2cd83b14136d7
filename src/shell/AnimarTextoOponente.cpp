/*
 * Fills the rival search screen in Start and then runs it as several coroutines side by side.
 * Espera ends the search time by setting rivalEncontrado, which AnimarTexto checks between passes
 * of its dots before it announces the rival and loads the match. The portrait takes its own path:
 * GetRandomImage asks for a search, WaitForRequest picks a result, and DescargaImagen fetches it
 * or goes round again through RetryImage. The two paths do not wait for each other, so the match
 * can start with no portrait found.
 */
#include "shell/AnimarTextoOponente.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/render/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichLabel.hpp"
#include "platform/ImageSearch.hpp"
#include "platform/Settings.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/ShownName.hpp"
#include "shell/AdsZun.hpp"
#include "shell/I18NDictionary.hpp"
#include "shell/RivalPool.hpp"

namespace shell {

namespace {

using profile::PrefsKeys;

void Show(engine::RichLabel* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace

std::string AnimarTextoOponente::GenerateName(int /*length*/) {
    const auto& names = RivalPool::Shared().names();
    // Range leaves out its upper bound, so the size itself is never drawn. The pool must hold at
    // least one name, as the index is used unchecked.
    return names[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::string AnimarTextoOponente::GetDivisionRival() {
    const std::int32_t user = engine::Prefs::GetInt(PrefsKeys::kUserDivision);
    // Range(1, 3) gives 1 or 2, so a user in division 4 meets a rival from division 4 or 5.
    const std::int32_t division = engine::Random::Range(1, 3) == 1 ? user : user + 1;
    engine::Prefs::SetInt(PrefsKeys::kRivalDivision, division);
    return "DIV. " + std::to_string(division);
}

void AnimarTextoOponente::Start() {
    if (AS != nullptr) {
        if (engine::Prefs::GetInt(PrefsKeys::kConfigSonido) <= 0) {
            AS->Stop();
        } else {
            AS->Play();
        }
    }
    GetRandomImage();
    _rival = GenerateName(engine::Random::Range(3, 7));
    Show(nombreUsuario, profile::ShownName(engine::Prefs::GetString(PrefsKeys::kUserName)));
    Show(nombreRival, _rival);
    engine::Prefs::SetString(PrefsKeys::kRivalName, _rival);
    Show(DivisionUsuario,
         "DIV. " + std::to_string(engine::Prefs::GetInt(PrefsKeys::kUserDivision)));
    Show(divisionRival, GetDivisionRival());
    // Must be drawn before Espera starts, which waits for this many seconds.
    tiempo = engine::Random::Range(kMinSearchSeconds, kMaxSearchSeconds);
    StartCoroutine(AnimarTexto());
    StartCoroutine(Espera());
    StartCoroutine(ActivarCancelar());
    if (AdsZun::instance != nullptr) {
        AdsZun::instance->OcultarBanner();
    }
}

void AnimarTextoOponente::GetRandomImage() {
    const auto& words = RivalPool::Shared().searchWords();
    const std::string& word =
        words[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
    const auto request =
        platform::ImageSearch::Request(platform::Settings::Current().imageSearch, word);
    // With no request to send, the portrait search ends here without a retry.
    if (!request) {
        return;
    }
    StartCoroutine(WaitForRequest(platform::HttpClient::Shared().Get(*request)));
}

// A failed or unreadable search answer, or an empty pick, ends the portrait search; only a failed
// download leads to another round.
engine::Routine AnimarTextoOponente::WaitForRequest(platform::HttpClient::Transfer request) {
    co_await request.Finished();
    if (!request.answer().ok) {
        co_return;
    }
    const auto answer = platform::ImageSearch::Parse(request.answer().body);
    if (!answer) {
        engine::Log::Warning("the image search's answer cannot be read");
        co_return;
    }
    if (answer->totalHits <= 0) {
        co_await engine::WaitForNextFrame{};
    }
    const auto preview =
        platform::ImageSearch::PickPreview(*answer, engine::Engine::Current().random());
    if (preview) {
        StartCoroutine(DescargaImagen(*preview));
    }
}

// The address is taken by value because this coroutine outlives the caller's local string.
engine::Routine AnimarTextoOponente::DescargaImagen(std::string url) {
    platform::HttpClient::Request request;
    request.address = std::move(url);
    request.limits = platform::HttpClient::PictureLimits();
    const platform::HttpClient::Transfer download =
        platform::HttpClient::Shared().GetPicture(std::move(request));
    co_await download.Finished();
    const platform::HttpClient::Answer& answer = download.answer();
    if (!answer.ok) {
        if (answer.status >= 200 && answer.status <= 299) {
            engine::Log::Warning("FOTOS SIN RESLTADOS");
        }
        // A retry starts over with a newly drawn search word instead of asking for the same
        // picture again.
        StartCoroutine(RetryImage());
        co_return;
    }
    if (rival != nullptr) {
        rival->foto = answer.picture;
    }
}

// Rounds are not counted: each failed download comes back here, so the pause is what limits the
// rate of requests.
engine::Routine AnimarTextoOponente::RetryImage() {
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
    GetRandomImage();
}

engine::Routine AnimarTextoOponente::AnimarTexto() {
    const std::string searching = I18NDictionary::Get("buscarOponente").value_or("");
    // Each step keeps to the schedule counted from the start, so that the part of a frame by
    // which every wait overshoots does not add up over the search.
    const engine::Clock& clock = engine::Engine::Current().clock();
    const double start = clock.gameTime();
    int steps = 0;
    // The flag is read only after a full pass of four steps, 2 seconds in all. With tiempo at 7.3
    // the music stops at 7.3 seconds, the rival is announced at about 8 and the match loads at
    // about 11.
    while (!rivalEncontrado) {
        for (const char* dots : {"", "", ".", ".."}) {
            Show(texto, searching + dots);
            ++steps;
            // With start at 10.0, the third step is due to end at 11.5; if the clock reads 11.02,
            // the wait is 0.48 seconds.
            co_await engine::WaitForSeconds{start + steps * kDotSeconds - clock.gameTime()};
        }
    }
    RivalEncontrado();
    co_await engine::WaitForSeconds{kAnnouncementSeconds};
    IrAGame();
}

engine::Routine AnimarTextoOponente::Espera() {
    co_await engine::WaitForSeconds{tiempo};
    rivalEncontrado = true;
    if (AS != nullptr) {
        AS->Stop();
    }
}

engine::Routine AnimarTextoOponente::ActivarCancelar() {
    co_await engine::WaitForSeconds{kCancelDelaySeconds};
    if (cancelar != nullptr) {
        cancelar->interactable = true;
    }
}

void AnimarTextoOponente::RivalEncontrado() {
    if (rival != nullptr) {
        rival->buscandoPersonaje = false;
    }
    if (encontrado != nullptr) {
        encontrado->SetActive(true);
    }
    if (buscando != nullptr) {
        buscando->SetActive(false);
    }
}

// The music's object sits in the persistent scene, which a scene load does not clear, so it has to
// be destroyed by hand before leaving. When there is none, nothing happens.
void AnimarTextoOponente::StopMainMusic() {
    if (engine::GameObject* music =
            engine::Engine::Current().scenes().persistentScene().Find(kMusicaPrincipal)) {
        engine::GameObject::Destroy(*music);
    }
}

void AnimarTextoOponente::VolverAHome() {
    StopMainMusic();
    engine::Engine::Current().scenes().LoadScene(kHome);
}

void AnimarTextoOponente::IrAGame() {
    StopMainMusic();
    engine::Engine::Current().scenes().LoadScene(kGame);
}

}  // namespace shell
