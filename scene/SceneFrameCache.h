#pragma once
// The last rendered frame of a scene, kept in a framebuffer of its own and copied to the screen
// again while the scene is unchanged, so that 2D items animated over the 3D view do not render
// the scene anew. Create, use and destroy it with the same OpenGL context current.
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <functional>
#include <memory>

class SceneFrameCache : protected QOpenGLExtraFunctions {
public:
    // The next Draw renders the scene again.
    void Invalidate() { m_valid = false; }

    // Copies the kept frame, or its pixels in `part` (top-left origin) when one is given, into
    // framebuffer `target` of pixelSize; render() draws the whole scene into the cache's
    // framebuffer first when the frame is out of date or of another size.
    void Draw(GLuint target, QSize pixelSize, int samples, const std::function<void()> &render,
              QRect part = {});

private:
    std::unique_ptr<QOpenGLFramebufferObject> m_frame;
    bool m_valid = false;
    bool m_initialized = false;
};
