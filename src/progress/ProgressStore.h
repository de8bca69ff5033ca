#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"

namespace kg {

// The progress store: garden map progress, tutorial flags and the transition request, in
// class-level fields that every scene reads directly. Its instance restores them from the
// preference store when created and survives scene loads; each change is written at once.
class ProgressStore : public Component {
public:
    static inline RunStatic<std::string> SceneToLoad;
    static inline RunStatic<bool> showBackInterstitial{false};
    static inline RunStatic<bool> showCheckInterstitial{false};
    static inline RunStatic<bool> levelLoad{false};
    static inline RunStatic<int> RVID{7};
    static inline RunStatic<int> BannerID{1};
    static inline RunStatic<int> ExitInterStitialID{3};
    static inline RunStatic<int> BackInterStitialID{4};
    static inline RunStatic<int> CheckInterStitialID{5};
    static inline RunStatic<bool> CGTutorialPassed{false};
    static inline RunStatic<bool> GFTutorialPassed{false};
    static inline RunStatic<bool> FSTutorialPassed{false};
    static inline RunStatic<bool> justLoaded{true};
    static inline RunStatic<std::optional<std::string>> applicationID;
    static inline RunStatic<std::optional<std::vector<int>>> unlockedLevels;  // absent until an instance is created
    static inline RunStatic<std::optional<std::vector<int>>> finishedLevels;
    static inline RunStatic<int> nextToPlay{1};
    static inline RunStatic<int> lastFinished{0};

    void Awake() override;

    static void LoadUnlockedLevelsFromPrefs();
    static void SaveUnlockedLevelsToPrefs();
    static void LoadFinished();
    static void SaveFinished();
    static void LoadNextToPlay();
    static void SaveNextToPlay();
    static void LoadLastFinished();
    static void SaveLastFinished();
    static void LoadTutorialVars();
    static void CGTutorialPass();
    static void GFTutorialPass();
    static void FSTutorialPass();
    void DisableLog();
    // The stored sound choice (on when never chosen), applied at start-up: a mute lasts to the
    // next start.
    static void ApplyStoredSound();
    static constexpr const char* kSoundKey = "sound";
    // Erases every stored value and reads the garden progress afresh from the empty store.
    static void EraseAll();

    // The comma-terminated list text: each number followed by ",".
    static std::string ListToText(const std::vector<int>& list);
    // Appends the numbers of a comma-terminated list text; text after the last comma is dropped.
    // A token that is not an int32 is skipped with a log line naming the key.
    static void AppendListFromText(const std::string& key, const std::string& text, std::vector<int>& list);

private:
    static inline RunStatic<Ref<ProgressStore>> kept_;  // the one kept across scene loads
};

}  // namespace kg
