/*
 * Carries out web requests through libcurl without blocking. Starting a request only builds an
 * entry, and a transfer moves on when Poll is called. The caller's handle and the client's entry
 * share one state block, through which the answer goes one way and an abandonment the other. A
 * request that is turned away still becomes an entry, so its error arrives through Poll like any
 * other answer. Poll first collects what has ended, then drops those entries, and only then runs
 * callbacks, because a callback may change the list of entries.
 */
#include "platform/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/Log.hpp"
#include "engine/SharedLibrary.hpp"
#include "platform/WebPicture.hpp"

namespace platform {

namespace {

// libcurl's functions, looked up when the first request is made: a start that sends none never
// loads libcurl and what it brings (TLS, LDAP, SSH, ...).
struct Curl {
    // The pointer types come from curl's own header through decltype, which does not use the
    // functions themselves, so this table creates no link-time need for libcurl.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_escape) easyEscape;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_free) free;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;

    // Loads and initialises libcurl the first time; throws engine::SharedLibrary::Missing (and
    // tries again next time) when it cannot be had.
    static const Curl& Get() {
        static const Curl curl = Load();
        return curl;
    }

  private:
    static Curl Load() {
        const auto& library = engine::SharedLibrary::Named(engine::SharedLibrary::kCurl);
        Curl c{};
        library.Find(c.globalInit, "curl_global_init");
        library.Find(c.multiInit, "curl_multi_init");
        library.Find(c.multiCleanup, "curl_multi_cleanup");
        library.Find(c.multiAddHandle, "curl_multi_add_handle");
        library.Find(c.multiRemoveHandle, "curl_multi_remove_handle");
        library.Find(c.multiPerform, "curl_multi_perform");
        library.Find(c.multiInfoRead, "curl_multi_info_read");
        library.Find(c.easyInit, "curl_easy_init");
        library.Find(c.easyCleanup, "curl_easy_cleanup");
        library.Find(c.easySetopt, "curl_easy_setopt");
        library.Find(c.easyGetinfo, "curl_easy_getinfo");
        library.Find(c.easyEscape, "curl_easy_escape");
        library.Find(c.easyStrerror, "curl_easy_strerror");
        library.Find(c.free, "curl_free");
        library.Find(c.slistAppend, "curl_slist_append");
        library.Find(c.slistFreeAll, "curl_slist_free_all");
        library.Find(c.url, "curl_url");
        library.Find(c.urlSet, "curl_url_set");
        library.Find(c.urlGet, "curl_url_get");
        library.Find(c.urlCleanup, "curl_url_cleanup");
        // Has to succeed before the other functions are used. It runs inside the initialiser of
        // the static in Get, so once it has succeeded it is not run again.
        if (c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw engine::SharedLibrary::Missing("libcurl cannot be initialised");
        }
        return c;
    }
};

// What the log says of an address when libcurl, which reads addresses, cannot be loaded.
constexpr const char* kUnread = "(an address not read without libcurl)";

}  // namespace

// Shared by the caller's Transfer and the client's Entry, so it outlives whichever goes first.
// Poll sets done and answer just before the callback; Abandon sets abandoned, which Poll reads.
struct HttpClient::State {
    bool done = false;
    bool abandoned = false;
    Answer answer;
    Callback onDone;
};

// The client's side of one request. libcurl holds its raw address while the transfer runs, so it
// must not move: the client keeps it behind a unique_ptr, and growth of the list moves only the
// pointer. The header list stays here because libcurl does not copy it.
struct HttpClient::Entry {
    std::shared_ptr<State> state;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string loggable;
    bool picture = false;
    Limits limits;
    std::string body;
    bool overflow = false;
    // Set for an address refused before any transfer: it ends with this at the next Poll.
    std::optional<std::string> refused;

