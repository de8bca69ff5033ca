/*
 * Keeps one process-wide map from scene name to unlock entry. Find hands out a pointer into that
 * map, good until the scene is removed; Set overwrites an entry in place.
 */
#include "ads/UnlockScenes.h"

#include <map>

namespace kg {
namespace {
std::map<std::string, UnlockScenes::Entry>& Entries() {
    static std::map<std::string, UnlockScenes::Entry> entries;
    return entries;
}
}  // namespace

void UnlockScenes::Set(const std::string& sceneName, Entry entry) { Entries()[sceneName] = std::move(entry); }

void UnlockScenes::Remove(const std::string& sceneName) { Entries().erase(sceneName); }

const UnlockScenes::Entry* UnlockScenes::Find(const std::string& sceneName) {
    auto it = Entries().find(sceneName);
    return it == Entries().end() ? nullptr : &it->second;
}

}  // namespace kg
