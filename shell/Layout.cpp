// Window layout: the scale factors, the placement of the overlays, and the tab change.
#include "shell/Layout.h"

#include "shell/TForm1.h"

#include "astro/SunMoonChart.h"
#include "core/ProgramFormat.h"
#include "forecast/KpChart.h"
#include "scene/SceneFrameCache.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

TLayoutFactors ComputeLayoutFactors(double cw, double ch)
{
    const double x = cw / DesignWidth, y = ch / DesignHeight;
    TLayoutFactors f;
    f.ScaleX = std::min(x, MaxLayoutScale);
    f.ScaleY = std::min(y, MaxLayoutScale);
    f.SoftScaleX = x <= 1 ? 1 : std::min(0.9 * x, MaxLayoutScale);
    f.SoftScaleY = y <= 1 ? 1 : std::min(0.9 * y, MaxLayoutScale);
    f.MenuScale = std::min(f.ScaleX, f.ScaleY);
    f.WidgetScale = std::min(f.SoftScaleX, f.SoftScaleY);
    return f;
}

QRectF SkyDiscHome(double stageWidth, double stageHeight)
{
    // Design units 50 … 410 hold the disc between the place line and the time row.
    constexpr double bandTop = 50.0 / DesignHeight, bandHeight = 360.0 / DesignHeight;
    const double band = bandHeight * stageHeight;
    if (stageWidth <= band)
        return {0, (stageHeight - stageWidth) / 2 - 24, stageWidth, stageWidth};
    return {(stageWidth - band) / 2, bandTop * stageHeight, band, band};
}

QRectF ChartPlace(double stageWidth, double stageHeight, double chartAspect)
{
    constexpr double fillTolerance = 0.05;
    if (std::abs(stageWidth / stageHeight / chartAspect - 1) < fillTolerance)
        return {0, 0, stageWidth, stageHeight};
    const double width = std::min(stageWidth, stageHeight * chartAspect);
    const double height = std::min(stageHeight, stageWidth / chartAspect);
    return {(stageWidth - width) / 2, (stageHeight - height) / 2, width, height};
}

TChartBesideTable ChartBesideTable(QSizeF room, double chartAspect, TChartBands bands)
{
    const double plot = bands.PlotEnd, table = bands.TableEnd - bands.TableTop;
    // The picture's height that fits: two picture widths across, the plot band down.
    const double height = std::min(room.width() / (2 * chartAspect), room.height() / plot);
    const double width = height * chartAspect;
    const double left = (room.width() - 2 * width) / 2;
    const double plotTop = (room.height() - plot * height) / 2;
    const double tableTop = (room.height() - table * height) / 2;
    return {{left, plotTop, width, height}, {left + width, tableTop - bands.TableTop * height, width, height}};
}

TForecastPlaces ForecastPlaces(QSizeF stage, double buttonColumnWidth, double statusLinesHeight, double scale)
{
    const double bottom = stage.height() - statusLinesHeight;
    // About a third of the stage, at least 120 pixels, at most half of it.
    const double panel = std::min(std::max(0.3 * stage.height(), 120.0), 0.5 * stage.height());
    if (stage.width() <= stage.height()) // the panel may cover the chart's clear bottom
        return {{0, 0, stage.width(), (bottom - panel) / KpChartDrawnShare}, {0, bottom - panel, stage.width(), panel}};
    // A landscape stage: the chart beside its table, and the panel beside them or under them,
    // whichever leaves the chart larger, left of the button column.
    const double aspect = double(KpChartWidth) / KpChartHeight, width = stage.width() - buttonColumnWidth;
    const QSizeF besideRoom(width - 268 * scale, bottom);
    const TChartBesideTable beside = ChartBesideTable(besideRoom, aspect, KpChartBands);
    const TChartBesideTable under = ChartBesideTable({width, bottom - panel}, aspect, KpChartBands);
    if (beside.Chart.width() > under.Chart.width()) {
        const double left = beside.Table.right() + 8;
        const double w = std::min(width - left, 1.2 * stage.height());
        const double h = std::min(0.6 * stage.height(), 0.9 * w);
        return {QRectF(QPointF(0, 0), besideRoom), {left, (bottom - h) / 2, w, h}};
    }
    return {{0, 0, width, bottom - panel}, {0, bottom - panel, width, panel}};
}

void PlaceSkySiteButton(TViewItem *button, QSizeF stage, double columnWidth, QRectF disc)
{
    const QRectF home = SkyDiscHome(stage.width(), stage.height());
    const double gap = 8 * button->scale(), width = button->AbsoluteWidth();
    const double besideRight = stage.width() - columnWidth - gap - width;
    if (besideRight >= home.right() + gap)
        button->setPos(std::min(disc.right() + gap, besideRight), std::max(disc.top(), home.top()));
    else
        button->setPos(stage.width() - gap / 2 - width, home.bottom());
}

