#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/Sprite.hpp"
#include "platform/Lifeline.hpp"
#include "platform/SocialSdk.hpp"

namespace shell {

// The game's one way to the social network: the login with read permissions, the player's first
// name (which becomes the name the game shows) and e-mail, the profile pictures it downloaded by
// user, the host of the link the game was opened with, and a small registry of observers that
// screens use to hear of logins and pictures. Made once per process with the other services and
// kept across scenes; reached through `instance`. It talks to the installed SocialSdk; with none,
// every login fails.
//
// The e-mail address is kept in memory only and never stored or logged.
class FacebookFacade : public engine::Component {
  public:
    enum class Events : int {
        // The user's data arrived.
        DoLogin = 0,
        DoServerLogin = 1,
        // The login failed or was cancelled.
        ErrorLogin = 2,
        // A picture was cached; its event carries the user identifier.
        LoadImage = 3,
        LoadFriends = 4,
        // The user logged out.
        LogOut = 5,
    };

    // What an observer runs. One that calls into an object of a scene carries that object's
    // lifeline, so that it is dropped instead of run once the object has gone; one without a
    // lifeline must call into nothing that can end.
    struct Action {
        std::function<void()> function;
        std::shared_ptr<const bool> target;

        // A method of an object that carries a `lifeline`.
        template <class T>
        static Action Of(T& object, void (T::*method)()) {
            return {[&object, method] { (object.*method)(); }, object.lifeline.Watch()};
        }
        // There is something to run, and what it calls into is still there.
        bool Runnable() const { return function && (target == nullptr || *target); }
    };
    // A registered observer: with a condition, it only runs for events of that identifier.
    struct ActionConditional {
        Action callback;
        std::optional<std::string> condition;
        // Tells the observers apart while their list changes under a walk.
        std::uint64_t serial = 0;
    };

    static constexpr int kPictureSize = 128;
    static const std::vector<std::string>& ReadPermissions();

    static FacebookFacade* instance;
    // The logged-in user ("" while nobody is), their first name and e-mail ("" when the network
    // gave none). Process state, never saved.
    static inline std::string userFBId;
    static inline std::string userFBName;
    static inline std::string userEmail;

    std::map<Events, std::vector<ActionConditional>> observer;
    // The kinds of event that have happened and not been withdrawn.
    std::map<Events, bool> eventsDone;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> pictures;
    // The host of the link the game was opened with.
    std::string deepLink;
    // Lets the network's answers find out that this object has gone.
    platform::Lifeline lifeline;

    // Runs the callback at once when the kind has happened and no condition is given;
    // otherwise registers it for the next event of that kind.
    void AddObserver(Events kind, Action callback,
                     std::optional<std::string> condition = std::nullopt);
    // Marks the kind as happened and runs its observers: those whose object has gone are
    // dropped, those whose condition is not the identifier stay; the others run, and are
    // dropped too unless one was skipped.
    void ProcessEvent(Events kind, const std::optional<std::string>& identifier = std::nullopt);
    // An event without identifier; unless permanent, the kind is withdrawn again at once, so
    // that later observers wait for the next one.
    void EventFinished(Events kind, bool permanent);

    // Resumes the login of a user already logged in with the e-mail permission, or logs in.
    void DoLogin(bool registrar);
    void AuthCallback(const platform::SocialSdk::LoginResult& result);
    // Asks for the user's name and e-mail and fetches their picture.
    void RequestUserData();
    void LoginCallbackName(const platform::SocialSdk::GraphResult& result);
    // Asks for the address of the user's picture, downloads it into `pictures` and tells the
    // LoadImage observers; a picture that arrives after a log-out is dropped.
    engine::Routine LoadImage(std::string userID);
    void LoadRivalImage(const std::string& userID);
    // The cached picture; none for an empty identifier or one without a picture.
    std::shared_ptr<const engine::Sprite> GetImage(const std::string& userID) const;

    // The graph path of a user's picture: "/ID/picture?g" and the query, with the identifier
    // and the type escaped, so that no identifier can reach another path.
    static std::string GetPictureURL(const std::string& id, std::optional<int> width,
                                     std::optional<int> height, std::optional<std::string> type);
    // The address in a picture answer: its "data" object's "url". None when the answer has no
    // such text; "Error loading pic" goes to the log when it is not shaped as one.
    static std::optional<std::string> DeserializePictureURLString(std::string_view text);
    static std::optional<std::string> DeserializePictureURLObject(const nlohmann::json& parsed);
    // What an answer to "/me?fields=first_name,email" says: none for an answer that is no
    // object, reports an error or has no first name to show.
    struct UserData {
        std::string firstName;
        // "" when the answer has none.
        std::string email;
    };
    static std::optional<UserData> ReadUserData(std::string_view answer);

    bool IsLoggedIn() const;
    bool IsCorrectFacebookUser() const { return true; }
    // Forgets the user, their pictures and the photo the game shows for them, and tells the
    // LogOut observers; the name the game shows stays.
    void LogOut();
    // Keeps the host of the link the game was opened with in `deepLink`.
    void ProcessDeepLinks();
    void clearPictures();
    void RemovePicture(const std::string& userID);

    // The static fields as at start-up.
    static void ResetProcessState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::uint64_t serials_ = 0;
    // Counts the log-outs: what was asked for before one belongs to a user who has gone.
    std::uint64_t session_ = 0;
};

}  // namespace shell