    // The easy handle must have left the transfer set before this runs; Poll and the client's
    // destructor see to that.
    ~Entry() {
        // Both are only ever set once libcurl is loaded.
        if (headers != nullptr) {
            Curl::Get().slistFreeAll(headers);
        }
        if (easy != nullptr) {
            Curl::Get().easyCleanup(easy);
        }
    }
};

namespace {

// The client's header keeps the set as a void pointer, which spares its includers curl's header.
CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// The text of a field, secret or not. Start puts it only into the query and the headers, not into
// the loggable address or an error.
const std::string& Reveal(const std::variant<std::string, Secret>& value) {
    if (const auto* secret = std::get_if<Secret>(&value)) {
        return secret->Reveal();
    }
    return std::get<std::string>(value);
}

std::string Escape(CURL* easy, const std::string& text) {
    const Curl& curl = Curl::Get();
    char* escaped = curl.easyEscape(easy, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped != nullptr ? escaped : "";
    curl.free(escaped);
    return result;
}

// The host as libcurl's URL reader gives it, which keeps the brackets of an IPv6 address.
bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") {
        return true;
    }
    // 127.0.0.0/8, written as four decimal numbers.
    int parts[4] = {-1, -1, -1, -1};
    char tail = 0;
    if (std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3],
                    &tail) != 4) {
        return false;
    }
    return parts[0] == 127 && std::all_of(std::begin(parts), std::end(parts),
                                          [](int p) { return p >= 0 && p <= 255; });
}

// The parts of an address that curl reads: scheme, host, port and path.
struct Parts {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
    bool hasQuery = false;
};

// With no flags, a scheme that libcurl does not know makes the whole address unreadable and gives
// none. The port stays empty unless the address names one.
std::optional<Parts> Split(const std::string& address, unsigned int flags = 0) {
    const Curl& curl = Curl::Get();
    CURLU* url = curl.url();
    if (url == nullptr) {
        return std::nullopt;
    }
    std::optional<Parts> parts;
    if (curl.urlSet(url, CURLUPART_URL, address.c_str(), flags) == CURLUE_OK) {
        parts.emplace();
        const auto read = [&curl, url](CURLUPart part, std::string& into) {
            char* value = nullptr;
            if (curl.urlGet(url, part, &value, 0) == CURLUE_OK && value != nullptr) {
                into = value;
            }
            // libcurl allocated the text, so its own free must release it, after the copy above.
            curl.free(value);
            return !into.empty();
        };
        read(CURLUPART_SCHEME, parts->scheme);
        read(CURLUPART_HOST, parts->host);
        read(CURLUPART_PORT, parts->port);
        read(CURLUPART_PATH, parts->path);
        std::string query;
        parts->hasQuery = read(CURLUPART_QUERY, query);
        // Lower case, so that Refusal can compare the scheme with plain text.
        std::transform(parts->scheme.begin(), parts->scheme.end(), parts->scheme.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    curl.urlCleanup(url);
    return parts;
}

// What the log may say of an address: no user, password, query or fragment.
std::string Loggable(const std::optional<Parts>& parts) {
    if (!parts || parts->host.empty()) {
        return "(malformed address)";
    }
    return parts->scheme + "://" + parts->host + (parts->port.empty() ? "" : ":" + parts->port) +
           parts->path;
}

// Why an address may not be fetched, or nothing when it may.
std::optional<std::string> Refusal(const std::optional<Parts>& parts) {
    if (!parts || parts->host.empty()) {
        return "malformed address";
    }
    if (parts->scheme == "https") {
        return std::nullopt;
    }
    if (parts->scheme == "http" && IsLoopback(parts->host)) {
        return std::nullopt;
    }
    if (parts->scheme == "http") {
        return "plain http is only allowed to this machine";
    }
    // Reached by schemes that libcurl knows, such as ftp; an unknown one has already failed in
    // Split and counts as malformed.
    return "the scheme \"" + parts->scheme + "\" is not allowed";
}

}  // namespace

// Raises only the byte cap, from 1048576 to 2097152; the time and pixel limits keep their
// defaults. GetPicture does not apply these itself: the caller puts them into the request.
HttpClient::Limits HttpClient::PictureLimits() {
    Limits limits;
    limits.maxBytes = 2 * 1024 * 1024;
    return limits;
}

// Empties the source, so that its destructor does not abandon the request that has just moved
// here.
HttpClient::Transfer::Transfer(Transfer&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)) {}

