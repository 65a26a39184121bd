#pragma once
// One tab's stage: a graphics view on its own scene, whose scene rectangle is the viewport
// (one scene unit = one layout unit). The background is drawn by a settable renderer, under
// the 2D items; the 3D tab's renderer paints the 3D view's frame there, and that stage paces
// its frames.
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>
#include <functional>

class QGraphicsObject;

class TStage : public QGraphicsView {
    Q_OBJECT
public:
    using TBackgroundRenderer = std::function<void(QPainter *, const QRectF &)>;

    TStage(const QString &name, bool paced, QWidget *parent = nullptr);

    // Puts a top-level item on the stage; the scene becomes its QObject parent, so the window
    // finds it by name.
    template <class T> T *Add(T *item)
    {
        AddItem(item);
        return item;
    }
    void AddItem(QGraphicsObject *item);

    // Replaces the background drawing; an empty renderer restores the plain dark background.
    // The renderer is given the part of the stage to paint (a change of a few items repaints
    // only what they cover); the painter is clipped to it.
    void SetBackgroundRenderer(TBackgroundRenderer renderer);
    bool IsPaced() const { return m_paced; }
    // Asks for a new frame of the whole viewport. On the paced stage, these requests and the
    // changes of the items coalesce into at most one frame per FrameIntervalMs while a mouse
    // button is held, so that a drag cannot repaint the view more often, and per
    // AnimationFrameIntervalMs otherwise (camera flights, the sliding texts); a request after a
    // quiet stretch is painted at once.
    void RequestFrame();
    static constexpr int FrameIntervalMs = 30;
    static constexpr int AnimationFrameIntervalMs = 50;

Q_SIGNALS:
    void resized(QSize size);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    // Tab walks the stage's focusable items (visible and enabled, in the order they were put on
    // the stage) before it leaves the stage; coming in by Tab or Backtab takes the first or last.
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<QGraphicsItem *> FocusChain() const;
    void RequestFrame(const QList<QRectF> &changed);
    void RequestPacedFrame();
    void PaintRequested();
    TBackgroundRenderer m_renderer;
    bool m_paced;
    QRect m_requested; // of the next paced frame
    QTimer m_frameTimer;
    QElapsedTimer m_sinceFrame;
};
