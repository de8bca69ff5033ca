#include "platform/PlatformTypes.h"
#include "platform/core/Reflect.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Text.h"
#include "platform/render/Tk2dButton.h"
#include "platform/render/Tk2dTextMesh.h"
#include "platform/render/Viewport.h"
#include "platform/device/ToastDisplay.h"

namespace kg {

std::string ReadValue(const nlohmann::json& j, AnimatorState& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name")) return "a state is {\"name\": text, \"length\": seconds}";
    auto err = ReadValue(j["name"], out.name, ctx);
    if (err.empty() && j.contains("length")) err = ReadValue(j["length"], out.length, ctx);
    return err;
}
std::string ValueTypeName(const AnimatorState*) { return "state"; }

void RegisterRenderTypes() {
    Reflect<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("offsetMin", &RectTransform::offsetMin)
        .Field("offsetMax", &RectTransform::offsetMax)
        .Field("pivot", &RectTransform::pivot);
    Reflect<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("sliceBorder", &Image::sliceBorder);
    Reflect<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold);
    Reflect<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Method("Click", &Button::Click);
    Reflect<Animator>("Animator").Field("states", &Animator::states).Field("defaultState", &Animator::defaultState);
    Reflect<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);
    Reflect<Tk2dTextMesh>("Tk2dTextMesh")
        .Field("text", &Tk2dTextMesh::text)
        .Field("color", &Tk2dTextMesh::color)
        .Field("size", &Tk2dTextMesh::size)
        .Field("alignment", &Tk2dTextMesh::alignment)
        .Field("sortingOrder", &Tk2dTextMesh::sortingOrder)
        .Method("SetText", &Tk2dTextMesh::SetText)
        .Method("Commit", &Tk2dTextMesh::Commit);
    Reflect<Tk2dButton>("Tk2dButton")
        .Field("ObjectNumber", &Tk2dButton::ObjectNumber)
        .Field("targetObject", &Tk2dButton::targetObject)
        .Field("pressedMethod", &Tk2dButton::pressedMethod)
        .Field("releasedMethod", &Tk2dButton::releasedMethod);
    RegisterRenderModelTypes();
}

}  // namespace kg
