#pragma once
#include <string>

namespace kg {

// The preference store: int and string values by key. Writes are visible at once;
// Save commits them to storage. A key holds one kind: reading an int from a string
// key (or the reverse) gives the default, as a missing key does.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every write since the last save in one transaction (no-op in memory).
    virtual void Save() = 0;
    // Whether writes wait for a Save (the periodic autosave wakes a resting loop only then). A
    // store that cannot tell says yes, so nothing waits unsaved.
    virtual bool HasUnsavedChanges() const { return true; }
};

}  // namespace kg
