#pragma once
// The 3D view's last frame: rendered by OpenGL in a context and framebuffer of its own, read
// back into an image that the window paints like any picture, and kept while the scene is
// unchanged, so that 2D items changing over the 3D view neither render the scene anew nor make
// the window compose itself through OpenGL.
#include "scene/OffscreenRender.h"
#include "scene/SceneRenderer.h"

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QTimer>
#include <functional>
#include <memory>

class SceneFrameCache {
public:
    explicit SceneFrameCache(SceneRenderer::UploadedImages uploaded);
    // Frees the OpenGL objects while their context is current.
    ~SceneFrameCache();

    // The next Frame renders the scene again.
    void Invalidate() { m_valid = false; }
    // Lets the frame and its framebuffer go while the view is not shown; the next Frame renders
    // the scene into a new one.
    void Release();
    bool HoldsFrame() const { return !m_image.isNull() || m_framebuffer; }
    // The framebuffer goes when no frame was rendered for this long; the frame stays.
    static constexpr int FramebufferKeptMs = 2000;
    bool HoldsFramebuffer() const { return bool(m_framebuffer); }

    // The frame at pixelSize (opaque, top row first); render() draws the whole scene with the
    // renderer first when the frame is out of date or of another size. Null when the platform
    // offers no OpenGL 3.3 context.
    const QImage &Frame(QSize pixelSize, const std::function<void(SceneRenderer &)> &render);

    // Makes the frame's context current, for a look at the renderer's objects on the GPU; false
    // when there is none yet.
    bool MakeCurrent();
    SceneRenderer *Renderer() { return m_renderer.get(); }

private:
    bool Prepare();
    void ReleaseFramebuffer();

    SceneRenderer::UploadedImages m_uploaded;
    OffscreenGL m_gl;
    bool m_tried = false; // to make the context; m_renderer exists once it was made
    std::unique_ptr<SceneRenderer> m_renderer;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    QImage m_image;
    bool m_valid = false;
    QTimer m_idle; // since the last render
};
