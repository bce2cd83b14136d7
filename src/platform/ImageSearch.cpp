/*
 * Builds the search request, reads the JSON answer into a plain struct and draws one preview
 * address from it. The three functions keep no state and are meant to be chained: what Request
 * gives is sent, the body goes to Parse, and its result to PickPreview. Each step can yield
 * nothing, so its result has to be checked before the next.
 */
#include "platform/ImageSearch.hpp"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

std::optional<HttpClient::Request> ImageSearch::Request(const Settings::ImageSearch& service,
                                                        const std::string& word) {
    if (service.address.empty() || service.apiKey.empty()) {
        return std::nullopt;
    }
    HttpClient::Request request;
    std::string address = service.address;
    // Strips every trailing slash, so "host", "host/" and "host//" all end up as "host/api/".
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    request.address = address + "/api/";
    request.query = {{"key", service.apiKey},
                     {"q", word},
                     {"image_type", std::string("all")},
                     {"safesearch", std::string("true")},
                     {"per_page", std::to_string(kPerPage)},
                     {"pretty", std::string("true")}};
    return request;
}

std::optional<ImageSearch::Answer> ImageSearch::Parse(std::string_view bytes) {
    // The false turns exceptions off: malformed text gives a discarded value, which the next check
    // catches.
    const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    const auto total = root.find("totalHits");
    if (total == root.end() || !total->is_number_integer()) {
        return std::nullopt;
    }
    Answer answer;
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so each is
    // clamped in its own type before narrowing. A total of 5000000000 becomes 2147483647 instead
    // of wrapping.
    if (total->is_number_unsigned()) {
        answer.totalHits = static_cast<int>(
            std::min<std::uint64_t>(total->get<std::uint64_t>(), std::numeric_limits<int>::max()));
    } else {
        answer.totalHits = static_cast<int>(
            std::clamp<std::int64_t>(total->get<std::int64_t>(), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
    }
    const auto hits = root.find("hits");
    if (hits != root.end() && hits->is_array()) {
        for (const nlohmann::json& hit : *hits) {
            std::optional<std::string> preview;
            if (hit.is_object()) {
                const auto url = hit.find("previewURL");
                if (url != hit.end() && url->is_string()) {
                    preview = url->get<std::string>();
                }
            }
            // A hit without a usable address still takes its place, so an index here matches the
            // position on the page.
            answer.previewUrls.push_back(std::move(preview));
        }
    }
    return answer;
}

std::optional<std::string> ImageSearch::PickPreview(const Answer& answer,
                                                    engine::RandomSource& random) {
    // A total of 500 is cut to the 100 hits of a page. A total of 2 leaves nothing between first
    // and last, and 3 leaves only index 1.
    const int n = std::min(answer.totalHits, kPerPage);
    // The hits from the second to the last but one.
    if (n - 2 < 1) {
        return std::nullopt;
    }
    const auto position = static_cast<std::size_t>(random.Range(1, n - 1));
    // The total may exceed the hits actually listed: with 50 reported and 10 listed, a drawn 20
    // would lie past the end.
    if (position >= answer.previewUrls.size()) {
        return std::nullopt;
    }
    return answer.previewUrls[position];
}

}  // namespace platform
