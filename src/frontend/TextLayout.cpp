/*
 * Turns runs of styled text into pieces placed in a box. Build calls BuildAt once, or at falling
 * sizes until the text fits. Each BuildAt starts afresh: Tokenize cuts the runs into words, spaces
 * and newlines, which are then measured, broken into lines, merged into pieces, stacked and at
 * last shifted to the alignment. Fonts work in device pixels; dividing by the frame's pixelScale
 * makes every width and position here canvas pixels.
 */
#include "frontend/TextLayout.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "frontend/FontSet.hpp"

namespace frontend {

namespace {

// Reads one UTF-8 character and moves past it; a malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 1;
    char32_t value = lead;
    // The lead byte's high bits give the length and the mask keeps its payload; each later byte
    // adds six bits. E4 B8 AD reads as 4, 0x138, then 0x4E2D.
    if (lead >= 0xF0U) {
        length = 4;
        value = lead & 0x07U;
    } else if (lead >= 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0x80U) {
        ++pos;
        return U'\uFFFD';
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        pos = text.size();
        return U'\uFFFD';
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0U) != 0x80U) {
            // Stops at the byte that broke the sequence, since it may start a character of its
            // own.
            pos += static_cast<std::size_t>(i);
            return U'\uFFFD';
        }
        value = (value << 6U) | (next & 0x3FU);
    }
    pos += static_cast<std::size_t>(length);
    return value;
}

// Chinese and Japanese run without spaces: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

enum class TokenKind { Word, Space, Newline };

// The width in canvas pixels. Here scale is the frame's pixelScale, not the shrink factor: 30
// device pixels at 1.5 give 20. Empty or unmeasurable text counts as 0.
float Measure(FontSet& fonts, int face, int pixelSize, const std::string& text, float scale) {
    int w = 0;
    int h = 0;
    if (text.empty() || TTF_SizeUTF8(fonts.Font(face, pixelSize), text.c_str(), &w, &h) != 0) {
        return 0.0F;
    }
    return static_cast<float>(w) / scale;
}

}  // namespace

struct TextLayout::Token {
    TokenKind kind = TokenKind::Word;
    // A token glued to the one before: part of the same word, drawn by another face or style.
    bool glued = false;
    // One Chinese or Japanese character, which stands as a word of its own.
    bool ideograph = false;
    std::string text;
    std::size_t run = 0;
    int face = 0;
    int pixelSize = 0;
    float width = 0.0F;
};

struct TextLayout::Line {
    std::vector<Token> tokens;
    // Sets the height of a line with no text in it.
    int emptyFace = 0;
    int emptyPixelSize = 0;
};

TextLayout TextLayout::Build(FontSet& fonts, const std::vector<engine::RichLabel::Run>& runs,
                             const TextFrame& frame) {
    if (!frame.bestFit) {
        return BuildAt(fonts, runs, frame, 1.0F);
    }
    // Shrinks in steps of a tenth of the smallest size, down to it, keeping the first size that
    // fits: a text grown by the interface scale passes through every size it takes unscaled.
    const float smallest = std::clamp(frame.smallest, 0.05F, 1.0F);
    // A smallest of 0.5 gives 10 steps of 0.05: 1, 0.95 and so on down to 0.5. A smallest of 1
    // gives none, so the loop runs once at full size, and the max below avoids dividing by zero.
    const int steps = static_cast<int>(std::lround((1.0F - smallest) / (0.1F * smallest)));
    TextLayout layout;
    for (int step = 0; step <= steps; ++step) {
        layout = BuildAt(fonts, runs, frame,
                         1.0F - (1.0F - smallest) * static_cast<float>(step) /
                                    static_cast<float>(std::max(1, steps)));
        if (!layout.overflows_) {
            break;
        }
    }
    // When no size fits, this is the layout at the smallest one, still overflowing.
    return layout;
}

