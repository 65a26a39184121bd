/*
 * Draws one frame of a node tree with OpenGL and keeps GPU copies of its meshes and textures
 * between frames. Render runs the hooks, works out the world matrices, sorts the nodes to draw
 * into opaque, sky and translucent lists and hands each item to Draw, which picks a shader variant
 * and fetches the mesh and textures, uploading what is not there yet. The copies sit in maps keyed
 * by id. Fetching a mesh marks it as used, and DropUnused reads and clears those marks, so it has
 * to run after the last draw of the frame.
 */
#include "scene/SceneRenderer.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <malloc.h>
#include <unordered_set>

namespace {

// Both stages are compiled per variant with LIT (lighting, else unlit colour), TEXTURED and
// LAYER (a night-lights layer: a second texture shown where light 0 does not shine) defined.
// Lighting is computed per vertex; the spheres are fine enough for a smooth terminator.
const char *const VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec3 uDiffuse;
uniform vec3 uAmbient;
uniform vec3 uEmissive;
uniform vec3 uSpecular;
uniform float uShininess;
uniform vec3 uLightPosition[2];
uniform bool uLightOn[2];
uniform vec3 uEye;
out vec2 vUv;
out vec3 vLight;
out vec3 vShine;
out float vNight;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vLight = vec3(1.0);
    vShine = vec3(0.0);
    vNight = 0.0;
#if LIT
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 n = normalize(uNormalMatrix * aNormal);
    vLight = uAmbient + uEmissive;
    vec3 toEye = normalize(uEye - world);
    for (int i = 0; i < 2; ++i) {
        if (!uLightOn[i])
            continue;
        vec3 l = normalize(uLightPosition[i] - world);
        float lambert = max(dot(n, l), 0.0);
        vLight += uDiffuse * lambert;
        if (lambert > 0.0)
            vShine += uSpecular * pow(max(dot(n, normalize(l + toEye)), 0.0), uShininess);
    }
    vLight = min(vLight, vec3(1.0));
#if LAYER
    vNight = 1.0 - smoothstep(-0.15, 0.05, dot(n, normalize(uLightPosition[0] - world)));
#endif
#endif
}
)";

const char *const FragmentShader = R"(
in vec2 vUv;
in vec3 vLight;
in vec3 vShine;
in float vNight;
uniform sampler2D uTexture;
uniform sampler2D uLayerTexture; // coverage in red
uniform vec3 uLayerTint;
uniform float uLayerOpacity;
uniform vec4 uColor;
uniform float uOpacity;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 tex = texture(uTexture, vUv);
#else
    vec4 tex = vec4(1.0);
#endif
#if LIT
    vec3 rgb = tex.rgb * vLight + vShine;
#if LAYER
    float lights = texture(uLayerTexture, vUv).r;
    rgb = mix(rgb, lights * uLayerTint, lights * vNight * uLayerOpacity);
#endif
    fragColor = vec4(rgb, tex.a * uOpacity);
#else
    fragColor = vec4(tex.rgb * uColor.rgb, tex.a * uColor.a * uOpacity);
#endif
}
)";

const char *const LineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uMvp;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char *const LineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

QVector3D Rgb(const QColor &c)
{
    return QVector3D(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

// Position (3), normal (3) and texture coordinates (2), 32 bytes in all. The attribute offsets in
// MeshFor and the locations in VertexShader follow this order and have to change with it.
constexpr int FloatsPerVertex = 8;

// A layer's light as one channel: a pixel lights its place by its alpha and its brightness
// (doubled, to full at half), so the layer's glow is their product, the square of this.
QImage Coverage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage coverage(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = coverage.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = in[x];
            // With alpha 128 and a brightest channel of 100, bright is 200, the product 25600 and
            // the stored value 160. The shader squares it again: (160/255)² is about 0.39, the
            // same as 128/255 times 200/255.
            const int bright = std::min(2 * std::max({qRed(p), qGreen(p), qBlue(p)}), 255);
            const int product = qAlpha(p) * bright;
            out[x] = product ? uchar(std::lround(std::sqrt(double(product)))) : 0;
        }
    }
    return coverage;
}

