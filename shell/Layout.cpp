// Window layout: the scale factors, the placement of the overlays, and the tab change.
#include "shell/Layout.h"

#include "shell/TForm1.h"

#include "astro/SunMoonChart.h"
#include "core/ProgramFormat.h"
#include "forecast/KpChart.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

TLayoutFactors ComputeLayoutFactors(double cw, double ch)
{
    TLayoutFactors f;
    f.ScaleX = cw / DesignWidth;
    f.ScaleY = ch / DesignHeight;
    f.SoftScaleX = f.ScaleX <= 1 ? 1 : 0.9 * f.ScaleX;
    f.SoftScaleY = f.ScaleY <= 1 ? 1 : 0.9 * f.ScaleY;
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

// Every top-level item with a design place keeps its place on the grown stage.
void PlaceOverlays(TStage *stage)
{
    const QSizeF size = stage->size();
    for (QGraphicsItem *item : stage->scene()->items())
        if (auto *view = qobject_cast<TViewItem *>(item->toGraphicsObject()); view && !view->parentItem() && view->HasDesignPlace())
            PlaceAsLaidOut(view, size);
}

} // namespace

void TForm1::FormResize()
{
    const TLayoutFactors reset;
    ScaleX = reset.ScaleX, ScaleY = reset.ScaleY, SoftScaleX = reset.SoftScaleX;
    SoftScaleY = reset.SoftScaleY, MenuScale = reset.MenuScale, WidgetScale = reset.WidgetScale;
    if (StartPhase < 0)
        return;

    if (const QScreen *screen = this->screen())
        ScreenScale = screen->devicePixelRatio();

    const TLayoutFactors f = ComputeLayoutFactors(width(), height());
    ScaleX = f.ScaleX, ScaleY = f.ScaleY, SoftScaleX = f.SoftScaleX;
    SoftScaleY = f.SoftScaleY, MenuScale = f.MenuScale, WidgetScale = f.WidgetScale;
    for (int tab = 0; tab < int(m_stages.size()); ++tab)
        LayoutTab(tab);

    ShowWindowTitle();
    // The sky view starts over only on a new window size; a layout for the same size (after a
    // slider or dial release) leaves its zoom and turn alone.
    if (size() != m_skyViewLaidOutFor) {
        m_skyViewLaidOutFor = size();
        Image12Click(nullptr);
    }
}

