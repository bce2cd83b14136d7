#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct _FcCharSet;
typedef struct _FcCharSet FcCharSet;

namespace frontend {

// The fonts the game writes with: the system's sans-serif face as fontconfig resolves it, then
// the faces fontconfig ranks after it, so that every character of a name (Greek, Chinese,
// Japanese, Korean) is drawn by the first face that has its glyph. Fonts open lazily, once per
// face and pixel size.
class FontSet {
  public:
    // Throws std::runtime_error when fontconfig knows no usable font at all.
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face that draws this character in the style; the preferred face when none has it.
    int FaceFor(char32_t character, bool bold, bool italic);
    // The preferred face of the style, for spaces and empty lines.
    int PrimaryFace(bool bold, bool italic) const {
        return chains_[ChainIndex(bold, italic)].faces.front();
    }
    // The opened font of a face at a size in pixels; throws when the file cannot be opened.
    TTF_Font* Font(int face, int pixelSize);
    const std::string& FaceFile(int face) const {
        return faces_[static_cast<std::size_t>(face)].file;
    }

  private:
    struct Face {
        std::string file;
        int index = 0;
        // Bold or italic drawn by the rasteriser, for a face fontconfig offered without them.
        int syntheticStyle = 0;
        FcCharSet* charset = nullptr;
    };
    struct Chain {
        std::vector<int> faces;
        std::unordered_map<char32_t, int> chosen;
    };

    static std::size_t ChainIndex(bool bold, bool italic) {
        return (bold ? 1U : 0U) + (italic ? 2U : 0U);
    }
    Chain LoadChain(bool bold, bool italic);
    int AddFace(Face face);

    std::vector<Face> faces_;
    std::array<Chain, 4> chains_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace frontend
