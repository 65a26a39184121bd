/*
 * Provides an OpenGL context without a window and renders a scene to an image; RenderSceneImage
 * creates its framebuffer in whichever context is current, so one has to be made current first.
 */
#include "scene/OffscreenRender.h"
#include <QOpenGLFramebufferObject>

bool OffscreenGL::Create()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!context->create())
        return false;
    // Creation can succeed with a lower version than requested, so the version obtained is
    // checked.
    const QSurfaceFormat actual = context->format();
    if (actual.version() < qMakePair(3, 3))
        return false;
    surface.setFormat(actual);
    surface.create();
    return MakeCurrent();
}

bool OffscreenGL::MakeCurrent()
{
    return context && surface.isValid() && context->makeCurrent(&surface);
}

QImage RenderSceneImage(SceneRenderer &renderer, SceneState &scene, const SceneView &view,
                        QSize pixelSize, int samples)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(samples);
    QOpenGLFramebufferObject fbo(pixelSize, format);
    if (!fbo.isValid() || !fbo.bind())
        return {};
    renderer.Render(scene, view, pixelSize);
    // Read while the framebuffer still exists; toImage also resolves multisampling.
    QImage image = fbo.toImage();
    fbo.release();
    return image;
}
