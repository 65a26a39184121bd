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
// Each move of the info line or the ticker repaints the whole 3D view: the info line moves ten
// times a second, the slower scroll of the ticker six times.
constexpr int TextStepMs = 100;
constexpr int TickerScrollStepMs = 160;

// A pause of three seconds followed by a move of one coordinate of `item`.
QSequentialAnimationGroup *DelayedMove(QObject *owner, TViewItem *item, const char *property,
                                       int stepMs, QPropertyAnimation **move)
{
    auto *group = new QSequentialAnimationGroup(owner);
    group->addPause(TickerDelayMs);
    *move = new TSteppedAnimation(item, property, stepMs, group);
    group->addAnimation(*move);
    return group;
}

QPropertyAnimation *MoveOf(QSequentialAnimationGroup *group)
{
    return static_cast<QPropertyAnimation *>(group->animationAt(1));
}

} // namespace

void TForm1::BuildMessageLines()
{
    Rectangle13 = Viewport3D1->Add(new TRectItem("Rectangle13", {320, 28}, BarColor));
    Rectangle13->setZValue(30);
    Rectangle13->setVisible(false);
    Text7 = new TTextItem("Text7", {}, 15, Rectangle13);
    Text7->SetAutoSize(true);

    Rectangle3 = Viewport3D1->Add(new TRectItem("Rectangle3", {32, 480}, BarColor));
    Rectangle3->setZValue(30);
    Rectangle3->setVisible(false);
    Text11 = new TTextItem("Text11", {}, 15, Rectangle3);
    Text11->SetAutoSize(true);
    Text11->setRotation(-90);

    Text10 = Viewport3D1->Add(new TTextItem("Text10", {}, 12));
    Text10->SetAlignment(Qt::AlignCenter);
    Text10->setRotation(-90);
    Text10->setZValue(10);

    FloatInfoTextY = new TSteppedAnimation(Text7, "y", TextStepMs, this);
    FloatInfoTextY->setObjectName("FloatInfoTextY");
    connect(FloatInfoTextY, &QAbstractAnimation::finished, this, &TForm1::FloatInfoTextYFinish);
    QPropertyAnimation *move = nullptr;
    FloatInfoTextX = DelayedMove(this, Text7, "x", TextStepMs, &move);
    FloatInfoTextX->setObjectName("FloatInfoTextX");
    connect(FloatInfoTextX, &QAbstractAnimation::finished, this, &TForm1::FloatInfoTextXFinish);

    FloatAnimationTextX = new TSteppedAnimation(Text11, "x", TextStepMs, this);
    FloatAnimationTextX->setObjectName("FloatAnimationTextX");
    FloatAnimationTextX->setDuration(500);
    connect(FloatAnimationTextX, &QAbstractAnimation::finished, this, &TForm1::FloatAnimationTextXFinish);
    FloatAnimationTextY = DelayedMove(this, Text11, "y", TickerScrollStepMs, &move);
    FloatAnimationTextY->setObjectName("FloatAnimationTextY");
    move->setDuration(20000);
    connect(FloatAnimationTextY, &QAbstractAnimation::finished, this, &TForm1::FloatAnimationTextYFinish);
    const auto keepTickerShown = [this] {
        Rectangle3->setVisible(true);
        Text10->setVisible(false);
        Image45->setVisible(false);
    };
    connect(FloatAnimationTextX, &QVariantAnimation::valueChanged, this, keepTickerShown);
    connect(move, &QVariantAnimation::valueChanged, this, keepTickerShown);
}

void TForm1::ShowStatus(const QString &text)
{
    Text1->SetText(text);
    RecText5->SetText(text);
}

void TForm1::ShowInfoLine(const QString &text, double scrollSeconds, double slideSeconds)
{
    if (FloatInfoTextY->state() == QAbstractAnimation::Running)
        return;
    FloatInfoTextX->stop();
    Rectangle13->setVisible(true);
    Image45->setVisible(false);
    Text1->setOpacity(0);
    Text7->SetText(text);
    Text7->setPos(8 / ScaleY, 0);
    MoveOf(FloatInfoTextX)->setDuration(int(scrollSeconds * 1000));
    FloatInfoTextY->setDuration(int(slideSeconds * 1000));
    FloatInfoTextY->setStartValue(Text7->AbsoluteHeight());
    FloatInfoTextY->setEndValue((Rectangle13->AbsoluteHeight() / 2 - Text7->FontPixels() / 2) / ScaleY);
    FloatInfoTextY->start();
}

void TForm1::FloatInfoTextYFinish()
{
    FloatInfoTextY->stop();
    QPropertyAnimation *move = MoveOf(FloatInfoTextX);
    move->setStartValue(0.0);
    move->setEndValue(-Text7->Width());
    FloatInfoTextX->start();
}

void TForm1::FloatInfoTextXFinish()
{
    Text1->setOpacity(0.8);
    Image45->setVisible(true);
    Rectangle13->setVisible(false);
}

void TForm1::ShowForecastTicker()
{
    if (ForecastRationale.isEmpty() && MessageNote.isEmpty())
        return;
    Rectangle3->setVisible(true);
    Text10->setVisible(false);
    Image45->setVisible(false);
    const qreal stripHeight = Rectangle3->AbsoluteHeight() / ScaleY;
    Text11->setY(stripHeight);
    const QString gap = "   ";
    Text11->SetText(MessageNote.isEmpty() ? gap + ForecastRationale + gap
                                          : gap + MessageNote + gap + ForecastRationale + gap);
    SpeakMessage("Space weather forecast.  " + ForecastRationale);
    FloatAnimationTextX->setStartValue(-Text11->Height());
    FloatAnimationTextX->setEndValue((Rectangle3->Width() - Text11->Height()) / 2 - 2);
    FloatAnimationTextX->start();
}

