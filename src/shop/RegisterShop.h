#pragma once

namespace kg {

// Registers the sticker shop; called once by RegisterGame().
void RegisterShop();

}  // namespace kg
