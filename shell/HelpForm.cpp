// The "?" tab: the help page written into the data folder and shown in a text browser; the
// adapters and wiring of the link buttons and the track marker.
#include "core/DataFolder.h"
#include "shell/LinkPorts.h"
#include "shell/TForm1.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextBrowser>

namespace {

// Clicks on the track marker of the 3D view; passes every event on.
class TTrackMarkerClicks : public QObject {
public:
    // The viewport is the parent and deletes this filter with itself. The form is held by
    // reference and must outlive it.
    explicit TTrackMarkerClicks(TForm1 &form) : QObject(form.GlobeView->viewport()), m_form(form)
    {
        form.GlobeView->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        // A visible overlay item that takes mouse buttons owns the click, even when the marker
        // lies behind it. Items that accept no button let the click through to the scene.
        for (const QGraphicsItem *item : m_form.GlobeView->items(e->position().toPoint()))
            if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton)
                return false;
        const int node = m_form.PickSceneNode(e->position().x(), e->position().y());
        // The test for node >= 0 keeps a negative pick from matching a negative ball2.
        if (node >= 0 && node == m_form.Globe.ids.ball2)
            m_form.Ball2Click(m_form.GlobeView);
        return false;
    }

private:
    TForm1 &m_form;
};
}

void TForm1::CreateHelpElements()
{
    UrlOpener = Options.UrlOpener ? Options.UrlOpener : std::make_shared<TDesktopUrlOpener>();
    FileDialog = Options.FileDialog ? Options.FileDialog : std::make_shared<TQtFileDialog>();
    LinkChecks = std::make_shared<TLinkChecks>();

    TStage *stage = Stage(TTab::Help);
    HelpPageLine = stage->Add(new TTextItem("Label56", {300, 40}, 12));
    HelpPageLine->SetText("Loads information ...");
    HelpPageLine->SetDesignPlace({10, 20});
    WebBrowser1 = new QTextBrowser(stage);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setOpenExternalLinks(false);
    WebBrowser1->setAccessibleName("Help page");
    WebBrowser1->hide();
    connect(stage, &TStage::resized, WebBrowser1, [this](QSize size) { WebBrowser1->setGeometry({{0, 0}, size}); });
    // Connected before LoadHELP() sets the first source, so that load is noticed too. A local file
    // that does not exist is not counted as loaded: the line with its path then stays in view
    // instead of an empty browser. The built-in page is no local file and passes without the
    // check.
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this, [this](const QUrl &source) {
        if (!source.isLocalFile() || QFileInfo::exists(source.toLocalFile()))
            WebBrowser1DidFinishLoad();
    });

    // The init captures copy the button and its handler into each lambda, so they outlast the
    // loop. The handler gets the clicked button as its argument.
    for (const auto &[item, handler] : {std::pair{WeatherMapButton, &TForm1::WeatherMapButtonClick},
                                        std::pair{ForecastCentreButton, &TForm1::ForecastCentreButtonClick}})
        connect(item, &TViewItem::clicked, this, [this, item = item, handler = handler] { (this->*handler)(item); });
    new TTrackMarkerClicks(*this);
}

// Called by TabChange() on a visit to the help tab while HelpLoaded is false. It installs the
// page, names its address in HelpPageLine and starts the load; WebBrowser1DidFinishLoad() then
// swaps that line for the browser.
void TForm1::LoadHELP()
{
    QDir().mkpath(DataFolder);
    const bool installed = InstallHelpFiles(DataFolder);
    NoteWrite(installed);
    // A folder that cannot take the page: the built-in copy.
    const QString page = installed ? DataFilePath(DataFolder, HelpPageName) : ":/help/" + HelpPageName;
    // The resource path begins with ":/", so the prefix "qrc" makes it a "qrc:/help/..." address.
    const QUrl source = installed ? QUrl::fromLocalFile(page) : QUrl("qrc" + page);
    HelpPageLine->SetText(installed ? "file://" + QDir::toNativeSeparators(page) : source.toString());
    WebBrowser1->setGeometry({{0, 0}, Stage(TTab::Help)->viewport()->size()});
    WebBrowser1->setSource(source);
    // Set for the built-in copy as well, so a failed installation is not tried again on the next
    // visit to the tab.
    HelpLoaded = true;
}

void TForm1::WebBrowser1DidFinishLoad()
{
    // Runs for each page the browser moves to, so the description follows the title; the swap
    // below is needed only while the browser is hidden.
    WebBrowser1->setAccessibleDescription(WebBrowser1->documentTitle());
    if (WebBrowser1->isVisible())
        return;
    HelpPageLine->hide();
    WebBrowser1->show();
}
