#pragma once

namespace kg {

// Registers the drag kit (called once by RegisterGame()): "DragPiece" with all its settings, and the flavours "Drag", "dg" and
// "dg1" that scene files name (the same settings, other defaults).
void RegisterDrag();

}  // namespace kg
