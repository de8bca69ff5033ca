/*
 * Forwards each call to the preference store of whichever engine is current at that moment,
 * keeping no state here, so calls belong within an engine's run.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Engine.h"
#include "platform/core/PrefsStore.h"

namespace kg {
int PlayerPrefs::GetInt(const std::string& key, int d) { return Engine::Current().Prefs().GetInt(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    return Engine::Current().Prefs().GetString(key, d);
}
void PlayerPrefs::SetInt(const std::string& key, int v) { Engine::Current().Prefs().SetInt(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { Engine::Current().Prefs().SetString(key, v); }
bool PlayerPrefs::HasKey(const std::string& key) { return Engine::Current().Prefs().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Engine::Current().Prefs().DeleteKey(key); }
// With the SQLite store this also drops writes still waiting for a save; the rows in the file go
// at the next successful one.
void PlayerPrefs::DeleteAll() { Engine::Current().Prefs().DeleteAll(); }
void PlayerPrefs::Save() { Engine::Current().Prefs().Save(); }
}  // namespace kg
