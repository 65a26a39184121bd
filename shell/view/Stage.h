#pragma once
// One tab's stage: a graphics view on its own scene, whose scene rectangle is the viewport
// (one scene unit = one layout unit). The background is drawn by a settable renderer; the
// 3D tab's stage has an OpenGL viewport, so its renderer may draw the 3D scene between
// beginNativePainting() and endNativePainting() under the 2D items.
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>
#include <functional>

class QGraphicsObject;

class TStage : public QGraphicsView {
    Q_OBJECT
public:
    using TBackgroundRenderer = std::function<void(QPainter *, const QRectF &)>;

    TStage(const QString &name, bool openGL, QWidget *parent = nullptr);

    // Puts a top-level item on the stage; the scene becomes its QObject parent, so the window
    // finds it by name.
    template <class T> T *Add(T *item)
    {
        AddItem(item);
        return item;
    }
    void AddItem(QGraphicsObject *item);

    // Replaces the background drawing; an empty renderer restores the plain dark background.
    // On the OpenGL stage, a renderer that keeps to the painter's clip rectangle (also in its
    // native painting) lets a change of a few items repaint only the part of the view they
    // cover.
    enum class TClip { Ignored, Kept };
    void SetBackgroundRenderer(TBackgroundRenderer renderer, TClip clip = TClip::Ignored);
    bool IsOpenGL() const { return m_openGL; }
    // Asks for a new frame of the viewport. On the OpenGL stage, requests coalesce into at
    // most one frame per FrameIntervalMs while a mouse button is held, so that a drag cannot
    // repaint the whole view more often, and per AnimationFrameIntervalMs otherwise (camera
    // flights, the sliding texts); a request after a quiet stretch is painted at once.
    void RequestFrame();
    static constexpr int FrameIntervalMs = 30;
    static constexpr int AnimationFrameIntervalMs = 50;
    // Background and items of the part of the stage in `rect` (viewport coordinates) only.
    void PaintPart(QPainter *painter, const QRectF &rect);
    // What the next frame of the OpenGL stage has to paint; null: the whole stage. Taking it
    // clears it.
    QRect TakeDirtyRect();
    void MarkAllDirty() { m_allDirty = true; }
    // Background and items of the whole stage, as its viewport shows them.
    void PaintWhole(QPainter *painter);

Q_SIGNALS:
    void resized(QSize size);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    // The OpenGL stage paints the whole stage, or the part its items changed.
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Tab walks the stage's focusable items (visible and enabled, in the order they were put on
    // the stage) before it leaves the stage; coming in by Tab or Backtab takes the first or last.
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<QGraphicsItem *> FocusChain() const;
    static void ResetDepthAndStencil(QPainter *painter);
    void RequestFrame(const QList<QRectF> &changed);
    void RequestPacedFrame();
    TBackgroundRenderer m_renderer;
    TClip m_clip = TClip::Kept; // the plain background keeps to the clip
    bool m_openGL;
    QRect m_dirty;         // changed items since the last frame
    bool m_allDirty = true; // a change beyond the items, or a new framebuffer
    unsigned m_framebuffer = 0; // of the last frame
    QTimer m_frameTimer;
    QElapsedTimer m_sinceFrame;
};
