/*
 * Checks web requests and picture decoding, the requests over real sockets of the loopback
 * address. A test puts handlers on a service of its own, starts a transfer and polls the client
 * from its own thread until the answer is there, while the handlers run on the service's thread.
 * Counters that a handler raises for the test to compare are therefore atomic where other requests
 * may overlap. The picture tests need no service: they hand headers and whole files straight to
 * the reader and the decoder.
 */
#include "platform/HttpClient.hpp"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/FakeWebService.hpp"
#include "platform/LogCapture.hpp"
#include "platform/TestPictures.hpp"
#include "platform/WebPicture.hpp"

namespace {

using namespace std::chrono_literals;
using platform::HttpClient;
using platform::Secret;
using test_support::FakeWebService;
using test_support::TestPictures;

// Made of letters, digits and a hyphen, which a query carries unescaped, so that the tests can
// look for this exact text in addresses, errors and log lines.
constexpr const char* kKey = "12345678-0123456789abcdef0123456789a";

// Polls as the frame loop does until the transfer is done; a safety net, not a speed goal.
HttpClient::Answer Await(HttpClient& client, const HttpClient::Transfer& transfer) {
    // The 20 seconds lie above the longest request limit used here, 10 seconds, so a request's own
    // timeout comes first. If they do run out, the transfer's answer is returned as it stands and
    // the caller's checks fail instead of the test hanging.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!transfer.done() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return transfer.answer();
}

// The short limit keeps the tests that wait for a timeout quick. A test in which something slower
// has to finish sets a longer one on the request it gets back.
HttpClient::Request RequestFor(const std::string& address) {
    HttpClient::Request request;
    request.address = address;
    request.limits.timeout = 400ms;
    return request;
}

// A port of the loopback address that is listened on, with connections queued and never taken.
class SilentPort {
  public:
    // The system completes connections to a listening socket by itself, so a client gets through
    // to this port and then waits for an answer that never comes.
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, so the bind picks a free one, and getsockname reads back which one
        // it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(socket_, 4);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket_); }
    // A copy would close the same descriptor a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/"; }

  private:
    int socket_;
    int port_ = 0;
};

// A port of the loopback address where nobody listens.
std::string DownAddress() {
    // The number is taken from a service that is stopped at the end of the block. It was a free
    // port a moment ago, so a connection to it is refused at once instead of running into a
    // timeout.
    int port = 0;
    {
        FakeWebService service;
        port = service.port();
    }
    return "http://127.0.0.1:" + std::to_string(port) + "/api/";
}

TEST(HttpClient, SendsTheQueryInItsOrderAndHandsTheAnswerToTheCallback) {
    FakeWebService service;
    std::string target;
    std::string header;
    service.server().Get("/api/",
                         [&](const httplib::Request& request, httplib::Response& response) {
                             // The target is the path and query as they came over the wire, still
                             // escaped. The parsed parameters would hide both the order of the
                             // fields and the escaping.
                             target = request.target;
                             header = request.get_header_value("X-Token");
                             response.set_content("{\"totalHits\": 3}", "application/json");
                         });
    HttpClient client;
    HttpClient::Request request = RequestFor(service.Address("/api/"));
    // The space and the ampersand have to be escaped. A bare ampersand would end the value early
    // and start a field named co, so the service must see q=fan%20art%26co.
    request.query = {{"key", Secret(kKey)}, {"q", std::string("fan art&co")}, {"per_page", "100"}};
    request.headers = {{"X-Token", Secret("token")}};
    int calls = 0;
    std::string body;
    const HttpClient::Transfer transfer = client.Get(request, [&](const HttpClient::Answer& a) {
        ++calls;
        body = a.body;
    });
    EXPECT_FALSE(transfer.done()) << "nothing happens before the frame loop polls";
    const HttpClient::Answer answer = Await(client, transfer);

    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "{\"totalHits\": 3}");
    // By the time Await returns, the callback has to have run already, exactly once and with the
    // same body as the transfer's own answer.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, answer.body);
    EXPECT_EQ(target, std::string("/api/?key=") + kKey + "&q=fan%20art%26co&per_page=100");
    EXPECT_EQ(header, "token");
    EXPECT_EQ(client.pending(), 0U);
}

TEST(HttpClient, DownloadsAndDecodesAPicture) {
    FakeWebService service;
    // Six different pixels in three columns and two rows, one of them not opaque, so that swapped
    // channels, swapped rows or a lost alpha would show in the comparison.
    const std::vector<std::uint32_t> pixels = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000,
                                               0xFFFFFFFF, 0x80000000, 0xFF281810};
    service.server().Get("/face.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(TestPictures::Png(3, 2, pixels), "image/png");
    });
    HttpClient client;
    const HttpClient::Answer answer =
        Await(client, client.GetPicture(RequestFor(service.Address("/face.png"))));

    ASSERT_TRUE(answer.ok) << answer.error;
    ASSERT_NE(answer.picture, nullptr);
    EXPECT_EQ(answer.picture->width, 3);
    EXPECT_EQ(answer.picture->height, 2);
    EXPECT_EQ(answer.picture->Pixels(), pixels);
}

