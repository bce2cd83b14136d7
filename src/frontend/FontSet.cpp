/*
 * Asks fontconfig for a ranked list of sans-serif faces for each mix of bold and italic, and picks
 * from it the face that can draw a given character. The constructor builds the four chains, whose
 * entries are indices into one shared list of faces. FaceFor turns a character into such an index,
 * and Font turns the index and a pixel size into an SDL_ttf font, opened on first use and kept
 * until destruction.
 */
#include "frontend/FontSet.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

#include "frontend/SdlError.hpp"

// fontconfig's configuration parser keeps a few bytes it never frees, once per process, and so
// does the D-Bus connection SDL opens for a window. The leak checker of the sanitizer builds
// would fail every program that draws text or opens the window for them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

// Nor does a run that met only those print a report of them: a script that measures texts must
// leave standard error as empty as one that does not.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace frontend {

namespace {

// The freeing function is part of the type, so these pointers store no deleter and a C object is
// released on every way out, exceptions included.
template <class T, void (*Free)(T*)>
struct FcDeleter {
    void operator()(T* p) const { Free(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter<FcPattern, FcPatternDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, FcDeleter<FcFontSet, FcFontSetDestroy>>;

}  // namespace

FontSet::FontSet() {
    if (FcInit() == FcFalse) {
        throw std::runtime_error("fontconfig could not be initialised");
    }
    if (TTF_Init() != 0) {
        throw SdlError("SDL_ttf could not be initialised");
    }
    for (bool italic : {false, true}) {
        for (bool bold : {false, true}) {
            chains_[ChainIndex(bold, italic)] = LoadChain(bold, italic);
        }
    }
}

// Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    for (Face& face : faces_) {
        FcCharSetDestroy(face.charset);
    }
    TTF_Quit();
}

FontSet::Chain FontSet::LoadChain(bool bold, bool italic) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Only outline fonts: SDL_ttf scales them to any size the interface asks for.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must run before the sort: they add the configured aliases and defaults
    // that the ranking is matched against.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    // The trim argument (FcTrue) drops faces that add no characters beyond those ranked before
    // them, which keeps the chain short.
    FontSetPtr sorted(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    Chain chain;
    if (sorted != nullptr) {
        for (int i = 0; i < sorted->nfont; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
                continue;
            }
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
            int slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(font, FC_SLANT, 0, &slant);
            int synthetic = 0;
            // Asking for bold and being offered a regular face gives TTF_STYLE_BOLD; a demibold
            // face counts as bold enough and is left alone.
            if (bold && weight < FC_WEIGHT_DEMIBOLD) {
                synthetic |= TTF_STYLE_BOLD;
            }
            if (italic && slant == FC_SLANT_ROMAN) {
                synthetic |= TTF_STYLE_ITALIC;
            }
            // The sorted set dies with this function, so the path is copied into a string and the
            // charset gets a reference of its own.
            chain.faces.push_back(AddFace(Face{reinterpret_cast<const char*>(file), index,
                                               synthetic, FcCharSetCopy(charset)}));
        }
    }
    if (chain.faces.empty()) {
        throw std::runtime_error("fontconfig found no scalable sans-serif font");
    }
    return chain;
}

// Takes over the charset reference of the face passed in. A face already known gives it back and
// returns the old index; the same file with another synthetic style stays a separate face, because
// the style is set on the opened font.
int FontSet::AddFace(Face face) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const Face& known = faces_[i];
        if (known.file == face.file && known.index == face.index &&
            known.syntheticStyle == face.syntheticStyle) {
            FcCharSetDestroy(face.charset);
            return static_cast<int>(i);
        }
    }
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size() - 1);
}

// The preferred face is tested first and its hits are not cached. Other characters are searched
// once per chain and remembered, also when no face has them, in which case the preferred face is
// the answer.
int FontSet::FaceFor(char32_t character, bool bold, bool italic) {
    Chain& chain = chains_[ChainIndex(bold, italic)];
    const int primary = chain.faces.front();
    if (FcCharSetHasChar(faces_[static_cast<std::size_t>(primary)].charset, character)) {
        return primary;
    }
    if (const auto it = chain.chosen.find(character); it != chain.chosen.end()) {
        return it->second;
    }
    int chosen = primary;
    for (int face : chain.faces) {
        if (FcCharSetHasChar(faces_[static_cast<std::size_t>(face)].charset, character)) {
            chosen = face;
            break;
        }
    }
    chain.chosen.emplace(character, chosen);
    return chosen;
}

// The returned font still belongs to this object, so callers must not close it. A failed open
// throws before anything is cached, so a later call tries again.
TTF_Font* FontSet::Font(int face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const Face& f = faces_[static_cast<std::size_t>(face)];
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    if (font == nullptr) {
        throw SdlError("cannot open font " + f.file);
    }
    TTF_SetFontStyle(font, f.syntheticStyle);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

}  // namespace frontend
