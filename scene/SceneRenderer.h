#pragma once
// OpenGL 3.3 core renderer of a SceneState. Usable in any current context, into any bound
// framebuffer (the window's 3D frame, tests, snapshots). Create, use and destroy it with the
// same context current.
#include "scene/SceneView.h"
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <array>
#include <memory>
#include <unordered_map>

class SceneRenderer : protected QOpenGLExtraFunctions {
public:
    // Letting uploaded pictures go leaves the renderer the only holder of their pixels: no other
    // renderer can draw those textures afterwards.
    enum class UploadedImages { Keep, Release };
    explicit SceneRenderer(UploadedImages uploaded = UploadedImages::Keep);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer &) = delete;
    SceneRenderer &operator=(const SceneRenderer &) = delete;

    // Draws the scene into the current framebuffer's viewport of pixelSize. Runs the nodes'
    // render hooks first, so a hook may move nodes for this frame. The opaque objects come
    // first in tree order, then the sky spheres behind them, the hooks' lines, and the
    // translucent objects back to front. A shown night-lights child is drawn in its parent's
    // pass. Textures that can be decoded again leave the GPU while no shown node uses them.
    void Render(SceneState &scene, const SceneView &view, QSize pixelSize);

    // The pixels of an uploaded texture read back from the GPU (RGBA8888), or a null image when
    // it was never drawn.
    QImage UploadedImage(const SceneTexture &texture);

private:
    struct GpuMesh {
        QOpenGLVertexArrayObject vao;
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
        int indexCount = 0;
        bool used = false;
    };
    struct GpuTexture {
        std::unique_ptr<QOpenGLTexture> texture;
        int firstLevel = 0; // of the picture's mip chain: the finest a frame needed so far
        std::weak_ptr<const void> source; // dropped with the scene's last copy
    };
    struct TextureKey {
        std::uint64_t texture;
        bool mipmaps;
        bool coverage; // one channel: how much of a layer's light covers each texel
        bool operator==(const TextureKey &) const = default;
    };
    struct TextureKeyHash {
        size_t operator()(const TextureKey &k) const
        {
            return std::hash<std::uint64_t>()(k.texture) ^ size_t(k.mipmaps) ^
                   (size_t(k.coverage) << 1);
        }
    };
    struct DrawItem {
        int node;
        int layer; // night-lights child drawn in this pass, or −1
        QMatrix4x4 world;
        float opacity;
        float depth; // distance of the node's centre from the eye
        float radius; // of the sphere around the node's mesh
    };

    struct FrameLights {
        QVector3D position[2];
        GLint on[2] = {0, 0};
    };

    void Initialize();
    QOpenGLShaderProgram &ProgramFor(bool lit, bool textured, bool layer);
    GpuMesh &MeshFor(const SceneMesh &mesh);
    // The texture on the GPU from mip level firstLevel on, uploaded anew when a finer level is
    // needed than it has.
    QOpenGLTexture *TextureFor(const SceneTexture &texture, bool mipmaps, bool coverage = false,
                               int firstLevel = 0);
    // The first mip level that item's frame needs of a map around its sphere; 0 for other
    // meshes.
    int FirstLevelFor(const SceneMesh &mesh, const SceneTexture &texture, bool mipmaps,
                      const DrawItem &item, const SceneView &view) const;
    void Draw(const SceneState &scene, const DrawItem &item, const SceneView &view,
              const FrameLights &lights);
    void DrawLines(const SceneLineList &lines, const QMatrix4x4 &world, const SceneView &view);
    void DropUnused(const SceneState &scene);

    UploadedImages uploaded;
    bool releasedImages = false; // in this frame
    int frameHeight = 0;         // of this frame, in pixels
    bool initialized = false;
    std::array<std::unique_ptr<QOpenGLShaderProgram>, 8> programs; // lit × textured × layer
    QOpenGLShaderProgram lineProgram;
    std::unordered_map<std::uint64_t, std::unique_ptr<GpuMesh>> meshes;
    std::unordered_map<TextureKey, GpuTexture, TextureKeyHash> textures;
    QOpenGLVertexArrayObject lineVao;
    QOpenGLBuffer lineBuffer{QOpenGLBuffer::VertexBuffer};
};
