#include "scene/SceneFrameCache.h"

void SceneFrameCache::Draw(GLuint target, QSize pixelSize, int samples,
                           const std::function<void()> &render)
{
    if (pixelSize.isEmpty())
        return;
    if (!m_initialized) {
        initializeOpenGLFunctions();
        m_initialized = true;
    }
    if (!m_frame || m_frame->size() != pixelSize || m_frame->format().samples() != samples) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(samples);
        m_frame = std::make_unique<QOpenGLFramebufferObject>(pixelSize, format);
        m_valid = false;
    }
    if (!m_valid) {
        m_frame->bind();
        render();
        m_valid = true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame->handle());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, pixelSize.width(), pixelSize.height(), 0, 0, pixelSize.width(),
                      pixelSize.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}
