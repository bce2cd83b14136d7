#pragma once

#include <array>
#include <cstdint>

#include "sim/Fixed.hpp"
#include "sim/StateHash.hpp"

namespace sim {

// One tick's input: numbered slots, each holding a Fixed or a byte. A slot not written in this
// tick reads 0, and so does a slot read as the other kind than it was written; slots outside
// the record are ignored.
class InputRecord {
  public:
    static constexpr int kSlotCount = 16;

    void SetFixed(int slot, Fixed value);
    void SetByte(int slot, std::uint8_t value);
    Fixed GetFixed(int slot) const;
    std::uint8_t GetByte(int slot) const;
    bool IsWritten(int slot) const;
    void Clear();
    void HashInto(StateHash& hash) const;

  private:
    enum class SlotKind : std::uint8_t { Empty, Fixed, Byte };

    static bool InRange(int slot) { return slot >= 0 && slot < kSlotCount; }

    std::array<std::int64_t, kSlotCount> values_{};
    std::array<SlotKind, kSlotCount> kinds_{};
};

}  // namespace sim
