/*
 * Drives the social network login and turns the SDK's answers into cached user data, pictures and
 * observer calls. DoLogin leads, directly or through AuthCallback, to RequestUserData, which asks
 * for the name and the picture side by side; LoginCallbackName and LoadImage each finish one half
 * and raise their own event. Answers may come late, so member callbacks first check the facade's
 * lifeline, and LoadImage compares session_, which LogOut raises, before it stores anything.
 * Events run through ProcessEvent, and eventsDone decides whether a later observer runs at once or
 * waits.
 */
#include "shell/FacebookFacade.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "platform/HttpClient.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/PrefsKeys.hpp"

namespace shell {

FacebookFacade* FacebookFacade::instance = nullptr;

namespace {

using platform::SocialSdk;

// Letters, digits, '-' and '_' as they are; every other byte as %XX.
std::string EscapeForPath(const std::string& text) {
    // A byte is split into two hex digits: '/' is 0x2F, so it becomes "%2F". The cast to unsigned
    // char matters for bytes above 0x7F, since std::isalnum is undefined for negative values and
    // the shift has to give an index from 0 to 15.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4U];
            escaped += kHex[byte & 0x0FU];
        }
    }
    return escaped;
}

// Calls back into the facade only while it is there: the network may answer after it has gone.
template <class Result>
std::function<void(const Result&)> WhileAlive(FacebookFacade& facade,
                                              void (FacebookFacade::*handler)(const Result&)) {
    // The facade is held by plain reference, so the shared flag has to be read before the
    // reference is used.
    return [&facade, handler, alive = facade.lifeline.Watch()](const Result& result) {
        if (*alive) {
            (facade.*handler)(result);
        }
    };
}

}  // namespace

// DoLogin resumes a session only if its token holds "email"; without that entry here, the login
// asked for would not bring a token that can be resumed.
const std::vector<std::string>& FacebookFacade::ReadPermissions() {
    static const std::vector<std::string> permissions = {"public_profile", "email"};
    return permissions;
}

void FacebookFacade::ResetProcessState() {
    userFBId.clear();
    userFBName.clear();
    userEmail.clear();
}

void FacebookFacade::Awake() {
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    pictures.clear();
    observer.clear();
    eventsDone.clear();
}

void FacebookFacade::OnDestroy() {
    // If a newer facade has already taken over instance in its Awake, the end of the older one
    // leaves it in place.
    if (instance == this) {
        instance = nullptr;
    }
}

void FacebookFacade::AddObserver(Events kind, Action callback,
                                 std::optional<std::string> condition) {
    // Only the kind is remembered, not the identifiers it happened for, so an observer with a
    // condition is always registered. For a picture that is already cached, GetImage gives the
    // answer instead.
    if (const auto done = eventsDone.find(kind);
        done != eventsDone.end() && done->second && !condition) {
        if (callback.Runnable()) {
            callback.function();
        }
        return;
    }
    std::vector<ActionConditional>& list = observer[kind];
    // A screen that registers on every visit and whose event never comes would otherwise leave
    // one dead observer a visit.
    std::erase_if(list, [](const ActionConditional& o) { return !o.callback.Runnable(); });
    list.push_back({std::move(callback), std::move(condition), ++serials_});
}

void FacebookFacade::ProcessEvent(Events kind, const std::optional<std::string>& identifier) {
    // Set before the walk, and even when nobody listens: an unconditional observer that a callback
    // adds for the same kind runs at once instead of being registered.
    eventsDone[kind] = true;
    const auto found = observer.find(kind);
    if (found == observer.end()) {
        return;
    }
    // The walk goes over a copy: a callback may register observers or raise events itself.
    const std::vector<ActionConditional> walked = found->second;
    std::set<std::uint64_t> dropped;
    std::set<std::uint64_t> ran;
    bool skipped = false;
    for (const ActionConditional& o : walked) {
        // Checked just before running: an earlier callback may have ended this one's object.
        if (!o.callback.Runnable()) {
            // An event without an identifier skips every observer that has a condition, as an
            // empty optional never equals a filled one. Example: with observers for "1" and "2",
            // an event for "1" runs the first and skips the second; both stay listed, and the
            // first runs again at the next event for "1".
            dropped.insert(o.serial);
        } else if (o.condition && o.condition != identifier) {
            skipped = true;
        } else {
            ran.insert(o.serial);
            o.callback.function();
        }
    }
    // Those that ran are done with, unless one was skipped: then the whole list stays.
    if (!skipped) {
        dropped.merge(ran);
    }
    // Observers registered by the callbacks themselves stay for the next event.
    std::erase_if(observer[kind],
                  [&dropped](const ActionConditional& o) { return dropped.contains(o.serial); });
}

void FacebookFacade::EventFinished(Events kind, bool permanent) {
    // While the observers run, the kind counts as happened even when it is not permanent; the mark
    // goes only after the walk.
    ProcessEvent(kind);
    if (!permanent) {
        eventsDone.erase(kind);
    }
}

