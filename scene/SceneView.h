#pragma once
// The camera's view of a scene: matrices, projection of scene points to view coordinates
// (device-independent pixels, origin top left) and ray-cast hit testing of spheres.
#include "scene/SceneNode.h"
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

struct SceneView {
    QMatrix4x4 view, projection;
    QVector3D eye;
    QSizeF size; // view units
};

inline constexpr float SceneNearPlane = 0.1f;
inline constexpr float SceneFarPlane = 2000.0f;

// View from a camera with the absolute transformation `camera` toward target (absolute), with
// the camera's own −Y as up; viewAngle is the vertical angle of view in degrees.
SceneView MakeSceneView(const QMatrix4x4 &camera, QVector3D target, QSizeF size, float viewAngle);

struct ViewProjection {
    QPointF point;
    bool inFront = false; // the point lies in front of the camera
};
ViewProjection ProjectToView(const SceneView &view, QVector3D scenePoint);

// The square on the view around the sphere's disc; empty when its centre is behind the camera.
QRectF SphereOnView(const SceneView &view, QVector3D centre, float radius);

// Whether any part of the sphere can lie inside the view's frustum.
bool SphereInView(const SceneView &view, QVector3D centre, float radius);

// The finest mipmap level that a frame pixelHeight tall samples of a map textureWidth texels
// around a sphere's equator: one level for each halving of texels per pixel where the sphere
// comes closest to the eye. 0 with the eye inside the sphere.
int SphereMipLevel(const SceneView &view, int pixelHeight, int textureWidth, float radius,
                   float distance);

struct SceneRay {
    QVector3D origin, direction; // direction normalised
};
SceneRay RayThrough(const SceneView &view, QPointF viewPoint);

// Distance along the ray to the first crossing of the sphere in front of its origin.
std::optional<float> RaySphereDistance(const SceneRay &ray, QVector3D centre, float radius);

// The nearest shown node marked for hit tests whose sphere the ray through viewPoint
// crosses; −1 when none.
int HitTest(const SceneState &scene, const SceneView &view, QPointF viewPoint);
