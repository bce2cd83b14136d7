/*
 * Keeps a list of raw memory ranges belonging to simulation objects, copies them out to a snapshot
 * and back, and writes the checksummed ones into the tick's hash. It holds addresses, not values,
 * so RemoveOwner has to run before the owner's memory goes away, or a later Save, Restore or
 * HashInto would touch freed memory. Ids rise with registration and erasing keeps the order, which
 * lets Restore pair a snapshot with the current list.
 */
#include "sim/StateTracker.hpp"

#include <algorithm>
#include <cstring>

namespace sim {

void StateTracker::Register(std::uint32_t owner, void* address, std::size_t size, bool hashed) {
    // Registering twice (an object that registers on every activation) keeps one entry.
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [address](const Entry& e) { return e.address == address; });
    if (!known) {
        entries_.push_back({nextId_++, owner, address, static_cast<std::uint32_t>(size), hashed});
        if (hashed) {
            hashed_.push_back({address, static_cast<std::uint32_t>(size)});
            hashedSize_ += size;
        }
    }
}

void StateTracker::RemoveOwner(std::uint32_t owner) {
    if (std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; }) == 0) {
        return;
    }
    // HashedField carries no owner, so the list is rebuilt from the surviving entries, which also
    // keeps it in their order.
    hashed_.clear();
    hashedSize_ = 0;
    for (const Entry& e : entries_) {
        if (e.hashed) {
            hashed_.push_back({e.address, e.size});
            hashedSize_ += e.size;
        }
    }
}

void StateTracker::Save(std::vector<FieldState>& fields, std::vector<std::byte>& bytes) const {
    fields.clear();
    bytes.clear();
    for (const Entry& e : entries_) {
        // Fields are packed without padding: sizes 8, 1 and 16 land at offsets 0, 8 and 9.
        const auto offset = static_cast<std::uint32_t>(bytes.size());
        bytes.resize(bytes.size() + e.size);
        std::memcpy(bytes.data() + offset, e.address, e.size);
        fields.push_back({e.id, offset, e.size});
    }
}

void StateTracker::Restore(const std::vector<FieldState>& fields,
                           const std::vector<std::byte>& bytes) const {
    // Both lists are in registration order, so one pass pairs them up.
    auto entry = entries_.begin();
    for (const FieldState& field : fields) {
        // With entries 1, 3, 4 and saved fields 1, 2, 3, field 2 moves on to entry 3 and is
        // skipped, and field 3 then matches that same entry.
        while (entry != entries_.end() && entry->id < field.field) {
            ++entry;
        }
        if (entry == entries_.end()) {
            return;
        }
        if (entry->id == field.field && entry->size == field.size &&
            field.offset + field.size <= bytes.size()) {
            std::memcpy(entry->address, bytes.data() + field.offset, field.size);
        }
    }
}

namespace {

// Fields are mostly flags, counts and fixed-point values and pairs: copies of those sizes known
// when compiled are single moves rather than calls.
unsigned char* CopyField(unsigned char* at, const void* field, std::size_t size) {
    switch (size) {
        case 1:
            std::memcpy(at, field, 1);
            break;
        case 4:
            std::memcpy(at, field, 4);
            break;
        case 8:
            std::memcpy(at, field, 8);
            break;
        case 16:
            std::memcpy(at, field, 16);
            break;
        default:
            std::memcpy(at, field, size);
            break;
    }
    return at + size;
}

}  // namespace

void StateTracker::HashInto(StateHash& hash) const {
    // The writes below check no bounds, so hashedSize_ has to equal the sum of the sizes in
    // hashed_.
    unsigned char* at = hash.Room(hashedSize_);
    for (const HashedField& field : hashed_) {
        // Most are flags.
        if (field.size == 1) {
            *at++ = *static_cast<const unsigned char*>(field.address);
        } else {
            at = CopyField(at, field.address, field.size);
        }
    }
    hash.KeepUpTo(at);
}

}  // namespace sim
