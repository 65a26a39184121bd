#pragma once
// Triangle meshes of the 3D view: positions, normals, texture coordinates and uint32 indices.
#include <QVector2D>
#include <QVector3D>
#include <cstdint>
#include <memory>
#include <vector>

struct SceneMesh {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;   // empty for unlit meshes
    std::vector<QVector2D> uvs;       // empty for untextured meshes
    std::vector<uint32_t> indices;
    // Cheap ray tests treat a mesh made by SphereMesh as the sphere of radius 0.5.
    bool isUnitSphere = false;
    float radius = 0.5f; // of a sphere around the origin that holds every vertex
    std::uint64_t id = NextId(); // identifies the GPU copy; a changed mesh is a new SceneMesh

    static std::uint64_t NextId();
};

using SceneMeshPtr = std::shared_ptr<const SceneMesh>;

// Sphere of diameter 1 around the origin with `slices` steps in longitude and `stacks` in
// latitude. Vertex (u, v) lies where PlaceOnSphere puts latitude 90 − 180 v and longitude
// −180 + 360 u, so an equirectangular map (north up, longitude −180 at the left edge) fits.
SceneMeshPtr SphereMesh(int slices, int stacks);

// Flat disk of diameter 1 in the X-Z plane, textured by planar mapping of the square image.
SceneMeshPtr DiskMesh(int segments);

// Positions and indices only (unlit, untextured).
SceneMeshPtr PlainMesh(std::vector<QVector3D> positions, std::vector<uint32_t> indices);