void FacebookFacade::DoLogin(bool registrar) {
    // The login is the same whether it registers the user or not.
    static_cast<void>(registrar);
    const auto sdk = SocialSdk::Installed();
    if (sdk == nullptr) {
        // With no SDK, AuthCallback ends in its failure branch, so ErrorLogin observers hear of
        // this case like any other failed login.
        AuthCallback({false, "no social network"});
        return;
    }
    if (const auto token = sdk->CurrentAccessToken();
        sdk->IsLoggedIn() && token &&
        std::find(token->permissions.begin(), token->permissions.end(), "email") !=
            token->permissions.end()) {
        userFBId = token->userId;
        RequestUserData();
        return;
    }
    sdk->LogInWithReadPermissions(ReadPermissions(),
                                  WhileAlive(*this, &FacebookFacade::AuthCallback));
}

void FacebookFacade::AuthCallback(const SocialSdk::LoginResult& result) {
    static_cast<void>(result);
    // The outcome is read from the SDK's own state, not from the result: a login with a token
    // still in force counts as success whatever the result says.
    const auto sdk = SocialSdk::Installed();
    const auto token = sdk != nullptr ? sdk->CurrentAccessToken() : std::nullopt;
    if (sdk != nullptr && sdk->IsLoggedIn() && token) {
        // Must come before RequestUserData, which passes userFBId on to LoadImage.
        userFBId = token->userId;
        RequestUserData();
        engine::Prefs::SetInt(profile::PrefsKeys::kHasFacebook, 1);
        return;
    }
    // Those waiting now hear of the failure; those who come later wait for the next login.
    EventFinished(Events::ErrorLogin, false);
}

void FacebookFacade::RequestUserData() {
    if (const auto sdk = SocialSdk::Installed()) {
        sdk->GraphGet("/me?fields=first_name,email",
                      WhileAlive(*this, &FacebookFacade::LoginCallbackName));
    }
    StartCoroutine(LoadImage(userFBId));
}

void FacebookFacade::LoginCallbackName(const SocialSdk::GraphResult& result) {
    // Also drops an answer that arrives while nobody is logged in, which would otherwise fill the
    // fields LogOut has cleared. DoLogin observers stay registered on each early return.
    if (!result.error.empty() || !IsLoggedIn()) {
        return;
    }
    const std::optional<UserData> user = ReadUserData(result.rawResult);
    if (!user) {
        return;
    }
    userFBName = user->firstName;
    userEmail = user->email;
    engine::Prefs::SetString(profile::PrefsKeys::kUserName, userFBName);
    ProcessEvent(Events::DoLogin);
}

std::optional<FacebookFacade::UserData> FacebookFacade::ReadUserData(std::string_view answer) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so ends in the same branch as an error answer.
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object() || parsed.contains("error")) {
        return std::nullopt;
    }
    const auto firstName = parsed.find("first_name");
    // Without a name to show the answer says nothing: an empty one would send the player back
    // to the registration at the next start.
    if (firstName == parsed.end() || !firstName->is_string() ||
        firstName->get<std::string>().empty()) {
        engine::Log::Warning("social: the user's data came without a first name");
        return std::nullopt;
    }
    const auto email = parsed.find("email");
    return UserData{firstName->get<std::string>(),
                    email != parsed.end() && email->is_string() ? email->get<std::string>() : ""};
}

// The identifier is taken by value because the routine outlives the call that started it and uses
// the identifier again after its waits.
engine::Routine FacebookFacade::LoadImage(std::string userID) {
    const auto sdk = SocialSdk::Installed();
    if (sdk == nullptr) {
        co_return;
    }
    const std::uint64_t session = session_;
    // Filled by the answers; shared, since this routine may end before they come.
    const auto where = std::make_shared<std::optional<SocialSdk::GraphResult>>();
    sdk->GraphGet(GetPictureURL(userID, kPictureSize, kPictureSize, std::nullopt),
                  [where](const SocialSdk::GraphResult& result) { *where = result; });
    // Waits a frame even if the answer is already there, so LoadImage is never raised inside the
    // call that starts the routine, and the caller can still register its observer afterwards.
    co_await engine::WaitForNextFrame{};
    while (!where->has_value()) {
        co_await engine::WaitForNextFrame{};
    }
    if (!(*where)->error.empty() || (*where)->rawResult.empty()) {
        co_return;
    }
    const std::optional<std::string> address = DeserializePictureURLString((*where)->rawResult);
    if (!address || address->empty()) {
        co_return;
    }
    const auto download = std::make_shared<std::optional<SocialSdk::PictureResult>>();
    sdk->DownloadPicture(
        *address, [download](const SocialSdk::PictureResult& result) { *download = result; });
    while (!download->has_value()) {
        co_await engine::WaitForNextFrame{};
    }
    const auto& picture = (*download)->picture;
    // A log-out during the download changes session_, say from 0 to 1, while session still holds
    // 0, so the picture is dropped. This covers rivals' pictures too.
    if (picture == nullptr || session != session_) {
        co_return;
    }
    // The whole picture, named after its user rather than the address it came from.
    pictures[userID] = std::make_shared<const engine::Sprite>("facebook/" + userID, picture->width,
                                                              picture->height, picture->Pixels());
    // Raised after the picture is stored, so that a callback can fetch it with GetImage; the
    // identifier lets observers wait for one user's picture.
    ProcessEvent(Events::LoadImage, userID);
}

