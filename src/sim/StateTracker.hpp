#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "sim/FieldState.hpp"
#include "sim/StateHash.hpp"

namespace sim {

// Fields that objects ask to have saved with every tick. Value fields go into the checksum;
// references are saved and restored but left out of it, since addresses differ between runs.
class StateTracker {
  public:
    // Only types whose bytes are their value can be tracked: no padding and no floating point,
    // so the same state always hashes the same.
    template <typename T>
    void Track(std::uint32_t owner, T& field) {
        static_assert(
            std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>,
            "tracked fields must be plain values such as Fixed, FixedVec2, int or bool");
        Register(owner, &field, sizeof(T), true);
    }
    template <typename T>
    void TrackReference(std::uint32_t owner, T*& field) {
        Register(owner, &field, sizeof(T*), false);
    }

    void RemoveOwner(std::uint32_t owner);
    void Save(std::vector<FieldState>& fields, std::vector<std::byte>& bytes) const;
    // Fields no longer tracked are skipped; fields tracked since keep their values.
    void Restore(const std::vector<FieldState>& fields, const std::vector<std::byte>& bytes) const;
    void HashInto(StateHash& hash) const;
    std::size_t Count() const { return entries_.size(); }

  private:
    struct Entry {
        std::uint32_t id = 0;
        std::uint32_t owner = 0;
        void* address = nullptr;
        std::uint32_t size = 0;
        bool hashed = false;
    };

    // The checksummed part of an entry: all a tick's hash needs to read.
    struct HashedField {
        const void* address = nullptr;
        std::uint32_t size = 0;
    };

    void Register(std::uint32_t owner, void* address, std::size_t size, bool hashed);

    std::vector<Entry> entries_;  // in registration order
    // The value fields of entries_, in the same order, with their total size: every tick hashes
    // them, while references and the bookkeeping stay behind.
    std::vector<HashedField> hashed_;
    std::size_t hashedSize_ = 0;
    std::uint32_t nextId_ = 1;
};

}  // namespace sim
