/*
 * Registers the physics components by name and ties each field name to a member pointer, so code
 * that holds only the names can reach the values. Only the fields listed in RegisterPhysicsTypes
 * are tied this way.
 */
#include "platform/PlatformTypes.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2DSettings.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace kg {

void RegisterPhysicsTypes() {
    Reflect<BoxCollider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::size)
        .Field("offset", &BoxCollider2D::offset)
        .Field("isTrigger", &BoxCollider2D::isTrigger);
    Reflect<CircleCollider2D>("CircleCollider2D")
        .Field("radius", &CircleCollider2D::radius)
        .Field("offset", &CircleCollider2D::offset)
        .Field("isTrigger", &CircleCollider2D::isTrigger);
    // The points are in the object's own space; the physics world scales them and accepts either
    // winding.
    Reflect<PolygonCollider2D>("PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points)
        .Field("offset", &PolygonCollider2D::offset)
        .Field("isTrigger", &PolygonCollider2D::isTrigger);
    // Placed by center, where the 2D colliders use offset.
    Reflect<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger);
    // Each pair is a Vector2 whose x and y become layer numbers: (8, 9) lets layers 8 and 9 pass
    // through each other.
    Reflect<Physics2DSettings>("Physics2DSettings").Field("ignoreLayerCollisions", &Physics2DSettings::ignoreLayerCollisions);
    // bodyType: 0 dynamic, 1 kinematic, 2 static.
    Reflect<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("fixedRotation", &Rigidbody2D::fixedRotation);
}

}  // namespace kg
