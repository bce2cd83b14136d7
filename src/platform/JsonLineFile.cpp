/*
 * Appends each record as one line of JSON, opening and closing the file for every call while the
 * mutex is held.
 */
#include "platform/JsonLineFile.hpp"

#include <chrono>
#include <ctime>
#include <fstream>

namespace platform {

namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // Fills a local buffer instead of a shared static one, which matters because stamping happens
    // outside the lock.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

nlohmann::ordered_json JsonLineFile::Stamped(const nlohmann::ordered_json& record) {
    if (record.contains("at")) {
        return record;
    }
    nlohmann::ordered_json line;
    line["at"] = UtcNow();
    // ordered_json keeps insertion order, so the time set above stays in front of the record's own
    // fields.
    line.update(record);
    return line;
}

bool JsonLineFile::Append(const nlohmann::ordered_json& record) {
    const nlohmann::ordered_json line = Stamped(record);
    std::lock_guard lock(mutex_);
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        return false;
    }
    out << line.dump() << '\n';
    return static_cast<bool>(out);
}

}  // namespace platform
