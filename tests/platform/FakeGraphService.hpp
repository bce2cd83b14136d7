#pragma once

#include <httplib.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/FakeWebService.hpp"
#include "platform/TestPictures.hpp"

namespace test_support {

// A social network's graph service on the loopback address, as the game's graph client meets
// it: the login's question and the user's data under /me, the address of a user's picture under
// /ID/picture, and the pictures themselves under /pictures/. Only a request with the right
// token in its Authorization header gets an answer from the graph; the pictures need none.
// Set it up before the game asks anything: the handlers read it from the service's thread.
class FakeGraphService {
  public:
    static constexpr const char* kToken = "EAAGfake0123456789tovenyx";

    std::string userId = "1001";
    std::string firstName = "Ana";
    std::optional<std::string> email = "ana@example.com";
    std::vector<std::string> granted = {"public_profile", "email"};
    // The raw answers in place of those made of the fields above, and their status.
    std::optional<std::string> loginAnswer;
    std::optional<std::string> userAnswer;
    int userStatus = 200;
    std::optional<std::string> pictureAnswer;
    // The user's picture file.
    std::string picture = TestPictures::Png(2, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF});

    FakeGraphService() {
        // One request a connection: a connection kept open would hold the service's end back.
        service_.server().set_keep_alive_max_count(1);
        service_.server().Get("/me", [this](const httplib::Request& request,
                                            httplib::Response& response) {
            Note(request);
            if (!Authorised(request, response)) {
                return;
            }
            if (request.get_param_value("fields") == "id,permissions") {
                std::string permissions;
                for (const std::string& p : granted) {
                    permissions += std::string(permissions.empty() ? "" : ",") +
                                   R"({"permission":")" + p + R"(","status":"granted"})";
                }
                Answer(response, 200,
                       loginAnswer.value_or(R"({"id":")" + userId + R"(","permissions":{"data":[)" +
                                            permissions + "]}}"));
                return;
            }
            Answer(response, userStatus,
                   userAnswer.value_or(R"({"first_name":")" + firstName + "\"" +
                                       (email ? R"(,"email":")" + *email + "\"" : "") +
                                       R"(,"id":")" + userId + "\"}"));
        });
        service_.server().Get(R"(/(\w+)/picture)", [this](const httplib::Request& request,
                                                          httplib::Response& response) {
            Note(request);
            if (!Authorised(request, response)) {
                return;
            }
            const std::string id = request.matches[1];
            Answer(response, 200,
                   pictureAnswer.value_or(R"({"data":{"height":128,"is_silhouette":false,"url":")" +
                                          service_.Address("/pictures/" + id + ".png") +
                                          R"(","width":128}})"));
        });
        service_.server().Get(R"(/pictures/(\w+)\.png)",
                              [this](const httplib::Request& request, httplib::Response& response) {
                                  Note(request);
                                  response.set_content(picture, "image/png");
                              });
    }

    std::string Address() const { return service_.Address(); }

    // What was asked, in order: the path with its query, and " (token)" when the right
    // Authorization header came with it.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    bool Authorised(const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value("Authorization") == std::string("Bearer ") + kToken) {
            return true;
        }
        Answer(
            response, 401,
            R"({"error":{"message":"Invalid OAuth access token.","type":"OAuthException","code":190}})");
        return false;
    }
    static void Answer(httplib::Response& response, int status, const std::string& body) {
        response.status = status;
        response.set_content(body, "application/json");
    }
    void Note(const httplib::Request& request) {
        const bool token =
            request.get_header_value("Authorization") == std::string("Bearer ") + kToken;
        std::lock_guard lock(mutex_);
        requests_.push_back(request.target + (token ? " (token)" : ""));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    FakeWebService service_;
};

}  // namespace test_support
