/*
 * Forwards scene loading and object operations to the current engine and keeps no state of its
 * own. Each load goes through RequestLoad; the variants differ in what becomes of the returned
 * Status: logged and reduced to a bool, returned whole, or logged while an operation is handed
 * out.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"

namespace kg {

bool SceneManager::LoadScene(const std::string& name) {
    const Status s = Engine::Current().RequestLoad(name);
    if (!s.ok()) Log::Write(s.error() + "; the load is refused");
    return s.ok();
}

bool SceneManager::LoadScene(int buildIndex) {
    const Status s = Engine::Current().RequestLoad(buildIndex);
    if (!s.ok()) Log::Write(s.error() + "; the load is refused");
    return s.ok();
}

Status SceneManager::TryLoadScene(const std::string& name) { return Engine::Current().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The operation is returned after a refusal too, so the pointer is never null. TryLoadScene is
    // the variant that gives the caller the reason.
    if (const Status s = Engine::Current().RequestLoad(name, op); !s.ok()) Log::Write(s.error() + "; the load is refused");
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (const Status s = Engine::Current().RequestLoad(buildIndex, op); !s.ok())
        Log::Write(s.error() + "; the load is refused");
    return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }
// Returns the engine's event by reference, so Add and Remove act on the engine's own handler list.
SceneLoadedEvent& SceneManager::sceneLoaded() { return Engine::Current().SceneLoaded(); }

void Destroy(GameObject* go, double delay) { Engine::Current().Destroy(go, delay); }
void Destroy(const Ref<GameObject>& go, double delay) {
    // An empty reference ends here, while the raw pointer overloads pass their argument on without
    // a check.
    if (go) Engine::Current().Destroy(go.get(), delay);
}
void Destroy(Component* c, double delay) { Engine::Current().Destroy(c, delay); }
void DontDestroyOnLoad(GameObject* go) {
    // The engine takes a reference, so null has to be stopped before the dereference.
    if (go) Engine::Current().DontDestroyOnLoad(*go);
}
Ref<GameObject> Instantiate(const TemplateRef& t, std::optional<Vector3> position, GameObject* parent) {
    return Engine::Current().Instantiate(t, position, parent);
}
Ref<GameObject> FindObject(const std::string& nameOrPath) { return Engine::Current().Find(nameOrPath); }
Ref<GameObject> FindWithTag(const std::string& tag) { return Engine::Current().FindWithTag(tag); }

}  // namespace kg