// Every way a service can let the game down ends in an answer that is not ok, with a reason,
// and leaves nothing pending.
TEST(HttpClient, HostileServicesEndInAFailedAnswer) {
    FakeWebService service;
    std::atomic<int> plainHits{0};
    // Three mebibytes, against the limit of one that the loop below sets for each request.
    const std::string huge(3 * 1024 * 1024, 'x');
    service.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        // Far longer than the 400 ms limit of its case. The stall ends early when the service
        // stops, so the test does not have to wait out the rest.
        service.Stall(3s);
        response.set_content("late", "text/plain");
    });
    service.server().Get("/huge", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(huge, "text/plain");
    });
    service.server().Get("/huge-chunked",
                         [&](const httplib::Request&, httplib::Response& response) {
                             response.set_chunked_content_provider(
                                 "text/plain", [&](std::size_t, httplib::DataSink& sink) {
                                     // Chunks announce no total length, so the client can notice
                                     // the excess only while it reads: 64 pieces of 64 KiB make 4
                                     // MiB against a limit of 1 MiB. The check on the sink ends
                                     // the loop once the client has hung up.
                                     for (int i = 0; i < 64 && sink.is_writable(); ++i) {
                                         sink.write(huge.data(), 64 * 1024);
                                     }
                                     sink.done();
                                     return true;
                                 });
                         });
    service.server().Get("/to-http", [&](const httplib::Request&, httplib::Response& response) {
        // The target exists and would answer, so the count of its hits tells whether the redirect
        // was followed, whatever the error says.
        response.set_redirect(service.Address("/plain"));
    });
    service.server().Get("/plain", [&](const httplib::Request&, httplib::Response& response) {
        ++plainHits;
        response.set_content("followed", "text/plain");
    });
    service.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("not here", "text/plain");
    });
    service.server().Get("/garbage", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>no picture here</html>", "image/png");
    });
    service.server().Get("/bomb", [](const httplib::Request&, httplib::Response& response) {
        // The header claims 60000 x 60000, or 3.6 billion pixels, in very few bytes. The limit on
        // bytes cannot catch that, so the claimed size itself has to be checked.
        response.set_content(TestPictures::PngHeaderOnly(60000, 60000), "image/png");
    });
    SilentPort silent;

    struct Case {
        const char* what;
        std::string address;
        bool picture;
        // A piece of the expected error text, so that a case which fails for some reason other
        // than its own is noticed.
        const char* reason;
        // Only the cases about time wait out the short limit; the others get a limit that a
        // loaded machine running the sanitizers cannot reach before the fault shows.
        std::chrono::milliseconds timeout = 10s;
    };
    const Case cases[] = {
        {"service down", DownAddress(), false, "connect"},
        {"silent service", silent.Address(), false, "Timeout", 400ms},
        {"slow service", service.Address("/slow"), false, "Timeout", 400ms},
        {"huge answer with its length", service.Address("/huge"), false, "larger than"},
        {"huge answer in chunks", service.Address("/huge-chunked"), false, "larger than"},
        {"redirect to http", service.Address("/to-http"), false, "protocol"},
        {"error status", service.Address("/missing"), false, "HTTP status 404"},
        {"no picture", service.Address("/garbage"), true, "not a PNG"},
        {"picture above the pixel limit", service.Address("/bomb"), true, "above the limit"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient::Request request = RequestFor(c.address);
        request.limits.maxBytes = 1024 * 1024;
        request.limits.timeout = c.timeout;
        // Both calls give the same kind of transfer; only the picture cases go on to decode the
        // bytes that arrived.
        const HttpClient::Transfer transfer =
            c.picture ? client.GetPicture(request) : client.Get(request);
        const HttpClient::Answer answer = Await(client, transfer);
        EXPECT_FALSE(answer.ok);
        EXPECT_NE(answer.error.find(c.reason), std::string::npos) << answer.error;
        // A failed answer carries no data, not even for the error status, where the service did
        // send a body.
        EXPECT_TRUE(answer.body.empty());
        EXPECT_EQ(answer.picture, nullptr);
        EXPECT_EQ(client.pending(), 0U);
    }
    EXPECT_EQ(plainHits, 0) << "a redirect to plain http is never followed";
}

// A service that speaks https with a certificate of its own making, which nobody trusts.
std::unique_ptr<httplib::SSLServer> UntrustedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from now on for 3600 seconds, so that the dates give no reason to refuse the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // The name belongs to the certificate: entries added to it change the certificate directly,
    // and it is not freed on its own.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the signature is made with the certificate's own key, so
    // no chain leads from it to an authority the client knows.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    // The server's TLS context holds its own references to the certificate and the key, so the
    // ones made here can be given back.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