HttpClient::Transfer& HttpClient::Transfer::operator=(Transfer&& other) noexcept {
    if (this != &other) {
        // The request held until now is given up before the new one is taken. Without the
        // self-check above, assigning a Transfer to itself would abandon its own request.
        Abandon();
        state_ = std::exchange(other.state_, nullptr);
    }
    return *this;
}

HttpClient::Transfer::~Transfer() {
    Abandon();
}

// Only marks the shared state; the libcurl handle is left for the next Poll to remove. Clearing
// the callback releases at once whatever it had captured.
void HttpClient::Transfer::Abandon() {
    if (state_ != nullptr) {
        state_->abandoned = true;
        state_->onDone = nullptr;
        state_.reset();
    }
}

bool HttpClient::Transfer::done() const {
    return state_ != nullptr && state_->done;
}

// Also throws for a Transfer that stands for no request. The reference points into the shared
// state, so copy what must outlast this Transfer.
const HttpClient::Answer& HttpClient::Transfer::answer() const {
    if (!done()) {
        throw std::logic_error("the web request has not finished");
    }
    return state_->answer;
}

// The routine reads this Transfer on every frame, so the object must outlive it. An empty
// Transfer, or one moved from while waiting, ends the wait without an answer; check done before
// calling answer.
engine::Routine HttpClient::Transfer::Finished() const {
    while (state_ != nullptr && !state_->done) {
        co_await engine::WaitForNextFrame{};
    }
}

// libcurl and the transfer set wait for the first request.
HttpClient::HttpClient() = default;

// Without a transfer set no handle was ever made, and the entries need nothing from libcurl.
// Otherwise the order matters: handles leave the set, the entries then free them, and the set goes
// last. Callbacks still waiting are not called.
HttpClient::~HttpClient() {
    if (multi_ == nullptr) {
        return;
    }
    const Curl& curl = Curl::Get();
    for (auto& entry : entries_) {
        if (entry->easy != nullptr && !entry->refused) {
            curl.multiRemoveHandle(Multi(multi_), entry->easy);
        }
    }
    entries_.clear();
    curl.multiCleanup(Multi(multi_));
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

// Reads with no flags, so an address with a scheme unknown to libcurl is reported as malformed,
// although HostOf can read it.
std::string HttpClient::LoggableAddress(const std::string& address) {
    try {
        return Loggable(Split(address));
    } catch (const engine::SharedLibrary::Missing&) {
        return kUnread;
    }
}

HttpClient::Transfer HttpClient::Get(Request request, Callback onDone) {
    return Start(std::move(request), false, std::move(onDone));
}

HttpClient::Transfer HttpClient::GetPicture(Request request, Callback onDone) {
    return Start(std::move(request), true, std::move(onDone));
}

std::string HttpClient::HostOf(const std::string& address) {
    try {
        const std::optional<Parts> parts = Split(address, CURLU_NON_SUPPORT_SCHEME);
        return parts ? parts->host : "";
    } catch (const engine::SharedLibrary::Missing&) {
        return "";
    }
}

// An abandoned entry stops counting at once, though it stays in the list until the next Poll. A
// refused one counts until Poll has dealt with it.
std::size_t HttpClient::pending() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& entry) { return !entry->state->abandoned; }));
}

