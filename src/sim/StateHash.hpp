#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sim/Fixed.hpp"

namespace sim {

// A 64-bit hash of simulation state. The state is written down end to end as it is added and
// hashed in one go by XXH3, whose result is defined to the bit on every machine and build, and
// which takes a whole tick's state faster than any word-at-a-time mix: one pass over the bytes,
// no call per field. Clear starts a new hash and keeps the room, so the hash of every tick reuses
// the same buffer.
class StateHash {
  public:
    void Clear() { size_ = 0; }
    void Add(std::uint64_t word) { AddBytes(&word, sizeof word); }
    void Add(Fixed value) { Add(static_cast<std::uint64_t>(value.Raw())); }
    // The bytes as they stand in memory (little-endian on every machine the game runs on).
    void AddBytes(const void* data, std::size_t size) {
        if (size == 0) {
            return;  // data may be null then
        }
        if (size > bytes_.size() - size_) {
            Grow(size);
        }
        std::memcpy(bytes_.data() + size_, data, size);
        size_ += size;
    }
    // Room for at most `size` bytes at the end, to be written in place, which is cheaper than
    // adding values one by one; KeepUpTo(end) then keeps what was written before end.
    unsigned char* Room(std::size_t size) {
        if (size > bytes_.size() - size_) {
            Grow(size);
        }
        return bytes_.data() + size_;
    }
    void KeepUpTo(const unsigned char* end) {
        size_ = static_cast<std::size_t>(end - bytes_.data());
    }
    std::size_t Size() const { return size_; }
    // Keeps the next `size` bytes as the previous hash in this room left them: a part of the
    // state known to be unchanged, and at the same place, need not be written again.
    void KeepWritten(std::size_t size) {
        if (size > bytes_.size() - size_) {
            Grow(size);
        }
        size_ += size;
    }
    // Writes a word at `at` in room handed out by Room and returns the place after it.
    static unsigned char* Put(unsigned char* at, std::uint64_t word) {
        std::memcpy(at, &word, sizeof word);
        return at + sizeof word;
    }
    std::uint64_t Value() const;

  private:
    void Grow(std::size_t more);

    std::vector<unsigned char> bytes_;  // the room; the first size_ bytes are the state
    std::size_t size_ = 0;
};

}  // namespace sim
