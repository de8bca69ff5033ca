#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace kg {

// Scene loading as the game sees it. Loads happen at the start of the next frame.
class SceneManager {
public:
    // Loads by name or build position; a refused load logs why and the current scene stays.
    static bool LoadScene(const std::string& name);
    static bool LoadScene(int buildIndex);
    // As LoadScene, but returns the refusal instead of logging it.
    static Status TryLoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    static SceneLoadedEvent& sceneLoaded();
};

// Object-level operations of the engine, callable from any component.
void Destroy(GameObject* go, double delay = 0);
void Destroy(const Ref<GameObject>& go, double delay = 0);
void Destroy(Component* c, double delay = 0);
void DontDestroyOnLoad(GameObject* go);
Ref<GameObject> Instantiate(const TemplateRef& t, std::optional<Vector3> position = std::nullopt, GameObject* parent = nullptr);
// Active object by exact name (or "Root/Child" path).
Ref<GameObject> FindObject(const std::string& nameOrPath);
Ref<GameObject> FindWithTag(const std::string& tag);
template <class T>
Ref<T> FindObjectOfType() {
    return Engine::Current().FindObjectOfType<T>();
}

}  // namespace kg
