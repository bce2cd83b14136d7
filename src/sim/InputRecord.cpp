/*
 * Keeps each slot as a raw 64-bit value beside a kind tag; setters write the two together, so
 * getters can tell a number of their own kind from anything else.
 */
#include "sim/InputRecord.hpp"

namespace sim {

void InputRecord::SetFixed(int slot, Fixed value) {
    if (InRange(slot)) {
        values_[slot] = value.Raw();
        kinds_[slot] = SlotKind::Fixed;
    }
}

void InputRecord::SetByte(int slot, std::uint8_t value) {
    if (InRange(slot)) {
        values_[slot] = value;
        kinds_[slot] = SlotKind::Byte;
    }
}

Fixed InputRecord::GetFixed(int slot) const {
    return InRange(slot) && kinds_[slot] == SlotKind::Fixed ? Fixed::FromRaw(values_[slot])
                                                            : Fixed{};
}

std::uint8_t InputRecord::GetByte(int slot) const {
    return InRange(slot) && kinds_[slot] == SlotKind::Byte
               ? static_cast<std::uint8_t>(values_[slot])
               : std::uint8_t{0};
}

bool InputRecord::IsWritten(int slot) const {
    return InRange(slot) && kinds_[slot] != SlotKind::Empty;
}

// Values are zeroed as well as kinds, because HashInto mixes in the values of empty slots too.
void InputRecord::Clear() {
    values_.fill(0);
    kinds_.fill(SlotKind::Empty);
}

void InputRecord::HashInto(StateHash& hash) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The kind goes into the top two bits, so zeros differ: empty adds 0, Fixed 2^62, Byte
        // 2^63.
        hash.Add(static_cast<std::uint64_t>(values_[slot]) ^
                 (static_cast<std::uint64_t>(kinds_[slot]) << 62));
    }
}

}  // namespace sim
