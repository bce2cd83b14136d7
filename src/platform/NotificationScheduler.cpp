/*
 * Keeps channels and scheduled notifications in a file that is read afresh for each operation, so
 * no list stays in memory between calls. RegisterChannel, Schedule and DeliverDue each hand Update
 * a lambda; Update takes the lock, loads the list, drops old records, runs the lambda and saves if
 * either changed something. Load checks every line through Record and gives up the whole file at
 * the first bad one. A channel has to be registered before Schedule accepts a notification on it.
 */
#include "platform/NotificationScheduler.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/DurableFile.hpp"
#include "engine/Log.hpp"
#include "engine/XdgDirectories.hpp"
#include "platform/FolderStatus.hpp"
#include "platform/LibnotifyNotifier.hpp"

namespace platform {

namespace {

using engine::LocalDateTime;
using nlohmann::json;

// Dates are written in the C locale's form, so that a change of the user's language leaves the
// file readable.
constexpr const char* kDateLocale = "C";

// The file stores these names, so changing one would make Load reject the records already written
// with it.
constexpr std::array<std::pair<NotificationImportance, const char*>, 4> kImportanceNames{{
    {NotificationImportance::Min, "min"},
    {NotificationImportance::Low, "low"},
    {NotificationImportance::Default, "default"},
    {NotificationImportance::High, "high"},
}};

const char* NameOf(NotificationImportance importance) {
    for (const auto& [value, name] : kImportanceNames) {
        if (value == importance) {
            return name;
        }
    }
    return "default";
}

// The match is exact: "high" is found, "High" is not.
std::optional<NotificationImportance> ImportanceNamed(const std::string& text) {
    for (const auto& [value, name] : kImportanceNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// A record's fields, each read or the reason it cannot be.
class Record {
  public:
    explicit Record(const json& record) : record_(record) {}
    // A bad field yields an empty text and a noted problem, so Load can read a whole record and
    // check once at its end.
    std::string Text(const char* name) {
        const auto it = record_.find(name);
        if (it == record_.end() || !it->is_string()) {
            Fail(std::string("\"") + name + "\" is missing or not a text");
            return {};
        }
        return it->get<std::string>();
    }
    bool Flag(const char* name) {
        const auto it = record_.find(name);
        if (it == record_.end() || !it->is_boolean()) {
            Fail(std::string("\"") + name + "\" is missing or not true or false");
            return false;
        }
        return it->get<bool>();
    }
    // The first problem wins. A missing "importance" fails in Text and again as an unknown name;
    // the log should give the former.
    void Fail(std::string problem) {
        if (problem_.empty()) {
            problem_ = std::move(problem);
        }
    }
    const std::string& problem() const { return problem_; }

  private:
    // Only a reference: the parsed JSON must outlive this object.
    const json& record_;
    std::string problem_;
};

template <class Channels>
auto FindChannel(Channels& channels, const std::string& id) {
    return std::find_if(channels.begin(), channels.end(),
                        [&id](const NotificationChannel& channel) { return channel.id == id; });
}

// Never picks a name in use, because a rename would replace the earlier file. With "x.broken"
// taken, the result is "x.broken.2".
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".broken";
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file;
        aside += ".broken." + std::to_string(n);
    }
    return aside;
}

}  // namespace

// Keeps other runs of the game out of the file between its reading and its writing.
class NotificationScheduler::Lock {
  public:
    explicit Lock(const std::filesystem::path& file) {
        // The lock sits on a file of its own because Load may rename the list away, and a lock on
        // the list would go with it.
        std::filesystem::path lockFile = file;
        lockFile += ".lock";
        fd_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            // Waits for the other run to finish; a signal can interrupt the wait, which then
            // starts again.
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~Lock() {
        if (fd_ >= 0) {
            // Closing the descriptor releases the lock. The lock file stays, so that later runs
            // all lock the same one.
            close(fd_);
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    int fd_ = -1;
};

NotificationScheduler::NotificationScheduler(std::filesystem::path file,
                                             std::shared_ptr<DesktopNotifier> notifier)
    : file_(std::move(file)), notifier_(std::move(notifier)) {}

std::shared_ptr<NotificationScheduler> NotificationScheduler::ForUser() {
    return std::make_shared<NotificationScheduler>(
        engine::XdgDirectories::GameStateDir() / "notifications.jsonl",
        std::make_shared<LibnotifyNotifier>("Tovenyx", "org.tovenyx.Tovenyx"));
}

// The change must not call Update or Notifications itself: each Lock opens the file anew, so the
// inner one would wait for the outer one forever.
template <class Change>
void NotificationScheduler::Update(Change change) {
    // Comes before the lock, whose file lies in the same folder.
    PrepareFolder(file_.parent_path());
    const Lock lock(file_);
    std::optional<List> list = Load();
    if (!list) {
        return;
    }
    // Runs before the change, so that forgotten records no longer count towards the limit Schedule
    // checks.
    const bool forgot = Forget(*list);
    // The change stands on the left so that it runs in any case; after "forgot ||" it would be
    // skipped whenever something had been forgotten.
    if (change(*list) || forgot) {
        Save(*list);
    }
}

// An absent file gives an empty list. Nothing is returned when the file must stay untouched, and
// Update then leaves without saving.
std::optional<NotificationScheduler::List> NotificationScheduler::Load() {
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing) && !missing) {
        return List{};
    }
    std::error_code status;
    // Opening a folder for reading can succeed on Linux and then yield no lines, which would pass
    // for an empty list.
    const bool folder = std::filesystem::is_directory(file_, status);
    std::ifstream in;
    if (!folder) {
        in.open(file_, std::ios::binary);
    }
    if (!in.is_open()) {
        // DeliverDue comes back here again and again; the flag keeps the same error from filling
        // the log.
        if (!unreadableSaid_) {
            unreadableSaid_ = true;
            engine::Log::Error("Notifications: cannot read " + file_.string() + " (" +
                               (folder ? "it is a folder" : std::strerror(errno)) +
                               "); it is left as it is and nothing is scheduled in this run");
        }
        return std::nullopt;
    }
    List list;
    std::string line;
    int number = 0;
    std::string problem;
    while (problem.empty() && std::getline(in, line)) {
        // Blank lines count too, so the number in the log matches the line seen in an editor.
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // With exceptions off, broken JSON comes back as a discarded value, which is no object
        // either, so one test covers both cases.
        const json parsed = json::parse(line, nullptr, false);
        if (!parsed.is_object()) {
            problem = "not a JSON object";
            break;
        }
        Record record(parsed);
        const std::string kind = record.Text("kind");
        if (kind == "channel") {
            NotificationChannel channel{record.Text("id"), record.Text("name"),
                                        record.Text("description")};
            const auto importance = ImportanceNamed(record.Text("importance"));
            if (!importance) {
                record.Fail("\"importance\" is not one of min, low, default, high");
            }
            channel.importance = importance.value_or(NotificationImportance::Default);
            list.channels.push_back(std::move(channel));
        } else if (kind == "notification") {
            Kept kept{
                record.Text("channel"), {record.Text("title"), record.Text("text"), {}}, false};
            const auto fireTime = LocalDateTime::Parse(record.Text("fireTime"), kDateLocale);
            if (!fireTime) {
                record.Fail("\"fireTime\" is not a date and time");
            }
            kept.notification.fireTime = fireTime.value_or(LocalDateTime{});
            kept.done = record.Flag("done");
            list.notifications.push_back(std::move(kept));
        } else {
            record.Fail("\"kind\" is neither \"channel\" nor \"notification\"");
        }
        problem = record.problem();
    }
    if (problem.empty()) {
        return list;
    }
    // Records read before the bad line are not carried over; they remain in the file moved aside.
    in.close();
    const std::filesystem::path aside = FreeAsideName(file_);
    std::error_code moved;
    std::filesystem::rename(file_, aside, moved);
    const std::string where = file_.string() + " line " + std::to_string(number) + ": " + problem;
    if (moved) {
        engine::Log::Error("Notifications: " + where + "; it cannot be moved aside (" +
                           moved.message() + "), so it is left as it is");
        // An empty list here would let Update write over the file that could not be moved.
        return std::nullopt;
    }
    engine::Log::Error("Notifications: " + where + "; moved it to " + aside.string() +
                       " and started a new list");
    return List{};
}

void NotificationScheduler::Save(const List& list) {
    std::ostringstream text;
    // dump() without indentation escapes line breaks inside texts, so a record always takes
    // exactly one line, as Load expects.
    for (const NotificationChannel& channel : list.channels) {
        text << nlohmann::ordered_json{{"kind", "channel"},
                                       {"id", channel.id},
                                       {"name", channel.name},
                                       {"description", channel.description},
                                       {"importance", NameOf(channel.importance)}}
                    .dump()
             << '\n';
    }
    for (const Kept& kept : list.notifications) {
        text << nlohmann::ordered_json{{"kind", "notification"},
                                       {"channel", kept.channelId},
                                       {"title", kept.notification.title},
                                       {"text", kept.notification.text},
                                       {"fireTime", kept.notification.fireTime.ToText(kDateLocale)},
                                       {"done", kept.done}}
                    .dump()
             << '\n';
    }
    try {
        engine::DurableFile::Write(file_, text.str());
    } catch (const std::filesystem::filesystem_error& e) {
        engine::Log::Error(std::string("Notifications: ") + e.what());
    }
}

// Goes by fire time alone, whether the notification was shown or not. One 41 days past is dropped;
// one exactly 40 days past stays.
bool NotificationScheduler::Forget(List& list) const {
    const LocalDateTime oldest = LocalDateTime::Now().AddDays(-kMemoryDays);
    return std::erase_if(list.notifications, [&oldest](const Kept& kept) {
               return kept.notification.fireTime < oldest;
           }) > 0;
}

void NotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    Update([&channel](List& list) {
        const auto same = FindChannel(list.channels, channel.id);
        if (same != list.channels.end()) {
            // An unchanged channel returns false, which spares a rewrite of the file when the game
            // registers the same channels again.
            if (same->name == channel.name && same->description == channel.description &&
                same->importance == channel.importance) {
                return false;
            }
            *same = channel;
            return true;
        }
        // Checked for new channels only, so a full list still accepts changes to the ones it has.
        if (list.channels.size() >= kMaxChannels) {
            engine::Log::Warning("Notifications: " + std::to_string(kMaxChannels) +
                                 " channels already; \"" + channel.id + "\" not registered");
            return false;
        }
        list.channels.push_back(channel);
        return true;
    });
}

void NotificationScheduler::Schedule(const std::string& channelId,
                                     const LocalNotification& notification) {
    Update([&](List& list) {
        // Logs the refusal and returns false, the lambda's answer for "nothing changed".
        const auto said = [&](const std::string& why) {
            engine::Log::Warning("Notifications: \"" + notification.text + "\" for " +
                                 notification.fireTime.ToText(kDateLocale) +
                                 " not scheduled: " + why);
            return false;
        };
        if (FindChannel(list.channels, channelId) == list.channels.end()) {
            return said("no channel \"" + channelId + "\"");
        }
        const Kept wanted{channelId, notification, false};
        // Compares without the done flag. A notification already shown has done = true and would
        // differ from the wanted one under Kept's own ==, so scheduling it again would show it
        // twice.
        if (std::any_of(list.notifications.begin(), list.notifications.end(),
                        [&wanted](const Kept& kept) {
                            return kept.channelId == wanted.channelId &&
                                   kept.notification == wanted.notification;
                        })) {
            return false;
        }
        // The same limit as in Forget; an older one would be dropped by the next Update anyway.
        if (notification.fireTime < LocalDateTime::Now().AddDays(-kMemoryDays)) {
            return said("more than " + std::to_string(kMemoryDays) + " days past");
        }
        // Those already done count until they are forgotten. With 63 kept one more is taken; with
        // 64 it is refused.
        if (list.notifications.size() >= kMaxNotifications) {
            return said(std::to_string(kMaxNotifications) + " are kept already");
        }
        list.notifications.push_back(wanted);
        return true;
    });
}

void NotificationScheduler::DeliverDue() {
    // Once the service was found missing, later calls in this run return before touching the lock
    // or the file.
    if (serviceMissing_) {
        return;
    }
    // The lock is held while notifications are shown, so another run waits and then finds them
    // marked done.
    Update([this](List& list) {
        const LocalDateTime now = LocalDateTime::Now();
        // The latest due one of each channel.
        std::map<std::string, Kept*> latest;
        for (Kept& kept : list.notifications) {
            if (kept.done || kept.notification.fireTime > now) {
                continue;
            }
            // A channel's first due notification creates a null slot here. The pointers stay valid
            // because nothing is added to or removed from the vector in this lambda.
            Kept*& chosen = latest[kept.channelId];
            // On equal fire times the one further down the file, scheduled later, wins.
            if (chosen == nullptr || chosen->notification.fireTime <= kept.notification.fireTime) {
                chosen = &kept;
            }
        }
        bool changed = false;
        for (const auto& [channelId, chosen] : latest) {
            const auto channel = FindChannel(list.channels, channelId);
            const NotificationImportance importance = channel != list.channels.end()
                                                          ? channel->importance
                                                          : NotificationImportance::Default;
            const DesktopNotifier::Result result =
                notifier_->Show(chosen->notification.title, chosen->notification.text, importance);
            if (result.outcome == DesktopNotifier::Outcome::NoService) {
                serviceMissing_ = true;
                engine::Log::Info("Notifications: " + result.problem +
                                  "; the due ones wait for the next start");
                // Channels handled before this one keep their marks and are saved; this one's stay
                // undone for the next start.
                return changed;
            }
            // A refused notification is still marked done below, so it is not tried again at every
            // delivery.
            if (result.outcome == DesktopNotifier::Outcome::Failed) {
                engine::Log::Warning("Notifications: the desktop did not show \"" +
                                     chosen->notification.text + "\": " + result.problem);
            }
            // At 13:00, with 9:00, 12:00 and 18:00 on one channel, 12:00 was chosen: 9:00 and
            // 12:00 become done, and 18:00 keeps waiting.
            for (Kept& kept : list.notifications) {
                if (!kept.done && kept.channelId == channelId &&
                    kept.notification.fireTime <= chosen->notification.fireTime) {
                    kept.done = true;
                }
            }
            changed = true;
        }
        return changed;
    });
}

// Goes past Update, so reading neither forgets old records nor saves, though Load may still move a
// malformed file aside.
std::optional<std::vector<NotificationScheduler::Kept>> NotificationScheduler::Notifications() {
    const Lock lock(file_);
    std::optional<List> list = Load();
    if (!list) {
        return std::nullopt;
    }
    // A member of a local is not moved by itself on return; without std::move the vector would be
    // copied.
    return std::move(list->notifications);
}

}  // namespace platform