// A software renderer keeps its textures in the process's memory: pictures without alpha go
// to the GPU at 16 bits a pixel, a layer's coverage at 8. The mipmaps are made here: the
// software renderer would first build code to make them, for every pixel format. Levels finer
// than firstLevel stay out.
std::unique_ptr<QOpenGLTexture> Upload(const QImage &image, bool mipmaps, bool coverage,
                                       int firstLevel)
{
    const bool packed = !coverage && !image.hasAlphaChannel();
    const QImage::Format layout = coverage ? QImage::Format_Grayscale8
                                  : packed ? QImage::Format_RGB16
                                           : QImage::Format_RGBA8888;
    // One level for each halving down to a single pixel: a 1024×512 picture has bit_width(1024) =
    // 11 levels. The picture must not be null; TextureFor checks that before it calls.
    const int levels =
        mipmaps ? int(std::bit_width(unsigned(std::max(image.width(), image.height())))) : 1;
    // The clamp keeps at least the 1×1 level. For 1024×512 and firstLevel 3 the texture starts at
    // 128×64 and has 11 - 3 = 8 levels.
    const int first = std::clamp(firstLevel, 0, levels - 1);
    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setAutoMipMapGenerationEnabled(false);
    texture->setFormat(coverage ? QOpenGLTexture::R8_UNorm
                       : packed ? QOpenGLTexture::R5G6B5
                                : QOpenGLTexture::RGBA8_UNorm);
    texture->setSize(std::max(1, image.width() >> first), std::max(1, image.height() >> first));
    texture->setMipLevels(levels - first);
    texture->allocateStorage();
    const QOpenGLTexture::PixelFormat format = coverage ? QOpenGLTexture::Red
                                               : packed ? QOpenGLTexture::RGB
                                                        : QOpenGLTexture::RGBA;
    const QOpenGLTexture::PixelType type =
        packed ? QOpenGLTexture::UInt16_R5G6B5 : QOpenGLTexture::UInt8;
    // Coverage is taken from the full picture and then scaled, so the coarser levels average the
    // finished coverage and not the colours it comes from.
    QImage level = coverage ? Coverage(image) : image;
    // Levels before first are still computed, because each one is scaled from the one before it.
    // Halving step by step and rounding down gives the same sizes as the shifts above.
    for (int i = 0; i < levels; ++i) {
        if (i > 0)
            level = level.scaled(std::max(1, level.width() / 2), std::max(1, level.height() / 2),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaling may hand back another QImage format, so each level is converted to the layout
        // that format and type describe. QImage pads its rows to four bytes, which agrees with
        // OpenGL's default unpack alignment. The temporary image lives until setData has returned.
        if (i >= first)
            texture->setData(i - first, format, type, level.convertToFormat(layout).constBits());
    }
    return texture;
}

} // namespace

SceneRenderer::SceneRenderer(UploadedImages uploaded) : uploaded(uploaded) {}

SceneRenderer::~SceneRenderer()
{
    meshes.clear();
    textures.clear();
    lineBuffer.destroy();
    lineVao.destroy();
}

// Called by the first Render and not by the constructor, since resolving the OpenGL functions
// needs a current context.
void SceneRenderer::Initialize()
{
    initializeOpenGLFunctions();
    lineProgram.addShaderFromSourceCode(QOpenGLShader::Vertex, LineVertexShader);
    lineProgram.addShaderFromSourceCode(QOpenGLShader::Fragment, LineFragmentShader);
    lineProgram.link();
    lineVao.create();
    lineBuffer.create();
    // DrawLines refills this one buffer for every node that has lines, hence the streaming hint.
    lineBuffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    initialized = true;
}

QOpenGLShaderProgram &SceneRenderer::ProgramFor(bool lit, bool textured, bool layer)
{
    // The three flags form a number from 0 to 7: lit and textured without a layer is 4 + 2 = 6. A
    // variant is compiled when it is first asked for and kept as long as the renderer.
    auto &slot = programs[(lit ? 4 : 0) + (textured ? 2 : 0) + (layer ? 1 : 0)];
    if (!slot) {
        const auto flag = [](bool on) { return QByteArray(on ? "1" : "0"); };
        // GLSL wants #version ahead of everything else, so the header goes in front of the shared
        // source, which has no version line of its own.
        const QByteArray header = "#version 330 core\n#define LIT " + flag(lit) +
                                  "\n#define TEXTURED " + flag(textured) + "\n#define LAYER " +
                                  flag(layer) + "\n";
        slot = std::make_unique<QOpenGLShaderProgram>();
        slot->addShaderFromSourceCode(QOpenGLShader::Vertex, header + VertexShader);
        slot->addShaderFromSourceCode(QOpenGLShader::Fragment, header + FragmentShader);
        slot->link();
    }
    return *slot;
}