TEST(HttpClient, SendsNothingToAnHttpsServiceItCannotTrust) {
    FakeWebService service(UntrustedServer());
    std::atomic<int> hits{0};
    service.server().Get("/api/", [&](const httplib::Request&, httplib::Response& response) {
        ++hits;
        response.set_content("{}", "application/json");
    });
    HttpClient client;
    HttpClient::Request request = RequestFor(service.Address("/api/"));
    // The handshake is slow under the sanitizers; the limit only has to let it finish.
    request.limits.timeout = 10s;
    const HttpClient::Answer answer = Await(client, client.Get(request));
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error.find("SSL"), std::string::npos) << answer.error;
    // The client breaks off at the handshake, before any request is written, so the handler is not
    // reached.
    EXPECT_EQ(hits, 0);
}

TEST(HttpClient, RefusesAddressesItMayNotFetchWithoutSendingAnything) {
    // Plain http is accepted for the loopback address alone. The second address begins with the
    // same digits but names another host, so comparing only the beginning would let it through.
    // The last one is https, yet brings a query inside the address instead of in the request's own
    // fields.
    const char* const addresses[] = {"http://example.com/api/",
                                     "http://127.0.0.1.example.com/",
                                     "http://10.0.0.1/api/",
                                     "ftp://127.0.0.1/file",
                                     "file:///etc/passwd",
                                     "no address at all",
                                     "https://example.com/api/?key=1"};
    HttpClient client;
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        const HttpClient::Answer answer = Await(client, client.Get(RequestFor(address)));
        EXPECT_FALSE(answer.ok);
        // Zero means that no service gave a status; the reason is found in the error alone.
        EXPECT_EQ(answer.status, 0);
        EXPECT_FALSE(answer.error.empty());
    }
}

TEST(HttpClient, TheKeyNeverReachesTheLog) {
    FakeWebService service;
    service.server().Get("/api/", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
    });
    // Has to exist before the first request, since it reads only the lines logged after its own
    // marker.
    const test_support::LogCapture log;
    HttpClient client;
    // The first request is sent and fails with a status, the second fails before there is a
    // connection. The key must stay out of the messages of both.
    for (const std::string& address : {service.Address("/api/"), DownAddress()}) {
        HttpClient::Request request = RequestFor(address);
        request.query = {{"key", Secret(kKey)}, {"q", std::string("cup")}};
        const HttpClient::Answer answer = Await(client, client.Get(request));
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.error.find(kKey), std::string::npos);
    }
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2U) << "each failure is logged once";
    for (const auto& line : lines) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        // Even the field's name would show that the query had been logged. The path has to remain,
        // so that a reader can tell which request failed.
        EXPECT_EQ(line.text.find("key="), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("/api/"), std::string::npos) << line.text;
    }
}

TEST(HttpClient, AnAbandonedTransferNeverCallsBack) {
    FakeWebService service;
    service.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        service.Stall(300ms);
        response.set_content("late", "text/plain");
    });
    HttpClient client;
    bool called = false;
    {
        // The handle keeps the request alive: when it goes at the end of the block, the client
        // drops the transfer together with its callback.
        const HttpClient::Transfer transfer =
            client.Get(RequestFor(service.Address("/slow")), [&](const auto&) { called = true; });
        // One poll sets the transfer going, so that it is abandoned under way and not merely
        // before its start.
        client.Poll();
    }
    EXPECT_EQ(client.pending(), 0U);
    // One more request, so that the poll runs past the time the first would have answered.
    service.server().Get("/quick", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    // Longer than the 300 ms the slow handler takes, so a late answer would have had time to
    // arrive before the client is polled again.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(Await(client, client.Get(RequestFor(service.Address("/quick")))).ok);
    EXPECT_FALSE(called);
}

TEST(HttpClient, ACallbackMayStartTheNextRequest) {
    FakeWebService service;
    service.server().Get("/first", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(service.Address("/second"), "text/plain");
    });
    service.server().Get("/second", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("second", "text/plain");
    });
    HttpClient client;
    // Kept outside the callback, because a handle local to it would end with the callback and
    // abandon the second request.
    HttpClient::Transfer second;
    const HttpClient::Transfer first = client.Get(
        RequestFor(service.Address("/first")),
        [&](const HttpClient::Answer& answer) { second = client.Get(RequestFor(answer.body)); });
    Await(client, first);
    // Stops the test if the callback never filled the handle, before it is awaited.
    ASSERT_TRUE(second.valid());
    EXPECT_EQ(Await(client, second).body, "second");
}

