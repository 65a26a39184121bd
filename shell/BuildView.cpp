// The window's tabs, stages and the view elements of the shell, on the 320 x 480 design canvas.
#include "shell/TForm1.h"
#include "shell/StageText.h"

#include "shell/view/ButtonArt.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Creates a text item at a place on the design canvas, tied to the given anchor. Its z value of 10
// puts it over pictures left at 0 and under the buttons at 20.
TTextItem *AddText(TStage *stage, const QString &name, QRectF place, qreal fontPixels,
                   Qt::Alignment anchor)
{
    auto *text = stage->Add(new TTextItem(name, place.size(), fontPixels));
    text->SetDesignPlace(place.topLeft(), anchor);
    text->setZValue(10);
    return text;
}

namespace {

constexpr qreal ButtonSize = 40;
// The pitch is the button's size plus a gap of 4.
constexpr qreal ButtonPitch = 44;
constexpr Qt::Alignment BottomLeft = Qt::AlignLeft | Qt::AlignBottom;
constexpr Qt::Alignment BottomRight = Qt::AlignRight | Qt::AlignBottom;

// Adds a button as a child of a column, so it moves, hides and stacks with the column and needs no
// place or z value of its own. Slots count from 0 at the top: slot 2 sits at 2 + 2 * 44 = 90 in
// the column's coordinates.
TImageItem *AddButton(QGraphicsItem *column, const QString &name, TButtonGlyph glyph, int slot)
{
    auto *button = new TImageItem(name, {ButtonSize, ButtonSize}, column);
    button->SetImage(DrawButtonPicture(glyph));
    button->setPos(2, 2 + slot * ButtonPitch);
    button->setOpacity(0.5);
    button->SetInteractive(true);
    return button;
}

// The variant for a button that stands alone on the stage. It has no column to take these from, so
// it sets its own anchor and z value.
TImageItem *AddButton(TStage *stage, const QString &name, TButtonGlyph glyph, QRectF place,
                      Qt::Alignment anchor)
{
    auto *button = stage->Add(new TImageItem(name, place.size()));
    button->SetImage(DrawButtonPicture(glyph));
    button->SetDesignPlace(place.topLeft(), anchor);
    button->setOpacity(0.5);
    button->SetInteractive(true);
    button->setZValue(20);
    return button;
}

// A button column along the right edge; FormResize keeps it there.
TViewItem *AddColumn(TStage *stage, const QString &name, int count)
{
    // The count must cover the highest slot used plus one. Seven slots give a height of 312, and
    // the last button, at 266, ends at 306.
    auto *column = stage->Add(new TViewItem(name, {ButtonPitch, 4 + count * ButtonPitch}));
    column->setZValue(20);
    return column;
}

// The slider is a child widget of the stage, which owns it, and not an item in the scene. It gets
// no position here.
QSlider *AddTimeSlider(TStage *stage, const QString &name)
{
    auto *slider = new QSlider(Qt::Horizontal, stage);
    slider->setObjectName(name);
    // The value is the second of the day. It ends at 86399, because 86400 would already be
    // midnight of the next day.
    slider->setRange(0, 86399);
    slider->setTickInterval(900);
    slider->setTickPosition(QSlider::TicksBelow);
    // An arrow key moves by one minute, a page step by a quarter of an hour, the same as the tick
    // marks.
    slider->setSingleStep(60);
    slider->setPageStep(900);
    slider->setStyleSheet(
        "QSlider { background: transparent; }"
        "QSlider::groove:horizontal { height: 4px; background: rgba(255,255,255,90); border-radius: 2px; }"
        "QSlider::sub-page:horizontal { background: rgba(76,178,249,200); border-radius: 2px; }"
        "QSlider::handle:horizontal { width: 16px; margin: -7px 0; border-radius: 8px;"
        " background: white; border: 2px solid rgb(76,178,249); }");
    return slider;
}

} // namespace

// The TTab value serves as the index of both the tab and its stage, which is why BuildWindow
// creates them in one loop.
TStage *TForm1::Stage(TTab tab) const
{
    return m_stages.at(int(tab));
}

