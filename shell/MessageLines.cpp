// Status lines, the sliding info line, the vertical forecast ticker, life-cycle reports, the
// sound switch, the navigation buttons and the hover feedback.
#include "shell/TForm1.h"

#include "shell/HeldKeys.h"
#include "shell/view/Hover.h"
#include "shell/view/SteppedAnimation.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr QColor BarColor{0x4C, 0xB2, 0xF9, 102}; // xFF4CB2F9 at opacity 0.4
constexpr int TickerDelayMs = 3000;
constexpr int ChosenTimeRestMs = 500; // keys that rest this long have done stepping
// Each move of the info line or the ticker repaints the strip it covers: the info line moves five
// times a second, the slower scroll of the ticker four.
constexpr int TextStepMs = 200;
constexpr int TickerScrollStepMs = 250;

// A pause of three seconds followed by a move of one coordinate of `item`.
QSequentialAnimationGroup *DelayedMove(QObject *owner, TViewItem *item, const char *property,
                                       int stepMs, QPropertyAnimation **move)
{
    // The pause is child 0 and the move child 1, the order MoveOf relies on. The group owns both,
    // and the move's duration and end values are set by the callers.
    auto *group = new QSequentialAnimationGroup(owner);
    group->addPause(TickerDelayMs);
    *move = new TSteppedAnimation(item, property, stepMs, group);
    group->addAnimation(*move);
    return group;
}

QPropertyAnimation *MoveOf(QSequentialAnimationGroup *group)
{
    // The static cast holds only for groups made by DelayedMove, where child 1 is always a
    // property animation.
    return static_cast<QPropertyAnimation *>(group->animationAt(1));
}

} // namespace

void TForm1::BuildMessageLines()
{
    // The text is a child of the bar: hiding the bar hides it too, and its positions count from
    // the bar's corner.
    InfoLineBar = GlobeView->Add(new TRectItem("Rectangle13", {320, 28}, BarColor));
    InfoLineBar->setZValue(30);
    InfoLineBar->setVisible(false);
    InfoLineText = new TTextItem("Text7", {}, 15, InfoLineBar);
    InfoLineText->SetAutoSize(true);

    TickerBar = GlobeView->Add(new TRectItem("Rectangle3", {32, 480}, BarColor));
    TickerBar->setZValue(30);
    TickerBar->setVisible(false);
    TickerText = new TTextItem("Text11", {}, 15, TickerBar);
    TickerText->SetAutoSize(true);
    // Turned by -90 degrees the text reads upwards, so its Width runs along the strip's height and
    // its Height across the strip. The ticker's start and end values are built on this swap.
    TickerText->setRotation(-90);

    StormLevelLine = GlobeView->Add(new TTextItem("Text10", {}, 12));
    StormLevelLine->SetAlignment(Qt::AlignCenter);
    StormLevelLine->setRotation(-90);
    StormLevelLine->setZValue(10);

    // The info line runs in two stages: FloatInfoTextY slides the text into the bar, and its
    // finish handler starts FloatInfoTextX, which waits and then scrolls it out to the left.
    FloatInfoTextY = new TSteppedAnimation(InfoLineText, "y", TextStepMs, this);
    FloatInfoTextY->setObjectName("FloatInfoTextY");
    connect(FloatInfoTextY, &QAbstractAnimation::finished, this, &TForm1::FloatInfoTextYFinish);
    QPropertyAnimation *move = nullptr;
    FloatInfoTextX = DelayedMove(this, InfoLineText, "x", TextStepMs, &move);
    FloatInfoTextX->setObjectName("FloatInfoTextX");
    connect(FloatInfoTextX, &QAbstractAnimation::finished, this, &TForm1::FloatInfoTextXFinish);

    // The ticker has the same two stages with the axes exchanged: a half-second slide across the
    // strip, then a pause and a scroll along it.
    FloatAnimationTextX = new TSteppedAnimation(TickerText, "x", TextStepMs, this);
    FloatAnimationTextX->setObjectName("FloatAnimationTextX");
    FloatAnimationTextX->setDuration(500);
    connect(FloatAnimationTextX, &QAbstractAnimation::finished, this, &TForm1::FloatAnimationTextXFinish);
    FloatAnimationTextY = DelayedMove(this, TickerText, "y", TickerScrollStepMs, &move);
    FloatAnimationTextY->setObjectName("FloatAnimationTextY");
    // The scroll takes 20 seconds whatever the length of the text, so a longer text moves faster:
    // 900 units go at 45 units a second.
    move->setDuration(20000);
    connect(FloatAnimationTextY, &QAbstractAnimation::finished, this, &TForm1::FloatAnimationTextYFinish);
    // Run at every step of both ticker moves, so that the strip comes back and the two items it
    // replaces stay hidden even if other code changes their visibility meanwhile.
    const auto keepTickerShown = [this] {
        TickerBar->setVisible(true);
        StormLevelLine->setVisible(false);
        TickerButton->setVisible(false);
    };
    connect(FloatAnimationTextX, &QVariantAnimation::valueChanged, this, keepTickerShown);
    // Here move is the ticker's scroll, since the second DelayedMove call replaced the info
    // line's. It is the animation inside the group that reports values; the group itself has none.
    connect(move, &QVariantAnimation::valueChanged, this, keepTickerShown);
}