TextLayout TextLayout::BuildAt(FontSet& fonts, const std::vector<engine::RichLabel::Run>& runs,
                               const TextFrame& frame, float scale) {
    if (runs.empty()) {
        return {};
    }
    const float px = frame.pixelScale;
    std::vector<Token> tokens = Tokenize(fonts, runs, scale * px);
    for (Token& token : tokens) {
        token.width = Measure(fonts, token.face, token.pixelSize, token.text, px);
    }
    // The width of the word that starts at each token, glued pieces included, decides a break.
    std::vector<float> wordWidth(tokens.size(), 0.0F);
    // Runs backwards so that the next entry is already complete: glued widths of 10, 5 and 7
    // become 22, 12 and 7.
    for (std::size_t i = tokens.size(); i-- > 0;) {
        wordWidth[i] = tokens[i].width;
        if (i + 1 < tokens.size() && tokens[i + 1].glued) {
            wordWidth[i] += wordWidth[i + 1];
        }
    }

    std::vector<Line> lines;
    auto startLine = [&](const Token* from) {
        Line line;
        const auto& run = runs[from != nullptr ? from->run : 0];
        line.emptyFace = fonts.PrimaryFace(run.bold, run.italic);
        line.emptyPixelSize =
            from != nullptr ? from->pixelSize
                            : std::max(1, static_cast<int>(std::lround(run.size * scale * px)));
        lines.push_back(std::move(line));
    };
    // Opened before the loop so that lines.back() is valid, and so that runs without any
    // characters still take up one line's height.
    startLine(tokens.empty() ? nullptr : &tokens.front());
    float lineWidth = 0.0F;
    float pendingSpace = 0.0F;
    bool hasWords = false;
    bool wrapped = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Newline) {
            startLine(&token);
            lineWidth = pendingSpace = 0.0F;
            hasWords = wrapped = false;
            continue;
        }
        if (token.kind == TokenKind::Space) {
            // Spaces where a line wrapped are swallowed by the break.
            if (wrapped && !hasWords) {
                continue;
            }
            // Held back until a word follows, so spaces at the end of a line don't add to its
            // width.
            pendingSpace += token.width;
            lines.back().tokens.push_back(token);
            continue;
        }
        // A break needs a word already on the line, so a word wider than the box overflows instead
        // of being cut. In a width of 100, a line of 60, a space of 5 and a word of 40 make 105:
        // the word moves down.
        if (!token.glued && frame.wrap && hasWords &&
            lineWidth + pendingSpace + wordWidth[i] > frame.width) {
            startLine(&token);
            lineWidth = pendingSpace = 0.0F;
            wrapped = true;
        }
        lines.back().tokens.push_back(token);
        lineWidth += pendingSpace + token.width;
        pendingSpace = 0.0F;
        hasWords = true;
    }

    TextLayout layout;
    struct Placed {
        std::size_t firstPiece;
        float width;
        float top;
        float height;
    };
    std::vector<Placed> placed;
    float y = 0.0F;
    for (Line& line : lines) {
        // Trailing spaces would push centred and right-aligned lines out of place. A line of
        // nothing but spaces ends up empty and takes its height from emptyFace.
        while (!line.tokens.empty() && line.tokens.back().kind == TokenKind::Space) {
            line.tokens.pop_back();
        }
        std::vector<Token> merged;
        for (Token& token : line.tokens) {
            // Tokens of one run share size and colour, so with the same face they can become one
            // piece, drawn as a single texture.
            if (!merged.empty() && merged.back().run == token.run &&
                merged.back().face == token.face) {
                merged.back().text += token.text;
            } else {
                merged.push_back(std::move(token));
            }
        }
        int ascent = 0;
        int skip = 0;
        auto takeMetrics = [&](int face, int pixelSize) {
            TTF_Font* font = fonts.Font(face, pixelSize);
            ascent = std::max(ascent, TTF_FontAscent(font));
            skip = std::max(skip, TTF_FontLineSkip(font));
        };
        if (merged.empty()) {
            takeMetrics(line.emptyFace, line.emptyPixelSize);
        }
        for (const Token& piece : merged) {
            takeMetrics(piece.face, piece.pixelSize);
        }
        // Faces of different heights share this baseline, each piece hanging from it by its own
        // ascent. At pixelScale 2, ascents of 20 and 14 put the tops 0 and 3 below the line's top.
        const float baseline = y + static_cast<float>(ascent) / px;
        Placed at{layout.pieces_.size(), 0.0F, y, static_cast<float>(skip) / px};
        for (const Token& piece : merged) {
            TTF_Font* font = fonts.Font(piece.face, piece.pixelSize);
            layout.pieces_.push_back(
                Piece{piece.text, piece.face, piece.pixelSize, runs[piece.run].color, at.width,
                      baseline - static_cast<float>(TTF_FontAscent(font)) / px});
            // Measured again on the merged text, because kerning between joined tokens can make it
            // differ from the sum of their widths.
            at.width += Measure(fonts, piece.face, piece.pixelSize, piece.text, px);
        }
        placed.push_back(at);
        y += static_cast<float>(skip) / px;
    }

    layout.height_ = y;
    // Reads the alignment as a cell of a 3 by 3 grid, counted row by row, so the order of the
    // enum's values matters: 5 is column 2, row 1, which is flush right and vertically centred.
    const auto cell = static_cast<int>(frame.alignment);
    const float column = static_cast<float>(cell % 3) * 0.5F;
    const float row = static_cast<float>(cell / 3) * 0.5F;
    const float top = (frame.height - layout.height_) * row;
    for (std::size_t l = 0; l < placed.size(); ++l) {
        const std::size_t end =
            l + 1 < placed.size() ? placed[l + 1].firstPiece : layout.pieces_.size();
        const float left = (frame.width - placed[l].width) * column;
        for (std::size_t p = placed[l].firstPiece; p < end; ++p) {
            layout.pieces_[p].x += left;
            layout.pieces_[p].y += top;
        }
        layout.width_ = std::max(layout.width_, placed[l].width);
        // Overwritten by each line, so the last line's caret is what remains.
        layout.end_ =
            engine::Rect{left + placed[l].width, placed[l].top + top, 0.0F, placed[l].height};
    }
    constexpr float kTolerance = 0.5F;
    layout.overflows_ =
        layout.width_ > frame.width + kTolerance || layout.height_ > frame.height + kTolerance;
    layout.scale_ = scale;
    return layout;
}

