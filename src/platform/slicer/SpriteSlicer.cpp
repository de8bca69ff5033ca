/*
 * Breaks an object with a body into separate triangle objects. ShatterSprite first checks that the
 * body, picture, collider and outline are usable, then triangulates the outline and has MakePiece
 * build one object per triangle from the original's transform, body and picture. The original must
 * outlive that loop, since each piece reads from it, so its destruction comes last.
 */
#include "platform/slicer/SpriteSlicer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/slicer/SliceGeometry.h"
#include "platform/slicer/SlicedSprite.h"

namespace kg {
namespace {

// A piece's collider has three points, which this minimum turns away.
constexpr int kFewestPoints = 4;

// The picture a shattered object shows, whichever kind of sprite carries it.
struct Picture {
    Sprite sprite;
    Vector2 size{1, 1};  // negative x when mirrored
    Color color;
    int sortingOrder = 0;
};

// A SpriteRenderer with a sprite wins over a SlicedSprite. The width goes negative for a flipped
// sprite, so that the texture coordinates derived from it are mirrored as well.
bool PictureOf(const GameObject& go, Picture& out) {
    if (auto s = go.GetComponent<SpriteRenderer>(); s && s->GetSprite()) {
        const Vector2 size = s->GetSize();
        out = {s->GetSprite(), {s->GetFlipX() ? -size.x : size.x, size.y}, s->GetColor(), s->GetSortingOrder()};
        return true;
    }
    if (auto p = go.GetComponent<SlicedSprite>(); p && p->GetSprite()) {
        // Passes on the size of the whole picture, not of the piece, because texture coordinates
        // are worked out against the whole.
        out = {p->GetSprite(), p->GetPictureSize(), p->GetColor(), p->GetSortingOrder()};
        return true;
    }
    return false;
}

// The outline to cut, in the object's local space; empty for a shape the kit cannot cut.
std::vector<Vector2> OutlineOf(const Collider2D& c, int directionClass) {
    // The direction class affects boxes only; polygon and circle outlines ignore it.
    if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) return poly->LocalPoints();
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) return SliceGeometry::BoxOutline(box->size, box->offset, directionClass);
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c))
        return SliceGeometry::CircleOutline(circle->radius, circle->offset);
    return {};
}

Vector2 Normalized(Vector2 v) {
    const float len = v.Length();
    // A vector too short to have a direction becomes zero, which means no push.
    return len > 1e-6f ? v * (1 / len) : Vector2{0, 0};
}

void MakePiece(GameObject& go, const SliceGeometry::Triangle& tri, float share, const Picture& pic,
               const Rigidbody2D& body, const Collider2D& collider, float force) {
    auto piece = Engine::Current().CreateObject(go.name() + "_child");
    // Built while inactive, so its body and collider join the world complete.
    piece->SetActive(false);
    piece->layer = go.layer;
    piece->SetParent(go.Parent(), false);
    Transform& t = piece->transform();
    // Position, angles and scale are relative to the parent, so they can be copied as they are
    // once the piece has the same parent. The triangle's corners then need no conversion.
    t.SetLocalPosition(go.transform().LocalPosition());
    t.SetLocalEulerAngles(go.transform().LocalEulerAngles());
    t.SetLocalScale(go.transform().LocalScale());

    auto visual = piece->AddComponent<SlicedSprite>();
    visual->SetPiece(pic.sprite, tri, pic.size);
    visual->SetColor(pic.color);
    visual->SetSortingOrder(pic.sortingOrder);

    auto shape = piece->AddComponent<PolygonCollider2D>();
    shape->points.assign(tri.begin(), tri.end());
    shape->sharedMaterial = collider.sharedMaterial;

    auto rb = piece->AddComponent<Rigidbody2D>();
    rb->bodyType = body.bodyType;
    rb->gravityScale = body.gravityScale;
    rb->linearDrag = body.linearDrag;
    rb->angularDrag = body.angularDrag;
    rb->fixedRotation = body.fixedRotation;
    // Shares add up to 1 apart from rounding, so the pieces together keep the mass: a box of mass
    // 2 cut in half gives two pieces of 1.
    rb->mass = body.mass * share;
    piece->SetActive(true);
    rb->SetVelocity(body.GetVelocity());
    rb->SetAngularVelocity(body.GetAngularVelocity());

    // Outwards from the centre towards the triangle, turned and scaled as the object is.
    const Vector2 local = SliceGeometry::PushPoint(tri);
    const Vector3 at = go.transform().Position();
    // Subtracting the position leaves a direction. For a push point (0.33, 0) on an object turned
    // by 90 degrees and scaled by 2 this is (0, 0.66); normalized, with force 5, it becomes (0,
    // 5).
    const Vector3 worldDir = go.transform().TransformPoint({local.x, local.y, 0}) - at;
    rb->AddForceAtPosition(Normalized({worldDir.x, worldDir.y}) * force, {at.x, at.y});
}

}  // namespace

// Each early return happens before any piece exists and leaves the object and the records
// untouched; only a lacking body is logged.
int SpriteSlicer::ShatterSprite(GameObject& go, float force, bool destroy, std::vector<SlicedSpriteInfo>& records,
                                int directionClass) {
    auto body = go.GetComponent<Rigidbody2D>();
    if (!body) {
        Log::Write("Could not shatter sprite - no attached rigidbody");
        return 0;
    }
    Picture pic;
    if (!PictureOf(go, pic)) return 0;
    auto collider = go.GetComponent<Collider2D>();
    if (!collider) return 0;
    const auto outline = OutlineOf(*collider, directionClass);
    if (static_cast<int>(outline.size()) < kFewestPoints) return 0;

    const auto triangles = SliceGeometry::Triangulate(outline);
    const auto shares = SliceGeometry::AreaShares(triangles);
    // Shares and triangles run in parallel, one share per triangle in the same order.
    for (size_t i = 0; i < triangles.size(); ++i) MakePiece(go, triangles[i], shares[i], pic, *body, *collider, force);
    records.push_back({go.name(), go.transform().Position(), static_cast<int>(triangles.size())});
    if (destroy) Engine::Current().Destroy(&go);
    return static_cast<int>(triangles.size());
}

}  // namespace kg