void TForm1::ShowStatus(const QString &text)
{
    StatusLine3D->SetText(text);
    StatusLineSky->SetText(text);
}

void TForm1::ShowInfoLine(const QString &text, double scrollSeconds, double slideSeconds)
{
    // A text that arrives while another slides in is dropped. During the pause or the scroll the
    // new text takes over instead.
    if (FloatInfoTextY->state() == QAbstractAnimation::Running)
        return;
    // Stopping the group midway does not emit finished, so FloatInfoTextXFinish does not hide the
    // bar that is about to be used again.
    FloatInfoTextX->stop();
    InfoLineBar->setVisible(true);
    TickerButton->setVisible(false);
    // The status line is made transparent, not hidden, so ShowStatus can go on changing its text.
    // FloatInfoTextXFinish brings it back.
    StatusLine3D->setOpacity(0);
    InfoLineText->SetText(text);
    InfoLineText->setPos(8 / ScaleY, 0);
    MoveOf(FloatInfoTextX)->setDuration(int(scrollSeconds * 1000));
    FloatInfoTextY->setDuration(int(slideSeconds * 1000));
    FloatInfoTextY->setStartValue(InfoLineText->AbsoluteHeight());
    // Centres the line in the bar by its font size. With an absolute bar height of 28, a font of
    // 15 pixels and ScaleY 1 it ends at 14 - 7.5 = 6.5.
    FloatInfoTextY->setEndValue((InfoLineBar->AbsoluteHeight() / 2 - InfoLineText->FontPixels() / 2) / ScaleY);
    FloatInfoTextY->start();
}

void TForm1::FloatInfoTextYFinish()
{
    FloatInfoTextY->stop();
    QPropertyAnimation *move = MoveOf(FloatInfoTextX);
    move->setStartValue(0.0);
    // The end depends on the text's width, so it is set for each run: at minus its own width the
    // text has just left the bar on the left.
    move->setEndValue(-InfoLineText->Width());
    FloatInfoTextX->start();
}

void TForm1::FloatInfoTextXFinish()
{
    // Puts back what ShowInfoLine took away, once the text has scrolled out.
    StatusLine3D->setOpacity(0.8);
    TickerButton->setVisible(true);
    InfoLineBar->setVisible(false);
}

void TForm1::ShowForecastTicker()
{
    // With neither a forecast text nor a note there is nothing to scroll, and the strip stays as
    // it is.
    if (Forecast.Rationale.isEmpty() && MessageNote.isEmpty())
        return;
    TickerBar->setVisible(true);
    StormLevelLine->setVisible(false);
    TickerButton->setVisible(false);
    // Dividing by ScaleY turns the absolute height into the units in which the text's y is set.
    const qreal stripHeight = TickerBar->AbsoluteHeight() / ScaleY;
    // The turned text extends upwards from its y, so it begins at the strip's lower end and its
    // first part can be read during the pause.
    TickerText->setY(stripHeight);
    const QString gap = "   ";
    // A note goes before the forecast text, so it is the first thing read in the strip. The spoken
    // message leaves the note out.
    TickerText->SetText(MessageNote.isEmpty() ? gap + Forecast.Rationale + gap
                                          : gap + MessageNote + gap + Forecast.Rationale + gap);
    SpeakMessage("Space weather forecast.  " + Forecast.Rationale);
    // Across the strip the text takes up its Height, so it starts just outside the left edge. A
    // text 20 units high in a strip 32 wide comes to rest at (32 - 20) / 2 - 2 = 4.
    FloatAnimationTextX->setStartValue(-TickerText->Height());
    FloatAnimationTextX->setEndValue((TickerBar->Width() - TickerText->Height()) / 2 - 2);
    FloatAnimationTextX->start();
}