std::vector<TextLayout::Token> TextLayout::Tokenize(FontSet& fonts,
                                                    const std::vector<engine::RichLabel::Run>& runs,
                                                    float pixelsPerUnit) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto& run = runs[r];
        const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size * pixelsPerUnit)));
        const std::string_view text = run.text;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t start = pos;
            const char32_t c = NextCharacter(text, pos);
            const std::string_view utf8 = text.substr(start, pos - start);
            TokenKind kind = TokenKind::Word;
            if (c == U'\n') {
                kind = TokenKind::Newline;
            } else if (c == U' ' || c == U'\t') {
                kind = TokenKind::Space;
            }
            const int face = kind == TokenKind::Word ? fonts.FaceFor(c, run.bold, run.italic)
                                                     : fonts.PrimaryFace(run.bold, run.italic);
            const bool ideograph = kind == TokenKind::Word && BreaksAnywhere(c);
            Token* last = tokens.empty() ? nullptr : &tokens.back();
            // Neighbouring word characters belong to one word unless either is an ideograph, which
            // leaves a break possible on both its sides.
            const bool afterWord = last != nullptr && last->kind == TokenKind::Word &&
                                   kind == TokenKind::Word && !last->ideograph && !ideograph;
            // Grows the last token while run and face stay the same. A bold "ab" followed by "cd"
            // from a plain run makes two tokens, the second glued, so no line breaks between them.
            // Newlines stay separate because each starts a line.
            if (last != nullptr && kind != TokenKind::Newline && last->kind == kind &&
                last->run == r && last->face == face && (kind == TokenKind::Space || afterWord)) {
                last->text += utf8;
                continue;
            }
            tokens.push_back(
                Token{kind, afterWord, ideograph, std::string(utf8), r, face, pixelSize, 0.0F});
        }
    }
    return tokens;
}

}  // namespace frontend