void FitLegendToEntries(TTextItem *legend)
{
    QFont font;
    font.setPixelSize(qMax(1, qRound(legend->FontPixels())));
    const QFontMetricsF metrics(font);
    double width = 0;
    for (QString entry : legend->Text().split(QRegularExpression(QStringLiteral("\\s(?=[○◉])")), Qt::SkipEmptyParts))
        for (const QChar mark : {u'○', u'◉'}) {
            entry[0] = mark;
            width = std::max(width, metrics.horizontalAdvance(entry));
        }
    if (width > 0)
        legend->SetSize({std::ceil(width) + 2, legend->Height()});
}

namespace {

// Scales an item and keeps the corner it is anchored by at the same relative place of the
// stage as on the design canvas.
void PlaceAsLaidOut(TViewItem *item, QSizeF stage)
{
    const Qt::Alignment a = item->Anchor();
    const double fx = a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 0.5 : 0;
    const double fy = a & Qt::AlignBottom ? 1 : a & Qt::AlignVCenter ? 0.5 : 0;
    const QPointF corner(item->DesignPos().x() + fx * item->Width(), item->DesignPos().y() + fy * item->Height());
    const QPointF placed(corner.x() * stage.width() / DesignWidth, corner.y() * stage.height() / DesignHeight);
    item->setPos(placed.x() - fx * item->AbsoluteWidth(), placed.y() - fy * item->AbsoluteHeight());
}

void ScaleAll(const TForm1 &form, std::initializer_list<const char *> names, double factor)
{
    for (const char *name : names)
        if (TViewItem *item = form.Element(name))
            item->setScale(factor);
}

void PlaceAtRightEdge(TViewItem *column, double factor, double stageWidth)
{
    column->setScale(factor);
    column->setPos(stageWidth - column->AbsoluteWidth(), 0);
}

// A rotated vertical text centred along the left edge of a strip of the given height; a text
// without auto size gets a box for its font along three quarters of the strip.
void CentreAlongLeftEdge(TTextItem *text, double fontPixels, double height)
{
    text->SetFontPixels(fontPixels);
    if (!text->AutoSize())
        text->SetSize({0.75 * height, 1.6 * fontPixels});
    text->setPos(0, text->Width() + (height - text->Width()) * 0.5);
}

// The slider of a tab fills the room between its time text and its "Now" button.
void PlaceSlider(QSlider *slider, const TViewItem *time, const TViewItem *now)
{
    const double left = time->x() + time->AbsoluteWidth() + 4;
    const double right = now->x() - 4;
    const double centre = time->y() + time->AbsoluteHeight() / 2;
    slider->setGeometry(int(left), int(centre - 14), std::max(40, int(right - left)), 28);
}

// The compass picture's clear band above the ink of its "N", in its own units.
constexpr double CompassMarginAboveN = 8;

// The aurora compass stays under the local date line: its "N" starts below the line's box.
void KeepCompassUnder(TViewItem *compass, const TViewItem *line)
{
    const double lineBottom = line->y() + line->AbsoluteHeight();
    compass->setY(std::max(compass->y(), lineBottom - CompassMarginAboveN * compass->scale()));
}

// The tab captions grow with the controls.
void ScaleTabCaptions(QTabBar *bar, double factor)
{
    QFont font = bar->font();
    font.setPixelSize(qRound(QFontInfo(QApplication::font()).pixelSize() * factor));
    bar->setFont(font);
}

// Every top-level item with a design place keeps its place on the grown stage.
void PlaceOverlays(TStage *stage)
{
    const QSizeF size = stage->size();
    for (QGraphicsItem *item : stage->scene()->items())
        if (auto *view = qobject_cast<TViewItem *>(item->toGraphicsObject()); view && !view->parentItem() && view->HasDesignPlace())
            PlaceAsLaidOut(view, size);
}

// The table band of a chart's picture as an item of its own beside the chart, made at the
// first layout; it shows every picture the chart gets.
TImageItem *ChartTable(TStage *stage, TImageItem *chart, const QString &name)
{
    if (auto *table = stage->scene()->findChild<TImageItem *>(name))
        return table;
    auto *table = stage->Add(new TImageItem(name, chart->Size()));
    table->setZValue(chart->zValue());
    table->SetImage(chart->Image());
    QObject::connect(chart, &TImageItem::imageChanged, table, &TImageItem::SetImage);
    return table;
}

// The button column's width on a stage of this size, from the stage's size alone, as the charts
// are redrawn when the stage changes its size.
double ColumnWidth(QSizeF stage, const TViewItem *column)
{
    return column->Width() * ComputeLayoutFactors(stage.width(), stage.height() + TabRowHeight).MenuScale;
}

// A portrait stage shows the whole chart picture; a landscape one its plot band on the left and
// its table band on the right, in the room at the stage's top left.
void PlaceChart(TStage *stage, TImageItem *chart, double aspect, const QString &tableName, TChartBands bands,
                QSizeF room)
{
    const QSizeF size = stage->size();
    TImageItem *table = ChartTable(stage, chart, tableName);
    const bool landscape = size.width() > size.height();
    table->setVisible(landscape);
    if (!landscape) {
        const QRectF place = ChartPlace(room.width(), room.height(), aspect);
        chart->SetShownPart({0, 0, 1, 1});
        chart->setPos(place.topLeft());
        chart->SetSize(place.size());
        return;
    }
    const TChartBesideTable places = ChartBesideTable(room, aspect, bands);
    chart->SetShownPart({0, 0, 1, bands.PlotEnd});
    chart->setPos(places.Chart.topLeft());
    chart->SetSize(places.Chart.size());
    table->SetShownPart({0, bands.TableTop, 1, bands.TableEnd - bands.TableTop});
    table->setPos(places.Table.topLeft());
    table->SetSize(places.Table.size());
}

} // namespace

