/*
 * Leads from a home control to the "Selection" scene.
 */
#include "navigation/HomeButton.h"

#include "platform/core/SceneManager.h"

namespace kg {
void HomeButton::LoadSelection() { SceneManager::LoadScene("Selection"); }
}  // namespace kg
