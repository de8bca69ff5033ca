/*
 * Keeps preferences in one map whose values hold either an int or a string, so a write replaces
 * both value and kind, and a getter falls back to its default when the kind differs.
 */
#include "platform/core/MemoryPrefs.h"

namespace kg {

std::unique_ptr<PrefsStore> MakeMemoryPrefs() { return std::make_unique<MemoryPrefs>(); }

int MemoryPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if yields null for the other kind instead of throwing: after SetString("a", "5"),
    // GetInt("a", 3) returns 3.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryPrefs::SetInt(const std::string& key, int value) { values_[key] = value; }

void MemoryPrefs::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

void MemoryPrefs::Set(const std::string& key, Value value) { values_[key] = std::move(value); }

// True for either kind, so a getter may still return its default.
bool MemoryPrefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void MemoryPrefs::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryPrefs::DeleteAll() { values_.clear(); }

}  // namespace kg