void TForm1::FloatAnimationTextXFinish()
{
    const qreal stripHeight = Rectangle3->AbsoluteHeight() / ScaleY;
    QPropertyAnimation *move = MoveOf(FloatAnimationTextY);
    move->setStartValue(stripHeight);
    move->setEndValue(Text11->Width() + stripHeight);
    FloatAnimationTextY->start();
}

void TForm1::FloatAnimationTextYFinish()
{
    Text10->setVisible(true);
    Image45->setVisible(true);
    Rectangle3->setVisible(false);
}

void TForm1::Image45Click(QObject *)
{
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
        if (StarCatalogLoaded && ShowingTab(2))
            MakeSkyView();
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

bool TForm1::SoundOn() const
{
    // Relative to the button columns, which stay hidden until the window is first shown.
    return Image24->isVisibleTo(amenu) && Image26->isVisibleTo(Menu2);
}

void TForm1::SetSoundOn(bool on)
{
    Image24->setVisible(on);
    Image26->setVisible(on);
    Image15->setVisible(!on);
    Image18->setVisible(!on);
}

void TForm1::Image24Click(QObject *)
{
    GestureActive = false;
    SetSoundOn(false);
}

void TForm1::Image26Click(QObject *Sender)
{
    Image24Click(Sender);
}

void TForm1::Image15Click(QObject *)
{
    SetSoundOn(true);
}

void TForm1::Image18Click(QObject *Sender)
{
    Image15Click(Sender);
}

void TForm1::Image17Click(QObject *Sender)
{
    TabControl1->setCurrentIndex(1);
    Image16Click(Sender);
}

void TForm1::Image19Click(QObject *)
{
    TabControl1->setCurrentIndex(5);
}

void TForm1::Image22Click(QObject *Sender)
{
    Image2Click(Sender);
}

void TForm1::ConnectButtons()
{
    const auto onClick = [this](TViewItem *item, void (TForm1::*handler)(QObject *)) {
        connect(item, &TViewItem::clicked, this, [this, item, handler] { (this->*handler)(item); });
    };
    onClick(Image29, &TForm1::Image29Click);
    onClick(Image30, &TForm1::Image30Click);
    onClick(Image24, &TForm1::Image24Click);
    onClick(Image26, &TForm1::Image26Click);
    onClick(Image15, &TForm1::Image15Click);
    onClick(Image18, &TForm1::Image18Click);
    onClick(Image17, &TForm1::Image17Click);
    onClick(Image19, &TForm1::Image19Click);
    onClick(Image22, &TForm1::Image22Click);
    onClick(Image45, &TForm1::Image45Click);
    onClick(Image16, &TForm1::Image16Click);
    onClick(Image2, &TForm1::Image2Click);
    onClick(Element("Image12"), &TForm1::Image12Click);
    onClick(Element("Image1"), &TForm1::GoHome1);
    onClick(Element("Image28"), &TForm1::GoHome1);

    ChosenTimeSpeech = new QTimer(this);
    ChosenTimeSpeech->setSingleShot(true);
    ChosenTimeSpeech->setInterval(ChosenTimeRestMs);
    connect(ChosenTimeSpeech, &QTimer::timeout, this, &TForm1::SpeakChosenTime);
    SliderKeys = new THeldKeys(this);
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
            if (!m_settingSliders && !slider->isSliderDown())
                (this->*release)(slider);
        });
    };
    onSlider(TimeOfDay1, &TForm1::TimeOfDay1Click, &TForm1::TimeOfDay1Tracking);
    onSlider(TimeOfDay2, &TForm1::TimeOfDay2Click, &TForm1::TimeOfDay2Tracking);
}

void TForm1::InstallHoverFeedback()
{
    static const char *const buttons[] = {
        "Image1", "Image2", "Image3", "Image4", "Image12", "Image15", "Image16", "Image17",
        "Image18", "Image19", "Image20", "Image21", "Image22", "Image24", "Image26", "Image28",
        "Image29", "Image30", "Image34", "Image45", "Image52", "Image67", "Image68"};
    for (const char *name : buttons)
        if (TViewItem *item = Element(name))
            AddHoverFeedback(item, item, 1.0, 0.5);
    if (TViewItem *item = Element("Image10"))
        AddHoverFeedback(item, item, 1.0, 0.7);
    for (const char *name : {"Image7", "Image9"})
        if (TViewItem *item = Element(name))
            AddHoverFeedback(item, item, 1.0, 0.6);
    if (TViewItem *dial = Element("ArcDial1"))
        if (TViewItem *rose = Element("Image13a"))
            AddHoverFeedback(dial, rose, 1.0, 0.7);
    if (TViewItem *marker = Element("Ball2"))
        AddHoverFeedback(marker, marker, 0.8, 0.4);

    Text17->setAcceptHoverEvents(true);
    connect(Text17, &TViewItem::entered, this, [this] { Text17->setOpacity(1.0); });
    connect(Text17, &TViewItem::left, this, [this] { Text17->setOpacity(0.8); });
}
