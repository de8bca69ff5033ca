#pragma once

namespace kg {

// Registers every component type of the engine and the game, once. Call before loading scenes.
void RegisterGame();

// One registration function per game subsystem.
void RegisterProgress();
void RegisterNavigation();
void RegisterCelebration();  // the scene-finish celebration and the loading indicator (from RegisterNavigation)
void RegisterEffects();
void RegisterAds();
void RegisterGarden();
void RegisterFrames();
void RegisterActivities();
void RegisterMinigames();
void RegisterFruitSlice();  // the fruit slicing game (from RegisterMinigames)

}  // namespace kg
