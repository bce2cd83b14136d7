/*
 * Cuts marked-up text into runs of one style each. Runs scans for tags and collects plain
 * characters in pending, while ApplyTag keeps a stack of styles whose bottom entry is the label's
 * own colour and size. PlainText joins the same runs, so both agree on what counts as markup.
 */
#include "engine/ui/RichLabel.hpp"

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

namespace {

struct Style {
    Color color;
    float size = 0.0F;
    bool bold = false;
    bool italic = false;
};

// Applies an opening or closing tag to the style stack; false when the tag is not markup.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack) {
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) {
        const std::string_view name = tag.substr(1);
        // The base style is never popped, so stack.back() stays valid and a stray closing tag is
        // shown as text.
        if ((name == "b" || name == "i" || name == "color" || name == "size") && stack.size() > 1) {
            stack.pop_back();
            return true;
        }
        return false;
    }
    Style next = stack.back();
    if (tag == "b") {
        next.bold = true;
    } else if (tag == "i") {
        next.italic = true;
    } else if (tag.starts_with("color=")) {
        const auto color = Color::FromHex(tag.substr(6));
        if (!color) {
            return false;
        }
        next.color = *color;
    } else if (tag.starts_with("size=")) {
        const std::string_view number = tag.substr(5);
        float size = 0.0F;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), size);
        // The whole value must be a positive number: "20" passes, "20px" stops at the p and is
        // refused.
        if (result.ec != std::errc{} || result.ptr != number.data() + number.size() || size <= 0) {
            return false;
        }
        next.size = size;
    } else {
        return false;
    }
    stack.push_back(next);
    return true;
}

}  // namespace

std::vector<RichLabel::Run> RichLabel::Runs() const {
    std::vector<Run> runs;
    std::vector<Style> stack{Style{color, fontSize, false, false}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        const Style& s = stack.back();
        runs.push_back(Run{pending, s.color, s.size, s.bold, s.italic});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i + 1);
            if (end != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, end - i - 1);
                // Works on a copy because flush still needs the old style for the text before the
                // tag.
                std::vector<Style> trial = stack;
                if (ApplyTag(tag, trial)) {
                    flush();
                    stack = std::move(trial);
                    i = end + 1;
                    continue;
                }
            }
        }
        // After a refused tag only the '<' is taken, so in "a < b <i>c" the later <i> is still
        // found.
        pending += text[i];
        ++i;
    }
    // Text after the last tag has no further tag to flush it.
    flush();
    return runs;
}

std::string RichLabel::PlainText() const {
    std::string plain;
    for (const Run& run : Runs()) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