void TForm1::FormResize()
{
    const TLayoutFactors reset;
    ScaleX = reset.ScaleX, ScaleY = reset.ScaleY, SoftScaleX = reset.SoftScaleX;
    SoftScaleY = reset.SoftScaleY, MenuScale = reset.MenuScale, WidgetScale = reset.WidgetScale;
    if (Cycle.StartPhase < 0)
        return;

    if (const QScreen *screen = this->screen())
        Cycle.ScreenScale = screen->devicePixelRatio();

    const TLayoutFactors f = ComputeLayoutFactors(width(), height());
    ScaleX = f.ScaleX, ScaleY = f.ScaleY, SoftScaleX = f.SoftScaleX;
    SoftScaleY = f.SoftScaleY, MenuScale = f.MenuScale, WidgetScale = f.WidgetScale;
    ScaleTabCaptions(Tabs->tabBar(), WidgetScale);
    for (int tab = 0; tab < int(m_stages.size()); ++tab)
        LayoutTab(TTab(tab));

    ShowWindowTitle();
    // The sky view starts over only on a new window size; a layout for the same size (after a
    // slider or dial release) leaves its zoom and turn alone.
    if (size() != m_skyViewLaidOutFor) {
        m_skyViewLaidOutFor = size();
        SkyResetButtonClick(nullptr);
    }
}

