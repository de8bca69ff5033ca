#pragma once
#include <functional>
#include <memory>

#include "platform/core/PrefsStore.h"

namespace kg {

// A store whose every committed save is followed by `afterSave` (the browser copies its
// in-memory files to lasting storage then). Everything else is the wrapped store's.
class SyncedPrefs : public PrefsStore {
public:
    SyncedPrefs(std::unique_ptr<PrefsStore> store, std::function<void()> afterSave)
        : store_(std::move(store)), afterSave_(std::move(afterSave)) {}
    int GetInt(const std::string& key, int defaultValue = 0) const override { return store_->GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        return store_->GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { store_->SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { store_->SetString(key, value); }
    bool HasKey(const std::string& key) const override { return store_->HasKey(key); }
    void DeleteKey(const std::string& key) override { store_->DeleteKey(key); }
    void DeleteAll() override { store_->DeleteAll(); }
    // Only a save that had something to commit is followed by the copy.
    void Save() override {
        const bool changes = store_->HasUnsavedChanges();
        store_->Save();
        if (changes && !store_->HasUnsavedChanges() && afterSave_) afterSave_();
    }
    bool HasUnsavedChanges() const override { return store_->HasUnsavedChanges(); }

private:
    std::unique_ptr<PrefsStore> store_;
    std::function<void()> afterSave_;
};

}  // namespace kg