void TForm1::FloatAnimationTextXFinish()
{
    const qreal stripHeight = TickerBar->AbsoluteHeight() / ScaleY;
    QPropertyAnimation *move = MoveOf(FloatAnimationTextY);
    move->setStartValue(stripHeight);
    // The text moves down by its whole width, which brings its later words into view from above.
    // In a strip of 480 units a text of 900 goes from 480 to 1380, where its end has passed the
    // lower edge.
    move->setEndValue(TickerText->Width() + stripHeight);
    FloatAnimationTextY->start();
}

void TForm1::FloatAnimationTextYFinish()
{
    // Ends the ticker by undoing the visibility changes of ShowForecastTicker and keepTickerShown.
    StormLevelLine->setVisible(true);
    TickerButton->setVisible(true);
    TickerBar->setVisible(false);
}

void TForm1::TickerButtonClick(QObject *)
{
    // A click during the slide is ignored, so the text and its speech do not start over.
    if (FloatAnimationTextX->state() != QAbstractAnimation::Running)
        ShowForecastTicker();
}

bool TForm1::ApplicationEventHandler(TApplicationEvent event)
{
    switch (event) {
    case TApplicationEvent::FinishedLaunching:
        ShowStatus("Launched");
        break;
    case TApplicationEvent::BecameActive:
        ShowStatus("Application active");
        // Time has gone on while the program was inactive. Mark only flags the layers that depend
        // on it; RedrawStale then draws those the shown tab needs.
        Refresh.Mark(TChange::Time);
        RedrawStale();
        break;
    case TApplicationEvent::WillBecomeInactive:
        ShowStatus("Lost focus");
        break;
    case TApplicationEvent::EnteredBackground:
        ShowStatus("Application in background");
        break;
    case TApplicationEvent::WillBecomeForeground:
        ShowStatus("Restoring application");
        break;
    case TApplicationEvent::WillTerminate:
        ShowStatus("Quit the application");
        break;
    case TApplicationEvent::LowMemory:
        ShowStatus("Device running out of memory");
        break;
    case TApplicationEvent::Other:
        break;
    }
    return true;
}

// The visibility of the buttons is itself the sound setting; there is no separate flag here. Sound
// counts as on only if both tabs show their "on" button.
bool TForm1::SoundOn() const
{
    // Relative to the button columns, which stay hidden until the window is first shown.
    return SoundOnButton3D->isVisibleTo(amenu) && SoundOnButtonSky->isVisibleTo(ButtonColumnSky);
}

void TForm1::SetSoundOn(bool on)
{
    // All four buttons change together, so each tab shows exactly one of its pair and SoundOn gets
    // the same answer from both.
    SoundOnButton3D->setVisible(on);
    SoundOnButtonSky->setVisible(on);
    SoundOffButton3D->setVisible(!on);
    SoundOffButtonSky->setVisible(!on);
}

void TForm1::SoundOnButton3DClick(QObject *)
{
    EndGesture();
    SetSoundOn(false);
}

void TForm1::SoundOnButtonSkyClick(QObject *Sender)
{
    SoundOnButton3DClick(Sender);
}

void TForm1::SoundOffButton3DClick(QObject *)
{
    SetSoundOn(true);
}

void TForm1::SoundOffButtonSkyClick(QObject *Sender)
{
    SoundOffButton3DClick(Sender);
}

void TForm1::RocketButtonSkyClick(QObject *Sender)
{
    // The tab changes first, so that the globe's handler runs with the globe shown.
    ShowTab(TTab::Globe);
    RocketButton3DClick(Sender);
}

void TForm1::QuizBadgeClick(QObject *)
{
    ShowTab(TTab::Quiz);
}

void TForm1::LinkButtonSkyClick(QObject *Sender)
{
    LinkButton3DClick(Sender);
}

