#pragma once

namespace kg {

// Registers the surprise-box letter puzzle, the alphabet pairs and their drop targets and layout; called once by RegisterGame().
void RegisterLetters();

}  // namespace kg