void FacebookFacade::LoadRivalImage(const std::string& userID) {
    if (!userID.empty()) {
        StartCoroutine(LoadImage(userID));
    }
}

// The caller shares ownership, so a sprite it holds stays valid after the cache is cleared.
std::shared_ptr<const engine::Sprite> FacebookFacade::GetImage(const std::string& userID) const {
    if (userID.empty()) {
        return nullptr;
    }
    const auto found = pictures.find(userID);
    return found != pictures.end() ? found->second : nullptr;
}

std::string FacebookFacade::GetPictureURL(const std::string& id, std::optional<int> width,
                                          std::optional<int> height,
                                          std::optional<std::string> type) {
    // Each parameter can start with '&' because the path already ends in "?g". Identifier "12"
    // with both sizes 128 and no type gives "/12/picture?g&width=128&height=128&redirect=false".
    // The last parameter asks for a JSON answer with the address, which
    // DeserializePictureURLObject reads, rather than the picture itself.
    std::string query;
    if (width) {
        query += "&width=" + std::to_string(*width);
    }
    if (height) {
        query += "&height=" + std::to_string(*height);
    }
    if (type) {
        query += "&type=" + EscapeForPath(*type);
    }
    query += "&redirect=false";
    return "/" + EscapeForPath(id) + "/picture?g" + query;
}

std::optional<std::string> FacebookFacade::DeserializePictureURLString(std::string_view text) {
    return DeserializePictureURLObject(nlohmann::json::parse(text, nullptr, false));
}

std::optional<std::string> FacebookFacade::DeserializePictureURLObject(
    const nlohmann::json& parsed) {
    // Text that failed to parse arrives here as a non-object and takes the logged branch.
    // {"data":{"url":"X"}} gives "X"; a "data" object without a text "url" gives none, without a
    // log line.
    const auto data = parsed.is_object() ? parsed.find("data") : parsed.end();
    if (!parsed.is_object() || data == parsed.end() || !data->is_object()) {
        engine::Log::Warning("Error loading pic");
        return std::nullopt;
    }
    const auto url = data->find("url");
    if (url == data->end() || !url->is_string()) {
        return std::nullopt;
    }
    return url->get<std::string>();
}

bool FacebookFacade::IsLoggedIn() const {
    const auto sdk = SocialSdk::Installed();
    return sdk != nullptr && sdk->IsLoggedIn();
}

void FacebookFacade::LogOut() {
    userFBId.clear();
    userFBName.clear();
    // Nothing of the user stays behind them.
    userEmail.clear();
    clearPictures();
    profile::ElementosDelUsuario::fotoUsuario.reset();
    // Makes every LoadImage still under way drop its picture, which would otherwise refill the
    // cache just cleared.
    ++session_;
    if (const auto sdk = SocialSdk::Installed()) {
        sdk->LogOut();
    }
    engine::Prefs::SetInt(profile::PrefsKeys::kHasFacebook, 0);
    // What happened for the user is over: observers from now on wait for the next login.
    for (const Events kind : {Events::DoLogin, Events::DoServerLogin, Events::LoadImage}) {
        // ErrorLogin needs no withdrawal here, since AuthCallback raises it as not permanent.
        eventsDone.erase(kind);
    }
    // Comes last, so that LogOut observers find the user's fields, pictures and photo already
    // cleared.
    EventFinished(Events::LogOut, false);
}

void FacebookFacade::ProcessDeepLinks() {
    const auto sdk = SocialSdk::Installed();
    if (sdk == nullptr) {
        return;
    }
    // The flag is tested before deepLink, a member, is touched. A link without a host leaves the
    // earlier value in place.
    sdk->GetAppLink([this, alive = lifeline.Watch()](const SocialSdk::AppLinkResult& result) {
        if (!*alive || result.targetUrl.empty()) {
            return;
        }
        if (std::string host = platform::HttpClient::HostOf(result.targetUrl); !host.empty()) {
            deepLink = std::move(host);
        }
    });
}

// Unlike LogOut, this leaves session_ alone: a download under way still stores its picture
// afterwards. The same holds for RemovePicture.
void FacebookFacade::clearPictures() {
    pictures.clear();
}

void FacebookFacade::RemovePicture(const std::string& userID) {
    pictures.erase(userID);
}

}  // namespace shell
