#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RandomSource.hpp"
#include "platform/HttpClient.hpp"
#include "platform/Settings.hpp"

namespace platform {

// The image-search web service that gives the rival a portrait: a search for one word answers
// with a page of hits, each with the address of a small preview picture.
class ImageSearch {
  public:
    // Hits asked for on one page, and so the most that a choice is made from.
    static constexpr int kPerPage = 100;

    // What an answer says that the game reads.
    struct Answer {
        int totalHits = 0;
        // Each hit's "previewURL", or none where a hit has no text there.
        std::vector<std::optional<std::string>> previewUrls;
    };

    ImageSearch() = delete;

    // The search for a word on the service of the settings; none without an address or a key,
    // so that nothing is sent at all.
    static std::optional<HttpClient::Request> Request(const Settings::ImageSearch& service,
                                                      const std::string& word);
    // Reads the bytes of an answer; none when they are no JSON object with a whole number under
    // "totalHits". Hits that are not objects count as hits without a preview.
    static std::optional<Answer> Parse(std::string_view bytes);
    // The preview of one hit drawn from the page, never its first or last; none when the page
    // leaves no such hit or the drawn one has no preview.
    static std::optional<std::string> PickPreview(const Answer& answer,
                                                  engine::RandomSource& random);
};

}  // namespace platform