void TForm1::ConnectButtons()
{
    const auto onClick = [this](TViewItem *item, void (TForm1::*handler)(QObject *)) {
        // The clicked item is passed on as Sender, which lets the Sky handlers forward it to their
        // globe counterparts.
        connect(item, &TViewItem::clicked, this, [this, item, handler] { (this->*handler)(item); });
    };
    onClick(NowButton3D, &TForm1::NowButton3DClick);
    onClick(NowButtonSky, &TForm1::NowButtonSkyClick);
    onClick(SoundOnButton3D, &TForm1::SoundOnButton3DClick);
    onClick(SoundOnButtonSky, &TForm1::SoundOnButtonSkyClick);
    onClick(SoundOffButton3D, &TForm1::SoundOffButton3DClick);
    onClick(SoundOffButtonSky, &TForm1::SoundOffButtonSkyClick);
    onClick(RocketButtonSky, &TForm1::RocketButtonSkyClick);
    onClick(QuizBadge, &TForm1::QuizBadgeClick);
    onClick(LinkButtonSky, &TForm1::LinkButtonSkyClick);
    onClick(TickerButton, &TForm1::TickerButtonClick);
    onClick(RocketButton3D, &TForm1::RocketButton3DClick);
    onClick(LinkButton3D, &TForm1::LinkButton3DClick);
    onClick(Element("Image12"), &TForm1::SkyResetButtonClick);
    onClick(Element("Image1"), &TForm1::GoHome1);
    onClick(Element("Image28"), &TForm1::GoHome1);

    ChosenTimeSpeech = new QTimer(this);
    // Starting a single-shot timer again before it fires begins its interval anew, so a run of
    // quick steps can end in one announcement.
    ChosenTimeSpeech->setSingleShot(true);
    ChosenTimeSpeech->setInterval(ChosenTimeRestMs);
    connect(ChosenTimeSpeech, &QTimer::timeout, this, &TForm1::SpeakChosenTime);
    SliderKeys = new THeldKeys(this);
    // A drag calls tracking for each move and release once at its end, followed by the speech. Any
    // other change of the value by the user goes straight to release.
    const auto onSlider = [this](QSlider *slider, void (TForm1::*release)(QObject *),
                                 void (TForm1::*tracking)(QObject *)) {
        SliderKeys->Watch(slider);
        connect(slider, &QSlider::sliderMoved, this, [this, slider, tracking] { (this->*tracking)(slider); });
        connect(slider, &QSlider::sliderReleased, this, [this, slider, release] {
            (this->*release)(slider);
            SpeakChosenTime();
        });
        // Keys and clicks on the groove change the value without a drag.
        connect(slider, &QSlider::valueChanged, this, [this, slider, release] {
            // Changes made while m_settingSliders is set are not the user's and must not set the
            // time again. Those of a drag are left to sliderReleased, or release would run at
            // every step.
            if (!m_settingSliders && !slider->isSliderDown())
                (this->*release)(slider);
        });
    };
    onSlider(TimeSlider3D, &TForm1::TimeSlider3DClick, &TForm1::TimeSlider3DTracking);
    onSlider(TimeSliderSky, &TForm1::TimeSliderSkyClick, &TForm1::TimeSliderSkyTracking);
}

void TForm1::InstallHoverFeedback()
{
    static const char *const buttons[] = {
        "Image1", "Image2", "Image3", "Image4", "Image12", "Image15", "Image16", "Image17",
        "Image18", "Image19", "Image20", "Image21", "Image22", "Image24", "Image26", "Image28",
        "Image29", "Image30", "Image34", "Image45", "Image52", "Image67", "Image68"};
    // A name without an element is skipped, so the list may hold buttons that the stages lack.
    for (const char *name : buttons)
        if (TViewItem *item = Element(name))
            AddHoverFeedback(item, item, 1.0, 0.5);
    if (TViewItem *item = Element("Image10"))
        AddHoverFeedback(item, item, 1.0, 0.7);
    for (const char *name : {"Image7", "Image9"})
        if (TViewItem *item = Element(name))
            AddHoverFeedback(item, item, 1.0, 0.6);
    // The dial and the rose are separate items here, so the feedback is set up only when both
    // exist.
    if (TViewItem *dial = Element("ArcDial1"))
        if (TViewItem *rose = Element("Image13a"))
            AddHoverFeedback(dial, rose, 1.0, 0.7);
    if (TViewItem *marker = Element("Ball2"))
        AddHoverFeedback(marker, marker, 0.8, 0.4);

    // Qt sends hover events only to items that accept them. This line rests at opacity 0.8 and
    // brightens under the pointer.
    ForecastStatusLine->setAcceptHoverEvents(true);
    connect(ForecastStatusLine, &TViewItem::entered, this, [this] { ForecastStatusLine->setOpacity(1.0); });
    connect(ForecastStatusLine, &TViewItem::left, this, [this] { ForecastStatusLine->setOpacity(0.8); });
}