// Builds the frame first and its contents after: tabs and stages, then the timer, then the
// elements of each stage. The builders below fetch their stage and add to it, so they cannot run
// before the loop.
void TForm1::BuildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Tabs = new QTabWidget(this);
    Tabs->setObjectName("TabControl1");
    Tabs->setDocumentMode(true);
    Tabs->tabBar()->setExpanding(true);
    Tabs->tabBar()->setDrawBase(false);
    Tabs->setStyleSheet(
        "QTabWidget::pane { border: 0; }"
        "QTabBar { background: #0b1020; }"
        "QTabBar::tab { height: 46px; min-width: 40px; padding: 0 4px; margin: 0; color: #c8d4e8;"
        " background: #0b1020; border: 0; border-bottom: 3px solid #0b1020; font-weight: bold; }"
        "QTabBar::tab:selected { color: white; border-bottom-color: #4cb2f9; }"
        "QTabBar::tab:disabled { color: #505868; }"
        "QTabBar::tab:focus { border: 2px solid #ffd23f; }");
    layout->addWidget(Tabs);

    struct TabInfo { const char *item, *caption, *stage; };
    // The rows must stand in the order of TTab, since the loop casts its counter to that type.
    // Moving a row would put the elements on the wrong stage.
    static const TabInfo tabs[8] = {
        {"TabItem3", "", "SettingsStage"}, {"TabItem1", "3D", "Viewport3D1"},
        {"TabItem5", "SKY", "SkyStage"},   {"TabItem7", "SUN", "SunStage"},
        {"TabItem6", "FCST", "ForecastStage"}, {"TabItem8", "QUIZ", "QuizStage"},
        {"TabItem2", "x", "UnusedStage"},  {"TabItem4", "?", "HelpStage"}};
    for (int i = 0; i < 8; ++i) {
        // The page starts without a parent; addTab hands it to the tab widget, which then owns it
        // and the stage inside.
        auto *page = new QWidget;
        page->setObjectName(tabs[i].item);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        m_stages[i] = new TStage(tabs[i].stage, TTab(i) == TTab::Globe, page);
        pageLayout->addWidget(m_stages[i]);
        // A tab that was hidden during a resize gets its new size when it shows.
        connect(m_stages[i], &TStage::resized, this, [this, i] {
            // StartPhase is -1 until the window is shown. Resizes during construction are ignored,
            // because the elements to be laid out may not exist yet.
            if (Cycle.StartPhase >= 0)
                LayoutTab(TTab(i));
        });
        Tabs->addTab(page, tabs[i].caption);
    }
    // Hidden and disabled, so that neither the tab row nor Ctrl+Tab reaches them.
    for (const TTab hidden : {TTab::Settings, TTab::Unused}) {
        Tabs->setTabVisible(int(hidden), false);
        Tabs->setTabEnabled(int(hidden), false);
    }
    // The globe tab is chosen before currentChanged is connected, so TabChange does not run while
    // the stages are still empty.
    ShowTab(TTab::Globe);
    // BuildTab3D draws on GlobeView, so it must be set before that call.
    GlobeView = Stage(TTab::Globe);
    connect(Tabs, &QTabWidget::currentChanged, this, &TForm1::TabChange);

    TickTimer = new QTimer(this);
    TickTimer->setObjectName("Timer1");
    // One tick a second. The timer is only prepared here and is not started.
    TickTimer->setInterval(1000);
    connect(TickTimer, &QTimer::timeout, this, &TForm1::Tick);

    BuildTab3D();
    BuildTabSky();
    BuildTabSun();
    BuildTabForecast();
    BuildMessageLines();
    // This comes after the tabs, which create the sound buttons.
    SetSoundOn(true);
}

void TForm1::BuildTab3D()
{
    TStage *stage = GlobeView;
    PlaceLine3D = AddText(stage, "Text2", {36, 2, 230, 18}, 14);
    PlaceLine3D->SetBold(true);
    ClockLine3D = AddText(stage, "Text3", {36, 20, 230, 32}, 11);
    SpaceWeatherText = AddText(stage, "SpaceWeatherText", {158, 64, 114, 26}, 9);
    SpaceWeatherText->setOpacity(0.8);
    OvalSourceText = AddText(stage, "OvalSourceText", {158, 90, 100, 26}, 9);
    OvalSourceText->SetInteractive(true);
    connect(OvalSourceText, &TViewItem::clicked, this, [this] { OvalSourceTextClick(); });
    NowcastSiteText = AddText(stage, "NowcastSiteText", {158, 51, 114, 13}, 9);
    HintText = AddText(stage, "HintText", {60, 200, 200, 40}, 13);
    HintText->setVisible(false);

    // Seven slots, numbered 0 to 6. The column starts hidden, and its buttons with it.
    amenu = AddColumn(stage, "amenu", 7);
    amenu->setVisible(false);
    // Buttons without a member pointer can still be reached through their name.
    AddButton(amenu, "Image1", TButtonGlyph::Home, 0);
    LinkButton3D = AddButton(amenu, "Image2", TButtonGlyph::Link, 1);
    AddButton(amenu, "Image3", TButtonGlyph::ZoomIn, 2);
    AddButton(amenu, "Image4", TButtonGlyph::ZoomOut, 3);
    LaserButton = AddButton(amenu, "Image34", TButtonGlyph::Laser, 4);
    // The rocket starts hidden but keeps slot 5, so showing it moves no other button.
    RocketButton3D = AddButton(amenu, "Image16", TButtonGlyph::Rocket, 5);
    RocketButton3D->setVisible(false);
    // The two sound buttons share slot 6 and cover each other, so only one of them should be
    // visible at a time. The same holds for slot 7 on the sky stage.
    SoundOnButton3D = AddButton(amenu, "Image24", TButtonGlyph::SoundOn, 6);
    SoundOffButton3D = AddButton(amenu, "Image15", TButtonGlyph::SoundOff, 6);

    // 136 plus half of 48 is 160, the middle of the 320 wide canvas.
    QuizBadge = AddButton(stage, "Image19", TButtonGlyph::Quiz, {136, 60, 48, 48}, Qt::AlignHCenter | Qt::AlignTop);
    QuizBadge->setVisible(false);

    ChosenTime3D = AddText(stage, "Text15", {36, 414, 44, 28}, 14, BottomLeft);
    ChosenTime3D->SetBold(true);
    TimeSlider3D = AddTimeSlider(stage, "TimeOfDay1");
    // The button ends at 310 and 446, which leaves 10 units to the right edge of the canvas and 34
    // to the bottom.
    NowButton3D = AddButton(stage, "Image29", TButtonGlyph::Now, {274, 410, 36, 36}, BottomRight);

    // The ticker button ends at 56, and the status line starts at 60 beside it.
    TickerButton = AddButton(stage, "Image45", TButtonGlyph::Ticker, {34, 456, 22, 22}, BottomLeft);
    StatusLine3D = AddText(stage, "Text1", {60, 456, 224, 22}, 11, BottomLeft);
    StatusLine3D->setOpacity(0.8);
}

