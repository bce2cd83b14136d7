#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Routine.hpp"
#include "engine/Sprite.hpp"
#include "platform/Secret.hpp"

namespace platform {

// The game's one client for web requests: every service (the rival's portrait, the social
// graph, profile pictures) goes through it. Transfers run inside libcurl's multi interface and
// move on only when Poll is called, once a frame, so the game never waits on the network; what
// they bring is handed over on the main thread, from Poll. libcurl is loaded with the first
// request: without it, every request ends in an error that says so.
//
// Only https is spoken, except plain http to the machine itself (the fake services of the
// tests); a redirect is followed to https only. Every transfer has a time limit and a cap on the
// size of its answer, and a picture is refused above a pixel limit. Keys and tokens travel as
// Secrets: the log and the error texts only ever name the scheme, host and path of an address.
class HttpClient {
  public:
    struct Limits {
        std::chrono::milliseconds timeout{10000};
        std::size_t maxBytes = 1024 * 1024;
        // For pictures: width times height.
        std::size_t maxPixels = 2048 * 2048;
    };
    // The caps of a picture's download.
    static Limits PictureLimits();

    // A query parameter or header: its value is either plain text or a secret.
    struct Field {
        std::string name;
        std::variant<std::string, Secret> value;
    };

    struct Request {
        // scheme://host[:port]/path, with a query already escaped or none; `query` adds its
        // fields after it, in their order.
        std::string address;
        std::vector<Field> query;
        std::vector<Field> headers;
        // Sent as a POST with this body (form-encoded by the caller) when not empty.
        std::string postBody;
        Limits limits;
    };

    struct Answer {
        bool ok = false;
        // The HTTP status, 0 when none came.
        long status = 0;
        std::string body;
        // For a picture, decoded; none unless ok.
        std::shared_ptr<const engine::Sprite> picture;
        // Why ok is false, in words that carry no key, token or query.
        std::string error;
    };
    using Callback = std::function<void(const Answer&)>;

  private:
    struct State;

  public:
    // One request on its way. Ending it (or moving another into it) abandons the request: its
    // callback is never called, and the transfer stops at the next Poll.
    class Transfer {
      public:
        Transfer() = default;
        Transfer(Transfer&& other) noexcept;
        Transfer& operator=(Transfer&& other) noexcept;
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        ~Transfer();

        // False for a Transfer that stands for no request.
        bool valid() const { return state_ != nullptr; }
        bool done() const;
        // The answer, once done.
        const Answer& answer() const;
        // A routine that waits, frame by frame, until the answer is there.
        engine::Routine Finished() const;

      private:
        friend class HttpClient;
        explicit Transfer(std::shared_ptr<State> state) : state_(std::move(state)) {}
        void Abandon();

        std::shared_ptr<State> state_;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of this process, which the frame loop polls.
    static HttpClient& Shared();

    // Starts a request for text (or any bytes). A refused address (not https, http away from
    // this machine, malformed) ends at the next Poll with an error, having sent nothing.
    Transfer Get(Request request, Callback onDone = {});
    // Starts a request for a picture (PNG, JPEG or GIF), decoded once it has arrived.
    Transfer GetPicture(Request request, Callback onDone = {});

    // Moves every transfer on as far as it can without waiting, then hands over the answers
    // that are complete. Callbacks may start new requests.
    void Poll();
    // Requests started and not yet handed over.
    std::size_t pending() const;

    // scheme://host[:port]/path of an address, without user, password, query or fragment: what
    // may be written to the log. "(malformed address)" when it cannot be read.
    static std::string LoggableAddress(const std::string& address);
    // The host of an address of any scheme (the game's own links too); empty when the address
    // cannot be read or names none, or libcurl cannot be loaded to read it.
    static std::string HostOf(const std::string& address);

  private:
    struct Entry;

    Transfer Start(Request request, bool picture, Callback onDone);
    void Finish(Entry& entry, int code,
                std::vector<std::pair<std::shared_ptr<State>, Answer>>& done);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace platform