SceneRenderer::GpuMesh &SceneRenderer::MeshFor(const SceneMesh &mesh)
{
    // Keyed by the mesh's id, so nodes with the same mesh share one upload. The contents are read
    // only when the slot is new: changed geometry under an id that is already here would not reach
    // the GPU.
    auto &slot = meshes[mesh.id];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        std::vector<float> data;
        data.reserve(mesh.positions.size() * FloatsPerVertex);
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const QVector3D p = mesh.positions[i];
            // A mesh without normals gets the direction from its origin to the vertex, which is
            // right for a sphere centred there. Missing texture coordinates become (0, 0).
            const QVector3D n = i < mesh.normals.size() ? mesh.normals[i] : p.normalized();
            const QVector2D uv = i < mesh.uvs.size() ? mesh.uvs[i] : QVector2D();
            data.insert(data.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z(), uv.x(), uv.y()});
        }
        slot->vao.create();
        // The vertex array records the index buffer binding and the attribute pointers made while
        // it is bound, so Draw has only to bind the array. The binder releases it on return.
        QOpenGLVertexArrayObject::Binder bind(&slot->vao);
        slot->vertices.create();
        slot->vertices.bind();
        slot->vertices.allocate(data.data(), int(data.size() * sizeof(float)));
        slot->indices.create();
        slot->indices.bind();
        slot->indices.allocate(mesh.indices.data(), int(mesh.indices.size() * sizeof(uint32_t)));
        slot->indexCount = int(mesh.indices.size());
        const int stride = FloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void *>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void *>(6 * sizeof(float)));
    }
    // Set on every fetch, not just on upload; without it DropUnused would delete the mesh at the
    // end of the frame.
    slot->used = true;
    return *slot;
}

QOpenGLTexture *SceneRenderer::TextureFor(const SceneTexture &texture, bool mipmaps, bool coverage,
                                          int firstLevel)
{
    // Creates an empty slot when the key is new. If no pixels can be had, the slot keeps an empty
    // source, which counts as expired, and DropUnused removes it.
    GpuTexture &slot = textures[{texture.id(), mipmaps, coverage}];
    // A copy that starts at level 2 also serves a request for level 3, but a request for level 1
    // uploads again. If the pixels are gone by then, the coarser copy stays in use.
    if (slot.texture && slot.firstLevel <= firstLevel)
        return slot.texture.get();
    const QImage image = texture.image();
    if (!image.isNull()) {
        slot.texture = Upload(image, mipmaps, coverage, firstLevel);
        slot.firstLevel = firstLevel;
        // One mipmap level per pixel: as smooth on the spheres as blending two, at half the cost.
        slot.texture->setMinMagFilters(
            mipmaps ? QOpenGLTexture::LinearMipMapNearest : QOpenGLTexture::Linear,
            QOpenGLTexture::Linear);
        // Across, the map wraps around, so filtering joins its left and right edges without a
        // seam; downwards it is clamped, so the top row does not blend with the bottom one.
        slot.texture->setWrapMode(QOpenGLTexture::DirectionS, QOpenGLTexture::Repeat);
        slot.texture->setWrapMode(QOpenGLTexture::DirectionT, QOpenGLTexture::ClampToEdge);
        slot.source = texture.Lifetime();
        // This empties the picture for every copy of the texture. Without a decoder it can be
        // uploaded just once, so a single pair of mipmaps and coverage has to serve all nodes that
        // show it.
        if (uploaded == UploadedImages::Release) {
            texture.ReleaseImage();
            releasedImages = true;
        }
    }
    return slot.texture.get();
}

