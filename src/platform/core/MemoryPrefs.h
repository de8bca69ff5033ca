#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/PrefsStore.h"

namespace kg {

// Preferences held in memory only. Also the live copy behind the SQLite store.
class MemoryPrefs final : public PrefsStore {
public:
    using Value = std::variant<int, std::string>;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    bool HasUnsavedChanges() const override { return false; }

    // Stores a value of either kind (used when loading from storage).
    void Set(const std::string& key, Value value);
    // Every key with its value, for writing the whole store out.
    const std::map<std::string, Value>& Values() const { return values_; }

private:
    std::map<std::string, Value> values_;
};

// A store that lives in memory only (tests, and the fallback when the data directory is unusable).
std::unique_ptr<PrefsStore> MakeMemoryPrefs();

}  // namespace kg
