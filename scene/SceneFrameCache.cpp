/*
 * Keeps the last rendered picture and renders again only when it is invalid or of another size.
 * Frame sets up the context on first need, draws into the framebuffer and copies the pixels into
 * an image. Each render restarts the idle timer, which later drops the framebuffer but keeps the
 * image. OpenGL objects are freed with their context current.
 */
#include "scene/SceneFrameCache.h"

#include <QOpenGLFunctions>
#include <malloc.h>

SceneFrameCache::SceneFrameCache(SceneRenderer::UploadedImages uploaded) : m_uploaded(uploaded)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(FramebufferKeptMs);
    QObject::connect(&m_idle, &QTimer::timeout, [this] { ReleaseFramebuffer(); });
}

SceneFrameCache::~SceneFrameCache()
{
    if (!MakeCurrent())
        return;
    m_framebuffer.reset();
    m_renderer.reset();
    m_gl.Context()->doneCurrent();
}

void SceneFrameCache::Release()
{
    if (!HoldsFrame())
        return;
    m_valid = false;
    m_image = QImage();
    ReleaseFramebuffer();
}

void SceneFrameCache::ReleaseFramebuffer()
{
    m_idle.stop();
    if (m_framebuffer && MakeCurrent())
        m_framebuffer.reset();
    malloc_trim(0); // larger than the heap's holes around it
}

bool SceneFrameCache::MakeCurrent()
{
    // The renderer exists only once the context was created, so this fails before the first
    // Prepare.
    return m_renderer && m_gl.MakeCurrent();
}

bool SceneFrameCache::Prepare()
{
    // Creation is tried once; a platform without OpenGL 3.3 isn't asked again at each paint.
    if (!m_tried) {
        m_tried = true;
        if (m_gl.Create())
            m_renderer = std::make_unique<SceneRenderer>(m_uploaded);
    }
    return MakeCurrent();
}

const QImage &SceneFrameCache::Frame(QSize pixelSize, const std::function<void(SceneRenderer &)> &render)
{
    if (m_valid && m_image.size() == pixelSize)
        return m_image;
    if (pixelSize.isEmpty() || !Prepare()) {
        m_image = QImage();
        return m_image;
    }
    if (!m_framebuffer || m_framebuffer->size() != pixelSize)
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(
            pixelSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    m_framebuffer->bind();
    render(*m_renderer);
    QOpenGLFunctions *gl = m_gl.Context()->functions();
    if (m_image.size() != pixelSize)
        m_image = QImage(pixelSize, QImage::Format_RGB32);
    // BGRA bytes are Format_RGB32's layout (the renderer keeps alpha at one); OpenGL's rows
    // start at the bottom.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // bits() detaches a shared image, so a copy of the previous frame held elsewhere isn't
    // overwritten.
    gl->glReadPixels(0, 0, pixelSize.width(), pixelSize.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                     m_image.bits());
    m_image.mirror();
    m_framebuffer->release();
    m_valid = true;
    m_idle.start();
    return m_image;
}
