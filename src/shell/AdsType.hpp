#pragma once

namespace shell {

// What a rewarded video pays when it has been watched to the end. The values are part of the
// advertising placements' vocabulary and do not change.
enum class AdsType {
    VIDEO = 1,
    REWARD = 2,
    EXP = 3,
    DOBLAR = 4,
    MEJORA = 5,
    TRAGAPERRAS = 6,
    RETO = 7,
    SECONDSKILL = 8,
    VIDEOCONTINUAR = 9,
};

}  // namespace shell
