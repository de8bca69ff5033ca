#pragma once

namespace kg {

// Registers the title, the menus, the activity selection, the grown-ups page and the small controls; called once by RegisterGame().
void RegisterNavigation();

}  // namespace kg