TEST(HttpClient, LoggableAddressKeepsOnlySchemeHostAndPath) {
    // The user and password, the query and the fragment are dropped, as each of them may hold a
    // secret. The port stays with the host.
    EXPECT_EQ(HttpClient::LoggableAddress("https://user:pw@cdn.example.com:8443/a/b.png?key=k#f"),
              "https://cdn.example.com:8443/a/b.png");
    EXPECT_EQ(HttpClient::LoggableAddress("::::"), "(malformed address)");
}

TEST(WebPicture, ReadsTheSizeFromTheHeaderOfEachFormat) {
    // A JPEG's size stands in its start-of-frame segment, after any others.
    const std::string jpeg =
        std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x78\x00\xA0", 17);
    // A GIF gives its size low byte first: 40 01 is 0x0140, or 320, and F0 00 is 240. The length
    // is passed along because the text ends in a zero byte, which would otherwise be lost.
    const std::string gif = std::string("GIF89a\x40\x01\xF0\x00", 10);
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<platform::WebPicture::Size> size;
    };
    // In a PNG the width ends at byte 20 and the height at byte 24, so the cut at 20 leaves a
    // width alone. The first 8 bytes of the JPEG hold its start and one other segment, so the
    // reader runs out before it meets a frame.
    const Case cases[] = {
        {"png", TestPictures::PngHeaderOnly(640, 480), platform::WebPicture::Size{640, 480}},
        {"jpeg", jpeg, platform::WebPicture::Size{160, 120}},
        {"gif", gif, platform::WebPicture::Size{320, 240}},
        {"png cut short", TestPictures::PngHeaderOnly(640, 480).substr(0, 20), std::nullopt},
        {"jpeg without a frame", jpeg.substr(0, 8), std::nullopt},
        {"text", "{\"hits\": []}", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto header = platform::WebPicture::ReadHeader(c.bytes);
        // Ends the test when only one side has a size, so that both can be dereferenced below.
        ASSERT_EQ(header.has_value(), c.size.has_value());
        if (header) {
            EXPECT_EQ(header->size.width, c.size->width);
            EXPECT_EQ(header->size.height, c.size->height);
        }
    }
}

TEST(WebPicture, RefusesPicturesAboveThePixelLimitOrBroken) {
    std::string error;
    // 4 x 4 makes 16 pixels: a limit of 16 still lets the picture through and one of 15 does not.
    const std::string png = TestPictures::Png(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
    EXPECT_NE(platform::WebPicture::Decode(png, 16, "p", error), nullptr) << error;
    EXPECT_EQ(platform::WebPicture::Decode(png, 15, "p", error), nullptr);
    EXPECT_EQ(platform::WebPicture::Decode(TestPictures::PngHeaderOnly(4, 4), 16, "p", error),
              nullptr)
        << "a header without its pixels is no picture";
    // A width of zero makes no pixels at all and so stays under the limit; it has to be refused on
    // other grounds.
    EXPECT_EQ(platform::WebPicture::Decode(TestPictures::PngHeaderOnly(0, 4), 16, "p", error),
              nullptr);
}

TEST(WebPicture, FilesThatWouldTakeTheDecoderTooFarAreRefusedFirst) {
    // Found by fuzzing: a GIF whose frame claims 24,889 x 63,777 pixels behind a small screen
    // size, a PNG cut short inside a chunk, on which the decoder loops for ever, and a GIF whose
    // broken first frame makes the decoder read a frame size of gigabytes out of its data.
    const std::filesystem::path found =
        std::filesystem::path(TOVENYX_SOURCE_DATA_DIR).parent_path() / "fuzz/corpus/web_picture";
    struct Case {
        const char* file;
        const char* error;
    };
    for (const Case c : {Case{"gif-frame-larger-than-its-screen.gif", "above the limit"},
                         Case{"png-cut-short-in-a-chunk.png", "cut short"},
                         Case{"gif-decoder-loses-its-place.gif", "cannot be decoded"}}) {
        std::ifstream in(found / c.file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // A file that is not found reads as empty bytes, which could be mistaken for a broken
        // picture further down.
        ASSERT_FALSE(bytes.empty()) << c.file;
        std::string error;
        // The limit is 1,048,576 pixels, while the first file's frame claims about 1.59 billion.
        // The error text then shows that each file was stopped for its own reason.
        EXPECT_EQ(platform::WebPicture::Decode(bytes, 1U << 20U, "p", error), nullptr) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
    std::string error;
    // The header and screen take 13 bytes and the frame's descriptor the next 10, so the cut at 20
    // falls inside the descriptor.
    const std::string gif =
        std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13) +
        std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 16);
    EXPECT_EQ(platform::WebPicture::Decode(gif.substr(0, 20), 16, "p", error), nullptr);
    EXPECT_EQ(error, "the picture is cut short");
}

}  // namespace
