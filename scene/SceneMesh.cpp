/*
 * Builds the triangle meshes of the 3D view around the origin. The sphere and the disk get normals
 * and texture coordinates, while a plain mesh takes its geometry from the caller and measures its
 * own radius. The finished meshes are handed out as shared pointers to const, because the id
 * stands for unchanging contents.
 */
#include "scene/SceneMesh.h"
#include "aurora/Globe.h"
#include <algorithm>
#include <atomic>
#include <cmath>

// Atomic, so meshes made on different threads get different ids. Copying a SceneMesh copies its id
// as well, so a changed mesh can't start as a plain copy.
std::uint64_t SceneMesh::NextId()
{
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

namespace {

QVector3D ToVector(const TSpherePoint &p)
{
    return QVector3D(float(p.x), float(p.y), float(p.z));
}

// Appends triangle (a, b, c), turned so that it faces away from the origin.
void AddOutwardTriangle(SceneMesh &mesh, uint32_t a, uint32_t b, uint32_t c)
{
    const QVector3D &pa = mesh.positions[a];
    const QVector3D face = QVector3D::crossProduct(mesh.positions[b] - pa, mesh.positions[c] - pa);
    const QVector3D centre = (pa + mesh.positions[b] + mesh.positions[c]) / 3.0f;
    // A negative product means the face looks towards the origin; swapping two corners reverses
    // it.
    if (QVector3D::dotProduct(face, centre) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

} // namespace

SceneMeshPtr SphereMesh(int slices, int stacks)
{
    auto mesh = std::make_shared<SceneMesh>();
    mesh->isUnitSphere = true;
    for (int j = 0; j <= stacks; ++j) {
        const double v = double(j) / stacks;
        // The last column repeats the first at u = 1, so the texture doesn't run backwards across
        // the seam. With 4 slices and 2 stacks there are 5 × 3 = 15 vertices.
        for (int i = 0; i <= slices; ++i) {
            const double u = double(i) / slices;
            const QVector3D p = ToVector(PlaceOnSphere(90.0 - 180.0 * v, -180.0 + 360.0 * u, 0.5));
            mesh->positions.push_back(p);
            mesh->normals.push_back(p.normalized());
            mesh->uvs.emplace_back(float(u), float(v));
        }
    }
    const auto at = [slices](int i, int j) { return uint32_t(j * (slices + 1) + i); };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            // The first row is a single point, the pole, where this triangle would have no area;
            // the other one is left out at the last row likewise. 4 slices and 2 stacks give 8
            // triangles.
            if (j > 0)
                AddOutwardTriangle(*mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1));
            if (j < stacks - 1)
                AddOutwardTriangle(*mesh, at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return mesh;
}

SceneMeshPtr DiskMesh(int segments)
{
    auto mesh = std::make_shared<SceneMesh>();
    mesh->positions.emplace_back(0, 0, 0);
    mesh->normals.emplace_back(0, -1, 0);
    mesh->uvs.emplace_back(0.5f, 0.5f);
    for (int i = 0; i <= segments; ++i) {
        const double a = 2.0 * M_PI * i / segments;
        const float x = float(0.5 * std::cos(a)), z = float(0.5 * std::sin(a));
        mesh->positions.emplace_back(x, 0, z);
        mesh->normals.emplace_back(0, -1, 0);
        mesh->uvs.emplace_back(0.5f + x, 0.5f + z);
    }
    // Vertex 0 is the centre and the rim runs from 1 to segments + 1, its last point repeating the
    // first. This order makes the faces look along -Y, like the normals.
    for (int i = 1; i <= segments; ++i)
        mesh->indices.insert(mesh->indices.end(), {0u, uint32_t(i), uint32_t(i + 1)});
    return mesh;
}

SceneMeshPtr PlainMesh(std::vector<QVector3D> positions, std::vector<uint32_t> indices)
{
    auto mesh = std::make_shared<SceneMesh>();
    mesh->positions = std::move(positions);
    mesh->indices = std::move(indices);
    // Replaces the default of 0.5, which would be kept as a lower bound otherwise; a mesh without
    // vertices ends with radius 0.
    mesh->radius = 0;
    for (const QVector3D &p : mesh->positions)
        mesh->radius = std::max(mesh->radius, p.length());
    return mesh;
}
