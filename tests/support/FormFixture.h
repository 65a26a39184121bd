#pragma once
// The window as its tests build it: a temporary data folder, a settable clock and recording
// fakes for the voice and the sound player; its elements by name, and clicks on them.
#include "RecordingPorts.h"
#include "scene/SceneFrameCache.h"
#include "scene/SceneRenderer.h"
#include "scene/SceneView.h"
#include "shell/Clock.h"
#include "shell/TForm1.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A click on this tab, where the tab bar shows it.
inline void ClickTab(TForm1 &form, TTab tab)
{
    QTabBar *bar = form.Tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(tab)).center());
}

struct TFormFixture {
    std::unique_ptr<QTemporaryDir> Data = std::make_unique<QTemporaryDir>();
    std::shared_ptr<TSettableClock> Clock;
    std::shared_ptr<TRecordingVoice> Voice = std::make_shared<TRecordingVoice>();
    std::shared_ptr<TRecordingPlayer> Sound = std::make_shared<TRecordingPlayer>();
    std::unique_ptr<TForm1> Form; // after Data: the window goes before the folder it writes to

    explicit TFormFixture(const QDateTime &now = QDateTime::currentDateTimeUtc())
        : Clock(std::make_shared<TSettableClock>(now))
    {
    }

    // Closes the window and starts over with the clock standing at now and fresh fakes, in a new
    // data folder unless the test class shares one.
    void Restart(const QDateTime &now, bool newDataFolder = true)
    {
        Form.reset();
        if (newDataFolder)
            Data = std::make_unique<QTemporaryDir>();
        Clock = std::make_shared<TSettableClock>(now);
        Voice = std::make_shared<TRecordingVoice>();
        Sound = std::make_shared<TRecordingPlayer>();
    }

    TFormOptions Options() const
    {
        TFormOptions options;
        options.DataFolder = Data->path();
        options.Clock = Clock;
        options.Voice = Voice;
        options.Sound = Sound;
        options.AskWhereAtFirstStart = false;
        options.FirstStartFitsScreen = false; // the window tests start at the phone size
        return options;
    }

    TForm1 &Create(const TFormOptions &options)
    {
        Form = std::make_unique<TForm1>(options);
        return *Form;
    }
    TForm1 &Create() { return Create(Options()); }

    TForm1 &Show()
    {
        Form->show();
        if (!QTest::qWaitForWindowExposed(Form.get()))
            qFatal("window not exposed");
        return *Form;
    }

    TForm1 &Open(const TFormOptions &options)
    {
        Create(options);
        return Show();
    }
    TForm1 &Open() { return Open(Options()); }
    // The window on another data folder, its update cycle stopped so that the test drives it.
    TForm1 &OpenStopped(const QString &dataFolder)
    {
        TFormOptions options = Options();
        options.DataFolder = dataFolder;
        Open(options);
        Form->TickTimer->stop();
        return *Form;
    }

    template <class T = TViewItem> T *Item(const char *name) const
    {
        T *item = Form->findChild<T *>(name);
        if (!item)
            qFatal("no element %s", name);
        return item;
    }

    QString Text(const char *name) const { return Item<TTextItem>(name)->Text(); }

    // A click on the element with this name, as the user gives it on its stage.
    void Click(const char *name) const;
    // A click on the caption of tab i of the tab row.
    void ClickTab(TTab tab) const { ::ClickTab(*Form, tab); }
};

// Where a point of an item (its own coordinates) lies in the view of its stage.
inline QPoint ViewPoint(TViewItem *item, QPointF local)
{
    return item->scene()->views().first()->mapFromScene(item->mapToScene(local));
}

inline QPoint ViewPoint(TViewItem *item) { return ViewPoint(item, item->boundingRect().center()); }

// The point of an image item where it shows pixel (x, y) of its picture of the given size.
inline QPointF LocalOfPixel(const TViewItem *image, QPointF pixel, QSize picture)
{
    return {pixel.x() / (picture.width() - 1) * (image->Width() - 1),
            pixel.y() / (picture.height() - 1) * (image->Height() - 1)};
}

inline QWidget *Viewport(TViewItem *item) { return item->scene()->views().first()->viewport(); }

// A left click at a point of the item, or at its centre, as the user gives it on the stage.
inline void Click(TViewItem *item, QPointF local)
{
    QTest::mouseClick(Viewport(item), Qt::LeftButton, {}, ViewPoint(item, local));
}

inline void Click(TViewItem *item) { Click(item, item->boundingRect().center()); }

inline void TFormFixture::Click(const char *name) const { ::Click(Item(name)); }

// Where the thumb of a slider sits for a value, in the slider's coordinates.
inline QPoint SliderThumbAt(QSlider *slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = value;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Presses the thumb of a slider and drags it to value, holding the button.
inline void PressAndDragThumb(QSlider *slider, int value)
{
    QTest::mousePress(slider, Qt::LeftButton, {}, SliderThumbAt(slider, slider->value()));
    QTest::mouseMove(slider, SliderThumbAt(slider, value));
}

// Drags the thumb of a slider to value and lets it go.
inline void DragThumb(QSlider *slider, int value)
{
    PressAndDragThumb(slider, value);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, SliderThumbAt(slider, value));
}

// Where the track marker shows in the 3D view once a new frame is drawn; none when no frame
// comes or the marker is behind the camera.
inline std::optional<QPoint> TrackMarkerOnScreen(TForm1 &form)
{
    QSignalSpy frames(&form, &TForm1::SceneFrameDrawn);
    form.Repaint3D();
    if (!frames.wait(3000))
        return std::nullopt;
    const ViewProjection at = ProjectToView(form.CameraView(), form.Globe.state.WorldPosition(form.Globe.ids.ball2));
    if (!at.inFront)
        return std::nullopt;
    return at.point.toPoint();
}

// A texture of the 3D view as the window's renderer holds it on the GPU once a new frame is
// drawn (RGBA8888); null when no frame comes or the texture was never drawn.
inline QImage GlobeTextureOnGpu(TForm1 &form, const SceneTexture &texture)
{
    QSignalSpy frames(&form, &TForm1::SceneFrameDrawn);
    form.Repaint3D();
    if (!frames.wait(3000) || !form.GlobeFrame || !form.GlobeFrame->MakeCurrent())
        return {};
    return form.GlobeFrame->Renderer()->UploadedImage(texture);
}
