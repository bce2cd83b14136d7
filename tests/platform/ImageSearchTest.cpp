/*
 * Checks the steps of a picture search without a network: building the request, reading the
 * service's JSON and drawing one hit's preview at random. Ready-made texts and answers go in, so
 * nothing is sent. Parsing yields a total and a list of previews with a gap for each unusable hit,
 * and the draw works on that same answer.
 */
#include "platform/ImageSearch.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::ImageSearch;

TEST(ImageSearch, AsksTheServiceWithTheQueryInItsOrder) {
    platform::Settings::ImageSearch service{"https://images.example.com/",
                                            platform::Secret("12345678-0123456789abcdef012345678")};
    const auto request = ImageSearch::Request(service, "cup");
    ASSERT_TRUE(request.has_value());
    // The configured address already ends in a slash, and the request must not double it.
    EXPECT_EQ(request->address, "https://images.example.com/api/");
    std::vector<std::pair<std::string, std::string>> query;
    for (const auto& field : request->query) {
        // A value is either a secret or plain text. Writing a marker for the secret checks that
        // the key travels as one and keeps it out of a failure message.
        const auto* secret = std::get_if<platform::Secret>(&field.value);
        query.emplace_back(field.name,
                           secret != nullptr ? "(secret)" : std::get<std::string>(field.value));
    }
    EXPECT_EQ(query, (std::vector<std::pair<std::string, std::string>>{{"key", "(secret)"},
                                                                       {"q", "cup"},
                                                                       {"image_type", "all"},
                                                                       {"safesearch", "true"},
                                                                       {"per_page", "100"},
                                                                       {"pretty", "true"}}));
}

TEST(ImageSearch, SendsNothingWithoutAnAddressOrAKey) {
    EXPECT_FALSE(ImageSearch::Request({"", platform::Secret("k")}, "cup"));
    EXPECT_FALSE(ImageSearch::Request({"https://images.example.com", platform::Secret()}, "cup"));
}

TEST(ImageSearch, ReadsTheTotalAndEachHitsPreview) {
    struct Case {
        const char* what;
        const char* bytes;
        std::optional<int> total;
        // A hit without a usable preview keeps its place as an empty entry: in the first case a
        // number, a text and an empty object give the last three.
        std::vector<std::optional<std::string>> previews;
    };
    // A whole total beyond the range of an int is held at its nearest end, so 99999999999 becomes
    // 2147483647. A total that is missing, fractional or text spoils the whole answer, while a
    // missing or faulty list of hits only leaves the previews empty.
    const Case cases[] = {
        {"a page",
         R"({"total": 9, "totalHits": 3, "hits": [{"previewURL": "https://a/1.jpg"},
            {"id": 2, "previewURL": "https://a/2.png"}, {"previewURL": 7}, "no hit", {}]})",
         3,
         {"https://a/1.jpg", "https://a/2.png", std::nullopt, std::nullopt, std::nullopt}},
        {"no hits", R"({"totalHits": 0, "hits": []})", 0, {}},
        {"hits missing", R"({"totalHits": 12})", 12, {}},
        {"hits not a list", R"({"totalHits": 12, "hits": {"previewURL": "x"}})", 12, {}},
        {"a total beyond any count", R"({"totalHits": 99999999999})", 2147483647, {}},
        {"a negative total", R"({"totalHits": -99999999999})", -2147483647 - 1, {}},
        {"a fractional total", R"({"totalHits": 2.5})", std::nullopt, {}},
        {"a total in text", R"({"totalHits": "5"})", std::nullopt, {}},
        {"no total", R"({"hits": []})", std::nullopt, {}},
        {"a list", "[1, 2]", std::nullopt, {}},
        {"broken json", R"({"totalHits": 3, "hits": [)", std::nullopt, {}},
        {"html", "<html>503 Service Unavailable</html>", std::nullopt, {}},
        {"nothing", "", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto answer = ImageSearch::Parse(c.bytes);
        ASSERT_EQ(answer.has_value(), c.total.has_value());
        if (answer) {
            EXPECT_EQ(answer->totalHits, *c.total);
            EXPECT_EQ(answer->previewUrls, c.previews);
        }
    }
}

ImageSearch::Answer Page(int totalHits, std::size_t hits) {
    ImageSearch::Answer answer;
    answer.totalHits = totalHits;
    for (std::size_t i = 0; i < hits; ++i) {
        // Named by index, so that a drawn text tells which position it came from.
        answer.previewUrls.emplace_back("hit" + std::to_string(i));
    }
    return answer;
}

// The draw never takes a page's first or last hit, and reads only the first hundred.
TEST(ImageSearch, PicksAHitBetweenTheFirstAndTheLast) {
    struct Case {
        int totalHits;
        std::size_t hits;
        std::set<std::string> possible;
        bool sometimesNone;
    };
    std::set<std::string> inner98;
    for (int i = 1; i <= 98; ++i) {
        inner98.insert("hit" + std::to_string(i));
    }
    // A total of 2 leaves nothing between first and last, and 3 leaves only hit1. In the last case
    // a total of 5 allows the indices 1 to 3, but the page ends at 1.
    const Case cases[] = {
        {-1, 5, {}, true},
        {0, 5, {}, true},
        {2, 2, {}, true},
        {3, 3, {"hit1"}, false},
        {5, 5, {"hit1", "hit2", "hit3"}, false},
        {500, 100, inner98, false},
        // A total above what the page holds draws past its end: no usable hit then.
        {5, 2, {"hit1"}, true},
    };
    engine::RandomSource random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalHits);
        std::set<std::string> drawn;
        bool missed = false;
        // About twenty draws for each of the 98 inner hits, so that every one can be expected to
        // turn up, as the comparison of the sets needs.
        for (int draw = 0; draw < 2000; ++draw) {
            if (const auto preview = ImageSearch::PickPreview(Page(c.totalHits, c.hits), random)) {
                drawn.insert(*preview);
            } else {
                missed = true;
            }
        }
        EXPECT_EQ(drawn, c.possible);
        EXPECT_EQ(missed, c.sometimesNone);
    }
}

}  // namespace