void TForm1::BuildTabSky()
{
    TStage *stage = Stage(TTab::Sky);
    SkyBackground = stage->Add(new TRectItem("Rectangle2", {320, 480}, QColor(0xFF101830)));
    // The background lies under everything left at z 0.
    SkyBackground->setZValue(-10);
    ClockLineSky = AddText(stage, "RecText2", {36, 2, 230, 32}, 11);

    ButtonColumnSky = AddColumn(stage, "Menu2", 8);
    AddButton(ButtonColumnSky, "Image28", TButtonGlyph::Home, 0);
    LinkButtonSky = AddButton(ButtonColumnSky, "Image22", TButtonGlyph::Link, 1);
    AddButton(ButtonColumnSky, "Image21", TButtonGlyph::ZoomIn, 2);
    AddButton(ButtonColumnSky, "Image20", TButtonGlyph::ZoomOut, 3);
    AddButton(ButtonColumnSky, "Image12", TButtonGlyph::Reset, 4);
    // ReadSettings and WriteSettings find this button by its name and keep the constellation line
    // switch in its tag.
    AddButton(ButtonColumnSky, "Image52", TButtonGlyph::Lines, 5);
    RocketButtonSky = AddButton(ButtonColumnSky, "Image17", TButtonGlyph::Rocket, 6);
    RocketButtonSky->setVisible(false);
    SoundOnButtonSky = AddButton(ButtonColumnSky, "Image26", TButtonGlyph::SoundOn, 7);
    SoundOffButtonSky = AddButton(ButtonColumnSky, "Image18", TButtonGlyph::SoundOff, 7);

    // The empty size is only a start: with automatic sizing the item follows its text.
    SkyConditionsText = stage->Add(new TTextItem("Rectext6", {}, 12));
    SkyConditionsText->SetAutoSize(true);
    SkyConditionsText->SetBackground(QColor(0xFF303438));
    SkyConditionsText->SetText("-Sky conditions -");
    // Turned a quarter counterclockwise, the text reads from bottom to top.
    SkyConditionsText->setRotation(-90);
    SkyConditionsText->setZValue(10);

    ChosenTimeSky = AddText(stage, "Text16", {36, 414, 44, 28}, 14, BottomLeft);
    ChosenTimeSky->SetBold(true);
    TimeSliderSky = AddTimeSlider(stage, "TimeOfDay2");
    NowButtonSky = AddButton(stage, "Image30", TButtonGlyph::Now, {274, 410, 36, 36}, BottomRight);

    StatusLineSky = AddText(stage, "RecText5", {36, 456, 248, 22}, 11, BottomLeft);
    StatusLineSky->setOpacity(0.8);
}

void TForm1::BuildTabSun()
{
    TStage *stage = Stage(TTab::Sun);
    SunChartSky = stage->Add(new TImageItem("Image66", {320, 240}));
    // The picture behind the chart starts fully transparent. The chart has z 1, so it stays in
    // front once the picture is made visible.
    SunChartSky->setOpacity(0);
    SunChartImage = stage->Add(new TImageItem("Image59", {320, 480}));
    SunChartImage->setZValue(1);
    ButtonColumnSun = AddColumn(stage, "Rectangle9", 1);
    WeatherMapButton = AddButton(ButtonColumnSun, "Image67", TButtonGlyph::Weather, 0);
}

void TForm1::BuildTabForecast()
{
    TStage *stage = Stage(TTab::Forecast);
    // A single slot, as on the sun stage, for the button that is added next.
    ButtonColumnFcst = AddColumn(stage, "Rectangle10", 1);
    ForecastCentreButton = AddButton(ButtonColumnFcst, "Image68", TButtonGlyph::Forecast, 0);
    ForecastStatusLine = AddText(stage, "Text17", {8, 456, 276, 22}, 11, BottomLeft);
    ForecastStatusLine->setOpacity(0.8);
}
