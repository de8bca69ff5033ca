/*
 * Takes the player to the activity selection by loading "Selection".
 */
#include "navigation/HomeBtn.h"

#include "platform/core/SceneManager.h"

namespace kg {
void HomeBtn::LoadSelection() { SceneManager::LoadScene("Selection"); }
}  // namespace kg