// Never calls the callback itself, even for a request that cannot be sent: the entry is queued
// with its reason, so the caller has its Transfer before any answer comes.
HttpClient::Transfer HttpClient::Start(Request request, bool picture, Callback onDone) {
    auto entry = std::make_unique<Entry>();
    entry->state = std::make_shared<State>();
    entry->state->onDone = std::move(onDone);
    entry->picture = picture;
    entry->limits = request.limits;
    Transfer transfer(entry->state);

    const Curl* loaded = nullptr;
    try {
        loaded = &Curl::Get();
    } catch (const engine::SharedLibrary::Missing& e) {
        entry->loggable = kUnread;
        entry->refused = e.what();
        entries_.push_back(std::move(entry));
        return transfer;
    }
    const Curl& curl = *loaded;
    const std::optional<Parts> parts = Split(request.address);
    entry->loggable = Loggable(parts);
    entry->refused = Refusal(parts);
    // The set is made for the first request that passes the address check and kept for the
    // client's life. If making it fails, the next request tries again.
    if (!entry->refused && multi_ == nullptr) {
        multi_ = curl.multiInit();
        if (multi_ == nullptr) {
            entry->refused = "libcurl cannot start a transfer set";
        }
    }
    if (!entry->refused) {
        entry->easy = curl.easyInit();
        if (entry->easy == nullptr) {
            entry->refused = "libcurl cannot start a transfer";
        }
    }
    if (entry->refused) {
        entries_.push_back(std::move(entry));
        return transfer;
    }

    CURL* easy = entry->easy;
    std::string url = request.address;
    char separator = parts->hasQuery ? '&' : '?';
    for (const Field& field : request.query) {
        url += separator + Escape(easy, field.name) + "=" + Escape(easy, Reveal(field.value));
        separator = '&';
    }
    for (const Field& field : request.headers) {
        entry->headers =
            curl.slistAppend(entry->headers, (field.name + ": " + Reveal(field.value)).c_str());
    }

    // easySetopt takes variable arguments and cannot convert them, so each value must have exactly
    // the type its option expects: hence 1L and the casts to long and curl_off_t.
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, 3L);
    // Applies to the loopback exception too: a local http service may redirect to https, but not
    // to another http address.
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, connecting included. libcurl reads 0 as no limit.
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.timeout.count()));
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                    static_cast<long>(request.limits.timeout.count()));
    // Stops an answer whose announced size is too large; the write function below enforces the cap
    // when no size is announced.
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                    static_cast<curl_off_t>(request.limits.maxBytes));
    // The machine's own services never go through a proxy.
    curl.easySetopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl.easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.easySetopt(easy, CURLOPT_USERAGENT, "Tovenyx");
    if (entry->headers != nullptr) {
        curl.easySetopt(easy, CURLOPT_HTTPHEADER, entry->headers);
    }
    if (!request.postBody.empty()) {
        // The size goes first: COPYPOSTFIELDS uses it to know how much to copy, and would
        // otherwise stop at the first zero byte. The copy lets the request end with this call.
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(request.postBody.size()));
        curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.postBody.c_str());
    }
    // Lets Poll find the entry again from the handle that libcurl reports.
    curl.easySetopt(easy, CURLOPT_PRIVATE, entry.get());
    // The plus sign turns the lambda into a plain function pointer, the only form that can pass
    // through variable arguments to libcurl.
    curl.easySetopt(
        easy, CURLOPT_WRITEFUNCTION,
        +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
            auto& receiving = *static_cast<Entry*>(user);
            const std::size_t bytes = size * count;
            // A body of exactly maxBytes is accepted. With a cap of 1048576, 1048000 bytes held
            // and 576 more fit; 577 more end the transfer.
            if (receiving.body.size() + bytes > receiving.limits.maxBytes) {
                receiving.overflow = true;
                return CURL_WRITEFUNC_ERROR;
            }
            receiving.body.append(data, bytes);
            return bytes;
        });
    curl.easySetopt(easy, CURLOPT_WRITEDATA, entry.get());

    if (curl.multiAddHandle(Multi(multi_), easy) != CURLM_OK) {
        entry->refused = "libcurl cannot start a transfer";
        // The handle never joined the set, so it is freed here and cleared. This keeps the rule
        // that a refused entry has no handle, and the entry's destructor does not free it twice.
        curl.easyCleanup(easy);
        entry->easy = nullptr;
    }
    entries_.push_back(std::move(entry));
    return transfer;
}

