/*
 * Turns a camera into a pair of matrices and answers questions against them: where a scene point
 * lands on the view, which spheres are in sight, how fine a texture they need and which one lies
 * under a view point. The functions keep no state of their own. They share the SceneView that
 * MakeSceneView fills, so a new one is needed once the camera, target or size changes. Points go
 * forward through projection * view to the view, while picking inverts that product to get a ray
 * and tests it against the spheres.
 */
#include "scene/SceneView.h"
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

SceneView MakeSceneView(const QMatrix4x4 &camera, QVector3D target, QSizeF size, float viewAngle)
{
    SceneView v;
    // Mapping the zero vector yields the camera's own position in the scene.
    v.eye = camera.map(QVector3D());
    v.size = size;
    v.view.lookAt(v.eye, target, camera.mapVector(QVector3D(0, -1, 0)));
    // A view without height takes a square aspect instead of dividing by zero.
    const double aspect = size.height() > 0 ? size.width() / size.height() : 1.0;
    v.projection.perspective(viewAngle, float(aspect), SceneNearPlane, SceneFarPlane);
    return v;
}

ViewProjection ProjectToView(const SceneView &view, QVector3D scenePoint)
{
    const QVector4D clip = view.projection * view.view * QVector4D(scenePoint, 1);
    ViewProjection p;
    p.inFront = clip.w() > 0;
    if (clip.w() != 0) {
        // Dividing by w gives -1 to 1 across the view. On a view 400 wide, nx = 0.5 lands at 300;
        // y is flipped because view coordinates grow downwards.
        const double nx = clip.x() / clip.w(), ny = clip.y() / clip.w();
        p.point = QPointF((nx + 1) / 2 * view.size.width(), (1 - ny) / 2 * view.size.height());
    }
    return p;
}

QRectF SphereOnView(const SceneView &view, QVector3D centre, float radius)
{
    const ViewProjection c = ProjectToView(view, centre);
    if (!c.inFront)
        return {};
    // The camera's right axis in scene coordinates: a radius across the line of sight.
    const QVector3D across = view.view.row(0).toVector3D().normalized() * radius;
    const QPointF edge = ProjectToView(view, centre + across).point;
    const double r = QLineF(c.point, edge).length();
    return {c.point - QPointF(r, r), QSizeF(2 * r, 2 * r)};
}

bool SphereInView(const SceneView &view, QVector3D centre, float radius)
{
    // Frustum planes as rows of the combined matrix: row 3 ± row 0, 1, 2.
    const QMatrix4x4 m = view.projection * view.view;
    const QVector4D w = m.row(3);
    const QVector4D p(centre, 1);
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // The planes are not normalised, so the radius is scaled by the normal's length
            // instead. A sphere near a corner can pass all six tests and still be outside, hence
            // "can lie".
            const QVector4D plane = w + sign * m.row(axis);
            const float length = plane.toVector3D().length();
            if (QVector4D::dotProduct(plane, p) < -radius * length)
                return false;
        }
    return true;
}

int SphereMipLevel(const SceneView &view, int pixelHeight, int textureWidth, float radius,
                   float distance)
{
    const double nearest = double(distance) - double(radius);
    if (nearest <= 0 || radius <= 0 || textureWidth <= 0 || pixelHeight <= 0)
        return 0;
    // projection(1, 1) is the cotangent of half the angle of view: at 90 degrees it is 1, and 1000
    // pixels at distance 10 give 50 pixels per unit.
    const double pixelsPerUnit = view.projection(1, 1) * pixelHeight / 2.0 / nearest;
    const double texelsPerUnit = textureWidth / (2 * std::numbers::pi * double(radius));
    // With 2048 texels around radius 1, about 326 texels per unit against 50 pixels is a ratio of
    // 6.5, so log2 is 2.7 and the level 2. A magnified map would go negative and stays at 0.
    return std::max(0, int(std::floor(std::log2(texelsPerUnit / pixelsPerUnit))));
}

SceneRay RayThrough(const SceneView &view, QPointF viewPoint)
{
    const float nx = float(2 * viewPoint.x() / view.size.width() - 1);
    const float ny = float(1 - 2 * viewPoint.y() / view.size.height());
    const QMatrix4x4 inverse = (view.projection * view.view).inverted();
    const QVector3D nearPoint = inverse.map(QVector3D(nx, ny, -1));
    const QVector3D farPoint = inverse.map(QVector3D(nx, ny, 1));
    return {view.eye, (farPoint - nearPoint).normalized()};
}

std::optional<float> RaySphereDistance(const SceneRay &ray, QVector3D centre, float radius)
{
    const QVector3D oc = ray.origin - centre;
    // A unit direction makes the quadratic's leading factor 1. From 5 units away, straight at a
    // sphere of radius 1, b = -5, c = 24 and disc = 1, so t = 4.
    const float b = QVector3D::dotProduct(oc, ray.direction);
    const float c = oc.lengthSquared() - radius * radius;
    const float disc = b * b - c;
    if (disc < 0)
        return std::nullopt;
    const float root = std::sqrt(disc);
    // From inside the sphere the nearer root is negative, and the exit point counts.
    const float t = -b - root >= 0 ? -b - root : -b + root;
    if (t < 0)
        return std::nullopt;
    return t;
}

int HitTest(const SceneState &scene, const SceneView &view, QPointF viewPoint)
{
    const SceneRay ray = RayThrough(view, viewPoint);
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < scene.nodes.size(); ++i) {
        const SceneNode &node = scene.nodes[i];
        if (!node.hitTest || !node.mesh || !node.mesh->isUnitSphere || !scene.IsShown(int(i)))
            continue;
        const QMatrix4x4 world = scene.WorldMatrix(int(i));
        // The mesh has diameter 1. Only the x axis is measured, so the node's scale must be
        // uniform.
        const float radius = 0.5f * world.mapVector(QVector3D(1, 0, 0)).length();
        const auto t = RaySphereDistance(ray, world.map(QVector3D()), radius);
        if (t && (best < 0 || *t < bestDistance)) {
            best = int(i);
            bestDistance = *t;
        }
    }
    return best;
}
