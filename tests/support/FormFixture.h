#pragma once
// The window as its tests build it: a temporary data folder, a settable clock and recording
// fakes for the voice and the sound player; its elements by name, and clicks on them.
#include "RecordingPorts.h"
#include "shell/Clock.h"
#include "shell/TForm1.h"
#include "shell/view/ViewItems.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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

    template <class T = TViewItem> T *Item(const char *name) const
    {
        T *item = Form->findChild<T *>(name);
        if (!item)
            qFatal("no element %s", name);
        return item;
    }

    QString Text(const char *name) const { return Item<TTextItem>(name)->Text(); }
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