void TForm1::LayoutTab(int tab)
{
    TStage *stage = Stage(tab);
    const QSizeF size = stage->size();
    stage->setUpdatesEnabled(false);
    switch (tab) {
    case 1:
        ScaleAll(*this, {"Image10", "Text1", "Text2", "Text3", "SpaceWeatherText", "OvalSourceText", "Rectangle5", "HintText",
                         "Image19", "TonightPanel", "Image7", "Image29", "Text15", "Image45", "LocalClock3D", "SiteButton3D",
                         "ForecastAge3D"},
                 WidgetScale);
        PlaceOverlays(stage);
        PlaceAtRightEdge(amenu, MenuScale, size.width());
        Image19->setPos(size.width() / 2 - Image19->AbsoluteWidth() / 2,
                        Text2->AbsoluteHeight() + Text3->AbsoluteHeight() + Image19->AbsoluteHeight() / 2);
        CentreAlongLeftEdge(Text10, 12 * ScaleY, size.height());
        Rectangle3->setScale(ScaleY);
        Rectangle3->SetHeight(size.height() / ScaleY);
        Rectangle3->setPos(0, 0);
        Rectangle13->setScale(ScaleY);
        Rectangle13->SetWidth(size.width() / ScaleY);
        Rectangle13->setPos(0, size.height() - Rectangle13->AbsoluteHeight());
        PlaceSlider(TimeOfDay1, Text15, Image29);
        break;
    case 2:
        ScaleAll(*this, {"ArcDial1", "Image13a", "Image62", "Image63", "Image64", "RecText1", "RecText2",
                         "RecText4", "RecText5", "Rectangle6", "Rectangle1", "Rectangle4", "Image9", "Image30", "Text16"},
                 WidgetScale);
        Rectangle2->SetSize(size);
        PlaceOverlays(stage);
        PlaceAtRightEdge(Menu2, MenuScale, size.width());
        CentreAlongLeftEdge(Rectext6, 12 * ScaleY, Rectangle2->Height());
        PlaceSlider(TimeOfDay2, Text16, Image30);
        break;
    case 3: {
        const QRectF chart = ChartPlace(size.width(), size.height(), double(SunChartWidth) / SunChartHeight);
        Image59->setPos(chart.topLeft());
        Image59->SetSize(chart.size());
        Image66->setPos(chart.x() + 0.15555555555555556 * Image59->Width(), chart.y() + 0.1037037037037037 * Image59->Height());
        Image66->SetSize({0.7111111111111111 * Image59->Width(), 0.35555555555555557 * Image59->Height()});
        PlaceOverlays(stage);
        PlaceAtRightEdge(Rectangle9, MenuScale, size.width());
        break;
    }
    case 4: {
        const QRectF chart = ChartPlace(size.width(), size.height(), double(KpChartWidth) / KpChartHeight);
        Image58->setPos(chart.topLeft());
        Image58->SetSize(chart.size());
        PlaceOverlays(stage);
        PlaceAtRightEdge(Rectangle10, MenuScale, size.width());
        break;
    }
    case 5:
        ScaleAll(*this, {"ScaledLayout1"}, MenuScale);
        PlaceOverlays(stage);
        // A landscape stage shows the quiz in its middle.
        ScaledLayout1->setX((size.width() - ScaledLayout1->AbsoluteWidth()) / 2);
        break;
    case 7:
        ScaleAll(*this, {"Label56"}, WidgetScale);
        PlaceOverlays(stage);
        break;
    default:
        PlaceOverlays(stage);
        break;
    }
    stage->setUpdatesEnabled(true);
}

void TForm1::TabControl1Change()
{
    if (StartPhase <= 0)
        return;
    Image2->setOpacity(0.5);
    Image22->setOpacity(0.5);
    Image67->setOpacity(1);
    Image68->setOpacity(1);

    switch (TabControl1->currentIndex()) {
    case 1:
        RebuildOvals();
        MakeOvalIcon();
        Viewport3D1->viewport()->update();
        break;
    case 0:
    case 2:
        if (!StarCatalogLoaded) {
            ShowStatus("Installs BSC5 data ...please wait");
            LoadStarCatalog();
        }
        if (StarCatalogLoaded)
            MakeSkyView();
        MakeOvalSkyImage();
        MakePerezAllskyImage();
        break;
    case 3:
        ComputeSunMoonDay();
        break;
    case 4:
        if (TabControl1->isTabEnabled(4) && ForecastValid)
            Make3DayKpPlot();
        break;
    case 7:
        if (!HelpLoaded)
            LoadHELP();
        break;
    default:
        break;
    }

    HintText->setVisible(false);
    GestureActive = false;
    Image19->setVisible(false);
    FocusTimeSlider();
    if (TabControl1->currentIndex() == 0)
        if (auto *pages = Element<QTabWidget>("TabControl2"))
            pages->setCurrentIndex(0);
}


void TForm1::FocusTimeSlider()
{
    // The arrow keys move the shown tab's time at once, unless the user is going through the
    // tabs with the keyboard or works in another control of the tab.
    const int tab = TabControl1->currentIndex();
    QSlider *slider = tab == 1 ? TimeOfDay1 : tab == 2 ? TimeOfDay2 : nullptr;
    const QWidget *focused = QApplication::focusWidget();
    if (slider && !TabControl1->tabBar()->hasFocus() && !(focused && focused != Stage(tab) && Stage(tab)->isAncestorOf(focused)))
        slider->setFocus(Qt::OtherFocusReason);
}
