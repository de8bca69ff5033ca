/*
 * Leaves the title for the activity selection by loading "Selection".
 */
#include "navigation/MainMenu.h"

#include "platform/core/SceneManager.h"

namespace kg {
void MainMenu::OnClickPlay() { SceneManager::LoadScene("Selection"); }
}  // namespace kg
