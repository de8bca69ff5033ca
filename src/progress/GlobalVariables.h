#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace kg {

// The progress store: garden map progress, tutorial flags and the transition request, in
// class-level fields that every scene reads directly. Its instance restores them from the
// preference store when created and survives scene loads; each change is written at once.
class GlobalVariables : public Component {
public:
    static std::string SceneToLoad;
    static bool showBackInterstitial;
    static bool showCheckInterstitial;
    static bool levelLoad;
    static int RVID;
    static int BannerID;
    static int ExitInterStitialID;
    static int BackInterStitialID;
    static int CheckInterStitialID;
    static bool CGTutorialPassed;
    static bool GFTutorialPassed;
    static bool FSTutorialPassed;
    static bool justLoaded;
    static std::optional<std::string> applicationID;
    static std::optional<std::vector<int>> unlockedLevels;  // absent until an instance is created
    static std::optional<std::vector<int>> finishedLevels;
    static int nextToPlay;
    static int lastFinished;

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

    // The comma-terminated list text: each number followed by ",".
    static std::string ListToText(const std::vector<int>& list);
    // Appends the numbers of a comma-terminated list text; text after the last comma is dropped.
    // A token that is not an int32 is skipped with a log line naming the key.
    static void AppendListFromText(const std::string& key, const std::string& text, std::vector<int>& list);

    // Back to the values before any instance was created (tests start fresh).
    static void ResetStatics();
};

}  // namespace kg
