/*
 * Keeps a panel's open state in its animator's "IsOpen" flag and nowhere else, so without an
 * animator it reads as closed and SetIsOpen does nothing.
 */
#include "navigation/Menu.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RectTransform.h"

namespace kg {

void Menu::Awake() {
    _animator = GetComponent<Animator>();
    if (auto rect = GetComponent<RectTransform>()) {
        // Zero offsets make the panel fill its anchor rectangle.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

bool Menu::IsOpen() const { return _animator && _animator->GetBool("IsOpen"); }

void Menu::SetIsOpen(bool open) {
    if (_animator) _animator->SetBool("IsOpen", open);
}

void Menu::ResetObject() { Owner()->SetActive(false); }

void Menu::DisableObject(const std::string& name) {
    auto go = FindObject(name);
    if (go && go->activeSelf()) go->SetActive(false);
}

}  // namespace kg