// Builds the answer and queues it beside its state, but leaves the state untouched; Poll publishes
// it later. The code counts only for an entry that was not refused.
void HttpClient::Finish(Entry& entry, int code,
                        std::vector<std::pair<std::shared_ptr<State>, Answer>>& done) {
    Answer answer;
    if (entry.refused) {
        answer.error = *entry.refused;
    } else {
        const Curl& curl = Curl::Get();
        curl.easyGetinfo(entry.easy, CURLINFO_RESPONSE_CODE, &answer.status);
        // Checked before the general error, because stopping in the write function makes libcurl
        // report a mere write error.
        if (entry.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            answer.error = "answer larger than " + std::to_string(entry.limits.maxBytes) + " bytes";
        } else if (code != CURLE_OK) {
            answer.error = curl.easyStrerror(static_cast<CURLcode>(code));
        } else if (answer.status < 200 || answer.status > 299) {
            // The status is kept as well: a 404 gives status 404, ok false and an empty body,
            // since the page that came with it is not passed on.
            answer.error = "HTTP status " + std::to_string(answer.status);
        } else if (entry.picture) {
            answer.picture = WebPicture::Decode(entry.body, entry.limits.maxPixels,
                                                "web:" + entry.loggable, answer.error);
            answer.ok = answer.picture != nullptr;
        } else {
            answer.ok = true;
        }
        if (answer.ok && !entry.picture) {
            answer.body = std::move(entry.body);
        }
    }
    if (!answer.ok) {
        engine::Log::Warning("web request to " + entry.loggable + " failed: " + answer.error);
    }
    done.emplace_back(entry.state, std::move(answer));
}

void HttpClient::Poll() {
    std::vector<std::pair<std::shared_ptr<State>, Answer>> done;
    std::vector<Entry*> finished;
    // Abandoned transfers stop here; refused ones end with their reason.
    for (auto& entry : entries_) {
        // Goes without Finish, so an abandoned request produces neither an answer nor a log line.
        if (entry->state->abandoned) {
            finished.push_back(entry.get());
        } else if (entry->refused) {
            Finish(*entry, CURLE_OK, done);
            finished.push_back(entry.get());
        }
    }
    if (multi_ != nullptr) {
        const Curl& curl = Curl::Get();
        int running = 0;
        curl.multiPerform(Multi(multi_), &running);
        int left = 0;
        // A message is valid only until its handle leaves the set, so handles are removed after
        // this loop, not in it.
        while (CURLMsg* message = curl.multiInfoRead(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Entry* entry = nullptr;
            curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &entry);
            const CURLcode code = message->data.result;
            // An abandoned entry is still in the set and may complete in this very step; it is
            // already listed and must not be given an answer.
            if (entry != nullptr &&
                std::find(finished.begin(), finished.end(), entry) == finished.end()) {
                Finish(*entry, code, done);
                finished.push_back(entry);
            }
        }
    }
    // Runs before the callbacks, which may add entries. Each handle is taken out of the set first,
    // because erasing the entry then frees it.
    std::erase_if(entries_, [this, &finished](const std::unique_ptr<Entry>& entry) {
        if (std::find(finished.begin(), finished.end(), entry.get()) == finished.end()) {
            return false;
        }
        if (entry->easy != nullptr && !entry->refused) {
            Curl::Get().multiRemoveHandle(Multi(multi_), entry->easy);
        }
        return true;
    });
    // Handed over last: a callback may start requests or abandon others.
    for (auto& [state, answer] : done) {
        // A callback earlier in this loop may have abandoned this request after its answer was
        // queued.
        if (state->abandoned) {
            continue;
        }
        // Set before the callback runs, so that the callback can already read the answer through
        // its Transfer.
        state->done = true;
        state->answer = std::move(answer);
        // Moved into a local first: the callback may drop its own Transfer, which clears the
        // stored function, and the one running must survive that. The list of finished answers
        // keeps the state alive meanwhile.
        if (Callback onDone = std::move(state->onDone)) {
            onDone(state->answer);
        }
    }
}

}  // namespace platform
