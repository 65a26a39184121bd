#pragma once
// Rendering a scene without a window: an OpenGL 3.3 core context on an offscreen surface and
// a framebuffer object read back into a QImage (tests, snapshots, benchmarks).
#include "scene/SceneRenderer.h"
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <memory>

class OffscreenGL {
public:
    // Creates the context and makes it current; false when the platform offers no OpenGL 3.3.
    bool Create();
    bool MakeCurrent();
    QOpenGLContext *Context() { return context.get(); }

private:
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> context;
};

// Renders into a framebuffer of pixelSize (with multisampling when samples > 0) in the
// current context and returns the picture.
QImage RenderSceneImage(SceneRenderer &renderer, SceneState &scene, const SceneView &view,
                        QSize pixelSize, int samples = 4);
