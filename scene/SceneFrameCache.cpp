#include "scene/SceneFrameCache.h"

void SceneFrameCache::Draw(GLuint target, QSize pixelSize, int samples,
                           const std::function<void()> &render, QRect part)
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
    const QRect copy = part.isNull() ? QRect(QPoint(), pixelSize) : part & QRect(QPoint(), pixelSize);
    const int x0 = copy.left(), x1 = copy.right() + 1;
    const int y0 = pixelSize.height() - copy.bottom() - 1, y1 = pixelSize.height() - copy.top();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame->handle());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}
