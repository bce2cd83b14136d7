/*
 * Runs the shared web client's Poll once in each component update.
 */
#include "platform/HttpClientPoll.hpp"

#include "platform/HttpClient.hpp"

namespace platform {

void HttpClientPoll::Update() {
    HttpClient::Shared().Poll();
}

}  // namespace platform