QImage SceneRenderer::UploadedImage(const SceneTexture &texture)
{
    // Takes whichever copy of the texture the map yields first, whatever its mipmap and coverage
    // flags. Before the first Render the map is empty, so the method returns before it makes any
    // GL call.
    const auto found = std::find_if(textures.begin(), textures.end(), [&](const auto &entry) {
        return entry.first.texture == texture.id() && entry.second.texture;
    });
    if (texture.isNull() || found == textures.end())
        return {};
    const QOpenGLTexture &gpu = *found->second.texture;
    // The size is that of the finest level on the GPU, which is smaller than the picture when
    // finer levels were left out.
    QImage image(gpu.width(), gpu.height(), QImage::Format_RGBA8888);
    GLint previous = 0;
    // The framebuffer bound for drawing is remembered and bound again below, so a read-back does
    // not redirect what the caller draws next.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.textureId(), 0);
    // RGBA rows are always a multiple of four bytes, so this alignment matches QImage's rows
    // whatever was set before. Row 0 was uploaded first and is read first, so the picture is not
    // flipped.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

int SceneRenderer::FirstLevelFor(const SceneMesh &mesh, const SceneTexture &texture, bool mipmaps,
                                 const DrawItem &item, const SceneView &view) const
{
    // Pixels let go without a decoder could not come back for a finer level.
    if (!mipmaps || !mesh.isUnitSphere ||
        (uploaded == UploadedImages::Release && !texture.CanDecode()))
        return 0;
    // Render sets frameHeight before the first Draw. The texture's width is kept apart from its
    // pixels, so this works after they have been released.
    return SphereMipLevel(view, frameHeight, texture.size().width(), item.radius, item.depth);
}

void SceneRenderer::Draw(const SceneState &scene, const DrawItem &item, const SceneView &view,
                         const FrameLights &lights)
{
    const SceneNode &node = scene[item.node];
    const SceneMaterial &m = node.material;
    const bool lit = m.mode == ShadeMode::Lit;
    const int firstLevel = FirstLevelFor(*node.mesh, m.texture, m.mipmaps, item, view);
    // A picture that gives no pixels leaves this null, and the node is drawn with the untextured
    // variant instead of being skipped.
    QOpenGLTexture *texture =
        m.texture.isNull() ? nullptr : TextureFor(m.texture, m.mipmaps, false, firstLevel);
    const SceneNode *layer = item.layer >= 0 ? &scene[item.layer] : nullptr;
    const SceneMaterial *layerMaterial = layer ? &layer->material : nullptr;
    QOpenGLTexture *layerTexture =
        lit && layer ? TextureFor(layerMaterial->texture, layerMaterial->mipmaps, true,
                                  FirstLevelFor(*node.mesh, layerMaterial->texture,
                                                layerMaterial->mipmaps, item, view))
                     : nullptr;
    // Without its coverage texture the layer is dropped here, so that the variant chosen below
    // does not sample an empty texture unit.
    if (!layerTexture)
        layer = nullptr;
    QOpenGLShaderProgram &program = ProgramFor(lit, texture != nullptr, lit && layer);
    program.bind();
    // One list of uniforms serves every variant: those a variant does not use have no location,
    // and setting them does nothing.
    program.setUniformValue("uMvp", view.projection * view.view * item.world);
    program.setUniformValue("uModel", item.world);
    program.setUniformValue("uNormalMatrix", item.world.normalMatrix());
    program.setUniformValue("uEye", view.eye);
    program.setUniformValueArray("uLightPosition", lights.position, 2);
    program.setUniformValueArray("uLightOn", lights.on, 2);
    program.setUniformValue("uColor", m.color);
    program.setUniformValue("uDiffuse", Rgb(m.diffuse));
    program.setUniformValue("uAmbient", Rgb(m.ambient));
    program.setUniformValue("uEmissive", Rgb(m.emissive));
    program.setUniformValue("uSpecular", Rgb(m.specular));
    program.setUniformValue("uShininess", m.shininess);
    program.setUniformValue("uOpacity", item.opacity);
    program.setUniformValue("uTexture", 0);
    if (texture)
        texture->bind(0);
    if (lit && layer) {
        // Night lights of the layer's colour, warmed by its diffuse colour.
        program.setUniformValue("uLayerTexture", 1);
        // A diffuse channel of 0 halves the colour and one of 1 keeps it: diffuse (1, 0.8, 0.4)
        // gives the factors (1, 0.9, 0.7).
        program.setUniformValue("uLayerTint", (QVector3D(0.5f, 0.5f, 0.5f) +
                                               0.5f * Rgb(layer->material.diffuse)) *
                                                  Rgb(layer->material.color));
        // The layer's own opacity, not the product down the tree: the parent's share already acts
        // on the whole pixel through uOpacity.
        program.setUniformValue("uLayerOpacity", layer->opacity);
        layerTexture->bind(1);
    }
    if (node.twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // The sky leaves the depth buffer alone, so lines and translucent objects drawn later are not
    // cut off by its sphere.
    glDepthMask(node.depthWrite && !node.background ? GL_TRUE : GL_FALSE);
    // Fetched before the binder below, because an upload in MeshFor binds and releases a vertex
    // array of its own.
    GpuMesh &gpu = MeshFor(*node.mesh);
    QOpenGLVertexArrayObject::Binder bind(&gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    program.release();
}

// The caller must have bound lineProgram, as the uniform is set on it directly. The node's opacity
// plays no part here; a hook that wants it puts it into each line's opacity.
void SceneRenderer::DrawLines(const SceneLineList &lines, const QMatrix4x4 &world,
                              const SceneView &view)
{
    if (lines.empty())
        return;
    std::vector<float> data;
    for (const SceneLine &l : lines) {
        // Each end takes seven floats, three for position and four for colour, so 10 lines make
        // 140 floats and 20 vertices.
        for (const QVector3D &p : {l.from, l.to})
            data.insert(data.end(), {p.x(), p.y(), p.z(), float(l.color.redF()),
                                     float(l.color.greenF()), float(l.color.blueF()),
                                     float(l.color.alphaF()) * l.opacity});
    }
    QOpenGLVertexArrayObject::Binder bind(&lineVao);
    lineBuffer.bind();
    lineBuffer.allocate(data.data(), int(data.size() * sizeof(float)));
    const int stride = 7 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void *>(3 * sizeof(float)));
    lineProgram.setUniformValue("uMvp", view.projection * view.view * world);
    // Lines write depth, so a translucent object drawn afterwards is hidden where a line lies in
    // front of it.
    glDepthMask(GL_TRUE);
    glDrawArrays(GL_LINES, 0, GLsizei(data.size() / 7));
}

void SceneRenderer::DropUnused(const SceneState &scene)
{
    // A mesh not fetched in this frame goes at once, whether its nodes were hidden or out of view,
    // and is uploaded again when it is next drawn.
    std::erase_if(meshes, [](const auto &entry) { return !entry.second->used; });
    std::erase_if(textures, [](const auto &entry) { return entry.second.source.expired(); });
    // A texture that only hidden nodes show and that can be decoded again leaves the GPU, and
    // its pixels go too, until a node shows it again.
    std::unordered_set<std::uint64_t> shown;
    // Being shown is what counts here, not being in view: turning the camera away does not cost a
    // texture its GPU copy.
    for (size_t i = 0; i < scene.nodes.size(); ++i)
        if (scene.IsShown(int(i)))
            shown.insert(scene.nodes[i].material.texture.id());
    for (const SceneNode &node : scene.nodes) {
        const SceneTexture &texture = node.material.texture;
        if (!texture.CanDecode() || shown.contains(texture.id()))
            continue;
        // Removes the copies under all flag combinations. A software renderer's textures lie in
        // process memory, so dropping them also counts as memory to hand back.
        releasedImages |= std::erase_if(textures, [&](const auto &entry) {
                              return entry.first.texture == texture.id();
                          }) > 0;
        if (uploaded == UploadedImages::Release)
            releasedImages |= texture.ReleaseImage();
    }
    for (auto &entry : meshes)
        entry.second->used = false;
}

void SceneRenderer::Render(SceneState &scene, const SceneView &view, QSize pixelSize)
{
    if (!initialized)
        Initialize();

    const size_t count = scene.nodes.size();
    std::vector<SceneLineList> lines(count);
    // Hooks run before any matrix is computed, so nodes they move are drawn in their new place,
    // and their lines use the matrix computed afterwards. The number of nodes must stay the same
    // while they run, since the lists here are sized by count.
    for (size_t i = 0; i < count; ++i)
        if (scene.nodes[i].renderHook && scene.IsShown(int(i)))
            scene.nodes[i].renderHook(lines[i]);

    std::vector<QMatrix4x4> world(count);
    std::vector<int> layerOf(count, -1);
    for (size_t i = 0; i < count; ++i) {
        const SceneNode &n = scene.nodes[i];
        // One product per node instead of a walk up each chain. This needs every parent to stand
        // before its children in the vector; otherwise the parent's matrix would still be the
        // identity here.
        world[i] = n.parent >= 0 ? world[size_t(n.parent)] * n.LocalMatrix() : n.LocalMatrix();
        // A parent carries one layer: of several shown night-lights children with a texture, the
        // last in tree order wins.
        if (n.material.mode == ShadeMode::NightLights && n.parent >= 0 &&
            !n.material.texture.isNull() && scene.IsShown(int(i)))
            layerOf[size_t(n.parent)] = int(i);
    }

    std::vector<DrawItem> sky, opaque, translucent;
    FrameLights lights;
    int lightCount = 0;
    for (size_t i = 0; i < count; ++i) {
        const SceneNode &n = scene.nodes[i];
        // The first two lights in tree order take the two slots even while hidden, when they are
        // merely switched off. Light 0 thus stays the same node, which the night lights depend on.
        // Further lights have no effect.
        if (n.isLight) {
            if (lightCount < 2) {
                lights.position[lightCount] = world[i].map(QVector3D());
                lights.on[lightCount] = scene.IsShown(int(i)) ? 1 : 0;
                ++lightCount;
            }
            continue;
        }
        if (!n.mesh || n.material.mode == ShadeMode::NightLights || !scene.IsShown(int(i)))
            continue;
        const float opacity = scene.EffectiveOpacity(int(i));
        const bool lit = n.material.mode == ShadeMode::Lit;
        // Only the unlit shader reads the colour's alpha, so a lit node is not skipped because of
        // it.
        if (!lit && opacity * float(n.material.color.alphaF()) <= 0)
            continue;
        const QVector3D centre = world[i].map(QVector3D());
        // The longest axis sets the radius: a mesh of radius 2 under scale (1, 3, 1) is tested
        // with radius 6, enough for its stretched direction.
        const float scale = std::max({world[i].mapVector(QVector3D(1, 0, 0)).length(),
                                      world[i].mapVector(QVector3D(0, 1, 0)).length(),
                                      world[i].mapVector(QVector3D(0, 0, 1)).length()});
        const float radius = n.mesh->radius * scale;
        if (!SphereInView(view, centre, radius))
            continue;
        const DrawItem item{int(i), layerOf[i], world[i], opacity, (centre - view.eye).length(),
                            radius};
        // Background is tested first, so a sky sphere goes to the sky list whatever its opacity.
        // Nodes that write no depth go with the translucent ones, since the sky would otherwise
        // paint over them. A texture's own alpha is not looked at: to blend, its node must meet
        // one of these conditions.
        if (n.background)
            sky.push_back(item);
        else if (opacity < 1 || !n.depthWrite || (!lit && n.material.color.alpha() < 255))
            translucent.push_back(item);
        else
            opaque.push_back(item);
    }
    // Farthest first, measured to the nodes' centres. The stable sort keeps tree order for equal
    // distances, so objects with a common centre do not swap from frame to frame.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const DrawItem &a, const DrawItem &b) { return a.depth > b.depth; });

    frameHeight = pixelSize.height();
    glViewport(0, 0, pixelSize.width(), pixelSize.height());
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    // glClear obeys the depth mask; if the last user of the context left it off, the old depths
    // would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Alpha has its own factors so that the target stays opaque: 0.5 over 1 gives 0.5 + 1 × 0.5 =
    // 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Triangles must run counter-clockwise seen from the side that is to show, unless the node is
    // twoSided.
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);

    // Opaque objects without blending; the sky after them, so that the depth test spares the
    // pixels they cover; then lines and translucent objects blended.
    glDisable(GL_BLEND);
    for (const DrawItem &item : opaque)
        Draw(scene, item, view, lights);
    // The sky is depth tested like the rest, so its spheres have to lie beyond the opaque objects
    // to appear behind them.
    for (const DrawItem &item : sky)
        Draw(scene, item, view, lights);
    glEnable(GL_BLEND);
    lineProgram.bind();
    for (size_t i = 0; i < count; ++i)
        DrawLines(lines[i], world[i], view);
    lineProgram.release();
    for (const DrawItem &item : translucent)
        Draw(scene, item, view, lights);

    // Depth writes, culling and blending return to OpenGL's defaults for whoever uses the context
    // next; the depth test stays on.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DropUnused(scene);
    // Done only in frames that let something go, because trimming has to go through the whole
    // heap.
    if (releasedImages) {
        // The pictures and their upload copies are large: hand their pages back to the system.
        releasedImages = false;
        malloc_trim(0);
    }
}
