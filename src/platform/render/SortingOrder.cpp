/*
 * Finds an object's sorting order from its renderer component and ranks two objects by it, with
 * depth and then hierarchy position settling ties.
 */
#include "platform/render/SortingOrder.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tk2dSprite.h"
#include "platform/render/Tk2dTextMesh.h"

namespace kg {

// The first component found in this sequence decides; others on the same object are ignored.
int SortingOrder::Of(const GameObject& go) {
    if (auto s = go.GetComponent<SpriteRenderer>()) return s->GetSortingOrder();
    if (auto s = go.GetComponent<Tk2dSprite>()) return s->GetSortingOrder();
    if (auto t = go.GetComponent<Tk2dTextMesh>()) return t->GetSortingOrder();
    if (auto m = go.GetComponent<MeshRenderer>()) return m->GetSortingOrder();
    return 0;
}

bool SortingOrder::Above(const GameObject& a, int ia, const GameObject& b, int ib) {
    const int oa = Of(a), ob = Of(b);
    if (oa != ob) return oa > ob;
    const float za = a.transform().Position().z, zb = b.transform().Position().z;
    if (za != zb) return za < zb;
    // Equal positions give false, so an object is never above itself.
    return ia > ib;
}

}  // namespace kg