void TForm1::LayoutTab(TTab tab)
{
    TStage *stage = Stage(tab);
    const QSizeF size = stage->size();
    stage->setUpdatesEnabled(false);
    switch (tab) {
    case TTab::Globe:
        ScaleAll(*this, {"Image10", "Text1", "Text2", "Text3", "SpaceWeatherText", "OvalSourceText", "NowcastSiteText", "Rectangle5", "HintText",
                         "Image19", "TonightPanel", "Image7", "Image29", "Text15", "Image45", "LocalClock3D", "SiteButton3D",
                         "ForecastAge3D", "OvalKpLine3D"},
                 WidgetScale);
        PlaceOverlays(stage);
        KeepCompassUnder(AuroraCompass, LocalClock3D);
        PlaceAtRightEdge(amenu, MenuScale, size.width());
        QuizBadge->setPos(size.width() / 2 - QuizBadge->AbsoluteWidth() / 2,
                          PlaceLine3D->AbsoluteHeight() + ClockLine3D->AbsoluteHeight() + QuizBadge->AbsoluteHeight() / 2);
        CentreAlongLeftEdge(StormLevelLine, 12 * ScaleY, size.height());
        TickerBar->setScale(ScaleY);
        TickerBar->SetHeight(size.height() / ScaleY);
        TickerBar->setPos(0, 0);
        InfoLineBar->setScale(ScaleY);
        InfoLineBar->SetWidth(size.width() / ScaleY);
        InfoLineBar->setPos(0, size.height() - InfoLineBar->AbsoluteHeight());
        PlaceSlider(TimeSlider3D, ChosenTime3D, NowButton3D);
        break;
    case TTab::Sky:
        ScaleAll(*this, {"ArcDial1", "Image13a", "Image62", "Image63", "Image64", "RecText1", "RecText2",
                         "RecText4", "RecText5", "Rectangle6", "Rectangle1", "Rectangle4", "Image9", "Image30", "Text16",
                         "Text13", "LocalClockSky", "SiteButtonSky", "ForecastAgeSky"},
                 WidgetScale);
        SkyBackground->SetSize(size);
        PlaceOverlays(stage);
        PlaceAtRightEdge(ButtonColumnSky, MenuScale, size.width());
        PlaceSkySiteButton(SiteButtonSky, size, ButtonColumnSky->AbsoluteWidth(), QRectF(SkyViewImage->pos(), SkyViewImage->Size()));
        CentreAlongLeftEdge(SkyConditionsText, 12 * ScaleY, SkyBackground->Height());
        PlaceSlider(TimeSliderSky, ChosenTimeSky, NowButtonSky);
        break;
    case TTab::Sun:
        PlaceOverlays(stage);
        PlaceAtRightEdge(ButtonColumnSun, MenuScale, size.width());
        PlaceChart(stage, SunChartImage, double(SunChartWidth) / SunChartHeight, "SunTimesTable", SunChartBands,
                   size.width() > size.height() ? QSizeF(size.width() - ColumnWidth(size, ButtonColumnSun), size.height()) : size);
        SunChartSky->setPos(SunChartImage->pos() + QPointF(0.15555555555555556 * SunChartImage->Width(), 0.1037037037037037 * SunChartImage->Height()));
        SunChartSky->SetSize({0.7111111111111111 * SunChartImage->Width(), 0.35555555555555557 * SunChartImage->Height()});
        break;
    case TTab::Forecast: {
        // From the stage's size alone, as the chart is redrawn when the stage changes its size.
        const TLayoutFactors factors = ComputeLayoutFactors(size.width(), size.height() + TabRowHeight);
        for (TTextItem *line : {ForecastAgeFcst, ForecastStatusLine})
            line->setScale(factors.WidgetScale);
        PlaceOverlays(stage);
        PlaceAtRightEdge(ButtonColumnFcst, MenuScale, size.width());
        // The band of the status lines, which grow with the window.
        const double statusLines = std::max(44 * factors.ScaleY, size.height() - ForecastAgeFcst->y());
        const TForecastPlaces places = ForecastPlaces(size, ColumnWidth(size, ButtonColumnFcst), statusLines, factors.WidgetScale);
        PlaceChart(stage, KpChartImage, double(KpChartWidth) / KpChartHeight, "KpReadoutTable", KpChartBands,
                   places.Chart.size());
        SolarWindPanel->setPos(places.SolarWind.topLeft());
        SolarWindPanel->SetSize(places.SolarWind.size());
        break;
    }
    case TTab::Quiz:
        ScaleAll(*this, {"ScaledLayout1"}, MenuScale);
        PlaceOverlays(stage);
        // A landscape stage shows the quiz in its middle.
        ScaledLayout1->setX((size.width() - ScaledLayout1->AbsoluteWidth()) / 2);
        break;
    case TTab::Help:
        ScaleAll(*this, {"Label56"}, WidgetScale);
        PlaceOverlays(stage);
        break;
    default:
        PlaceOverlays(stage);
        break;
    }
    stage->setUpdatesEnabled(true);
}

void TForm1::TabChange()
{
    if (Cycle.StartPhase <= 0)
        return;
    LinkButton3D->setOpacity(0.5);
    LinkButtonSky->setOpacity(0.5);
    WeatherMapButton->setOpacity(1);
    ForecastCentreButton->setOpacity(1);
    EndGesture();

    const TTab tab = TTab(ShownTab());
    if (tab == TTab::Globe) {
        RebuildOvals();
        GlobeView->viewport()->update();
    } else if (GlobeFrame) {
        GlobeFrame->Release();
    }
    if ((tab == TTab::Settings || tab == TTab::Sky) && !Catalog.Loaded) {
        ShowStatus("Installs BSC5 data ...please wait");
        LoadStarCatalog();
    }
    if (tab == TTab::Help && !HelpLoaded)
        LoadHELP();
    Refresh.MarkTab(tab);
    RedrawStale();

    HintText->setVisible(false);
    QuizBadge->setVisible(false);
    FocusTimeSlider();
    if (ShownTab() == TTab::Settings)
        if (auto *pages = Element<QTabWidget>("TabControl2"))
            pages->setCurrentIndex(0);
}


void TForm1::FocusTimeSlider()
{
    // The arrow keys move the shown tab's time at once, unless the user is going through the
    // tabs with the keyboard or works in another control of the tab.
    const TTab tab = ShownTab();
    QSlider *slider = tab == TTab::Globe ? TimeSlider3D : tab == TTab::Sky ? TimeSliderSky : nullptr;
    const QWidget *focused = QApplication::focusWidget();
    if (slider && !Tabs->tabBar()->hasFocus() && !(focused && focused != Stage(tab) && Stage(tab)->isAncestorOf(focused)))
        slider->setFocus(Qt::OtherFocusReason);
}
