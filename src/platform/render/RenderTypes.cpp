/*
 * Registers the render components with the reflection layer, pairing member pointers with text
 * names. RegisterRenderTypes goes through the component types one by one, then hands over to
 * RegisterRenderModelTypes. The ReadValue and ValueTypeName overloads supply the JSON reading and
 * the type name for AnimatorState, a value type rather than a component.
 */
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

namespace kg {

// The name is required and the length optional: {"name": "idle"} succeeds and leaves out.length as
// the caller had it.
Status ReadValue(const nlohmann::json& j, AnimatorState& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name")) return Status::Error("a state is {\"name\": text, \"length\": seconds}");
    // Leaves with the name's own status in two cases: the read failed, or it succeeded and no
    // length follows. The contains test has to precede j["length"], because operator[] on a const
    // json object needs the key to exist.
    if (auto read = ReadValue(j["name"], out.name, ctx); !read.ok() || !j.contains("length")) return read;
    return ReadValue(j["length"], out.length, ctx);
}
// The pointer only selects this overload by its type and is not read, so null will do.
std::string ValueTypeName(const AnimatorState*) { return "state"; }

void RegisterRenderTypes() {
    Reflect<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("offsetMin", &RectTransform::offsetMin_)
        .Field("offsetMax", &RectTransform::offsetMax_)
        .Field("pivot", &RectTransform::pivot_);
    Reflect<Image>("Image")
        .Field("sprite", &Image::sprite_)
        .Field("color", &Image::color_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("raycastTarget", &Image::raycastTarget_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("sliceBorder", &Image::sliceBorder_);
    Reflect<Text>("Text")
        .Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("color", &Text::color_)
        .Field("alignment", &Text::alignment_)
        .Field("bold", &Text::bold_);
    Reflect<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Method("Click", &Button::Click);
    Reflect<Animator>("Animator").Field("states", &Animator::states).Field("defaultState", &Animator::defaultState);
    Reflect<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);
    Reflect<Tk2dTextMesh>("Tk2dTextMesh")
        .Field("text", &Tk2dTextMesh::text_)
        .Field("color", &Tk2dTextMesh::color_)
        .Field("size", &Tk2dTextMesh::size_)
        .Field("alignment", &Tk2dTextMesh::alignment_)
        .Field("sortingOrder", &Tk2dTextMesh::sortingOrder_)
        .Method("SetText", &Tk2dTextMesh::SetText)
        .Method("Commit", &Tk2dTextMesh::Commit);
    // Besides its fields, this type registers CheckMethods as a check.
    Reflect<Tk2dButton>("Tk2dButton")
        .Field("ObjectNumber", &Tk2dButton::ObjectNumber)
        .Field("targetObject", &Tk2dButton::targetObject)
        .Field("pressedMethod", &Tk2dButton::pressedMethod)
        .Field("releasedMethod", &Tk2dButton::releasedMethod)
        .Check(&Tk2dButton::CheckMethods);
    RegisterRenderModelTypes();
}

}  // namespace kg
