#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneManager.h"

namespace kg {

// The rule of an object kept across scene loads: the first one of its kind is kept (recorded in
// `first`, marked to survive loads); one that comes later, because the scene that made it was
// loaded again, is switched off and destroyed at once, before it can act or be found. Returns
// false for such a newcomer, whose Awake then does nothing more.
template <class T>
bool KeepFirst(T& self, RunStatic<Ref<T>>& first) {
    if (first.get() && first.get().get() != &self) {
        self.Owner()->SetActive(false);
        Engine::Current().Destroy(self.Owner());
        return false;
    }
    first = self.template SelfRef<T>();
    DontDestroyOnLoad(self.Owner());
    return true;
}

}  // namespace kg
