/*
 * Moves progress between PlayerPrefs and class-level fields, one key per value. Awake fills the
 * fields for the instance that is kept, and EraseAll refills them from an emptied store. Number
 * lists travel as comma-terminated text through ListToText and AppendListFromText, tutorial flags
 * as the text "true". The list loaders append to what is already in memory, so both callers here
 * empty the lists first.
 */
#include "progress/ProgressStore.h"

#include <charconv>

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace kg {



void ProgressStore::Awake() {
    // The boot scene loaded again makes a second one: it goes, and the first stays.
    if (!KeepFirst(*this, kept_)) return;
    // Emptied before loading because the loaders append; entries left from before would otherwise
    // appear twice.
    unlockedLevels = std::vector<int>{};
    finishedLevels = std::vector<int>{};
    LoadFinished();
    LoadUnlockedLevelsFromPrefs();
    LoadNextToPlay();
    LoadLastFinished();
    LoadTutorialVars();
    applicationID = "";
    ApplyStoredSound();
}

void ProgressStore::ApplyStoredSound() {
    AudioListener::SetVolume(PlayerPrefs::GetInt(kSoundKey, 1) != 0 ? 1.0f : 0.0f);
}

// Leaves the fields at their missing-key values: unlocked levels {1}, no finished levels, next to
// play 1, last finished -1 and the three tutorial flags false.
void ProgressStore::EraseAll() {
    unlockedLevels = std::vector<int>{};
    finishedLevels = std::vector<int>{};
    PlayerPrefs::DeleteAll();
    LoadFinished();
    LoadUnlockedLevelsFromPrefs();
    LoadNextToPlay();
    LoadLastFinished();
    LoadTutorialVars();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

std::string ProgressStore::ListToText(const std::vector<int>& list) {
    std::string text;
    for (int n : list) text += std::to_string(n) + ",";
    return text;
}

namespace {
// Accepts a whole int with blanks around it, so " +12 " gives 12. "12x" fails because parsing
// stops before the end, and a number too large for int fails through the error code. The token is
// taken by value since it is trimmed in place.
bool ParseInt32(std::string token, int& out) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!token.empty() && isSpace(token.front())) token.erase(token.begin());
    while (!token.empty() && isSpace(token.back())) token.pop_back();
    // std::from_chars does not accept a leading plus sign.
    if (!token.empty() && token[0] == '+') token.erase(token.begin());
    if (token.empty()) return false;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// A number counts only once its comma is reached: "1,x,3,4" adds 1 and 3, logs "x" and drops 4. An
// empty token, as in "1,,2,", is logged and skipped too.
void ProgressStore::AppendListFromText(const std::string& key, const std::string& text, std::vector<int>& list) {
    std::string acc;
    for (char c : text) {
        if (c != ',') {
            acc += c;
            continue;
        }
        int n = 0;
        if (ParseInt32(acc, n)) list.push_back(n);
        else Log::Write("Stored list \"" + key + "\" holds \"" + acc + "\", which is not a number; it is skipped");
        acc.clear();
    }
}

void ProgressStore::LoadUnlockedLevelsFromPrefs() {
    if (!unlockedLevels) unlockedLevels = std::vector<int>{};
    // With no stored list, level 1 is the one that starts unlocked.
    if (!PlayerPrefs::HasKey("Unlocked")) {
        unlockedLevels->push_back(1);
        return;
    }
    AppendListFromText("Unlocked", PlayerPrefs::GetString("Unlocked"), *unlockedLevels);
}

void ProgressStore::SaveUnlockedLevelsToPrefs() {
    PlayerPrefs::SetString("Unlocked", ListToText(unlockedLevels.get().value_or(std::vector<int>{})));
    PlayerPrefs::Save();
}

void ProgressStore::LoadFinished() {
    if (!finishedLevels) finishedLevels = std::vector<int>{};
    if (!PlayerPrefs::HasKey("Finished")) return;
    AppendListFromText("Finished", PlayerPrefs::GetString("Finished"), *finishedLevels);
}

void ProgressStore::SaveFinished() {
    PlayerPrefs::SetString("Finished", ListToText(finishedLevels.get().value_or(std::vector<int>{})));
    PlayerPrefs::Save();
}

void ProgressStore::LoadNextToPlay() { nextToPlay = PlayerPrefs::HasKey("Next") ? PlayerPrefs::GetInt("Next") : 1; }

void ProgressStore::SaveNextToPlay() {
    if (nextToPlay == 1) return;
    PlayerPrefs::SetInt("Next", nextToPlay);
    PlayerPrefs::Save();
}

void ProgressStore::LoadLastFinished() {
    // A missing key gives -1, which differs from the 0 the field holds before any load.
    lastFinished = PlayerPrefs::HasKey("LastFinished") ? PlayerPrefs::GetInt("LastFinished") : -1;
}

void ProgressStore::SaveLastFinished() {
    PlayerPrefs::SetInt("LastFinished", lastFinished);
    PlayerPrefs::Save();
}

namespace {
// A missing key clears the flag, which is how EraseAll resets the tutorials; stored text other
// than "true" leaves the flag as it was.
void LoadFlag(const char* key, bool& flag) {
    if (!PlayerPrefs::HasKey(key)) flag = false;
    else if (PlayerPrefs::GetString(key) == "true") flag = true;
}
void PassFlag(const char* key, bool& flag) {
    flag = true;
    PlayerPrefs::SetString(key, "true");
    PlayerPrefs::Save();
}
}  // namespace

void ProgressStore::LoadTutorialVars() {
    LoadFlag("CGTut", CGTutorialPassed);
    LoadFlag("GFTut", GFTutorialPassed);
    LoadFlag("FSTut", FSTutorialPassed);
}

void ProgressStore::CGTutorialPass() { PassFlag("CGTut", CGTutorialPassed); }
void ProgressStore::GFTutorialPass() { PassFlag("GFTut", GFTutorialPassed); }
void ProgressStore::FSTutorialPass() { PassFlag("FSTut", FSTutorialPassed); }

void ProgressStore::DisableLog() { Log::Disable(); }

}  // namespace kg
