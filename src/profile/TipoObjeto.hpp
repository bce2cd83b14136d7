#pragma once

namespace profile {

// The kinds of the shop's entries: the three kinds of wardrobe items, and the entries that give
// cash.
enum class TipoObjeto {
    camiseta = 0,
    baile = 1,
    skill = 2,
    dinero = 3,
};

}  // namespace profile
