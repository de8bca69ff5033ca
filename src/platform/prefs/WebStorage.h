#pragma once

namespace kg {

// The browser's lasting storage behind the page's in-memory files: the page mounts the data
// folder from IndexedDB before the game starts; Sync copies what changed back in one
// IndexedDB transaction (all of it or none), so a tab closed mid-copy keeps the previous copy.
// Syncs asked for while one runs are folded into one more after it.
void SyncWebStorage();

}  // namespace kg
