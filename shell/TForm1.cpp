/*
 * Takes the main window through its life, from construction to shutdown. The constructor builds
 * the view elements, then FormCreate fills the state and reads the data files. The first show
 * event runs FormActivate, which prepares the scene and starts TickTimer; Cycle.StartPhase, -1
 * until then, keeps later shows from repeating it. Closing stops the timers, saves and frees the
 * lists, unless CloseToTray keeps the window alive. The present time is read through m_clock,
 * which the options can supply.
 */
#include "shell/TForm1.h"

#include "core/ProgramFormat.h"
#include "shell/Clock.h"
#include "shell/Layout.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

// m_clock reads the member Options because the parameter has been moved from; this relies on
// Options being declared before m_clock in the class.
TForm1::TForm1(TFormOptions options, QWidget *parent)
    : QWidget(parent), Options(std::move(options)),
      m_clock(Options.Clock ? Options.Clock : std::make_shared<TSystemClock>())
{
    setObjectName("Form1");
    setWindowTitle("Velkaro Skyfarer");
    setMinimumSize(DesignWidth, DesignHeight + TabRowHeight);
    resize(DesignWidth, DesignHeight + TabRowHeight);
    DataFolder = Options.DataFolder.isEmpty() ? DefaultDataFolder() : Options.DataFolder;
    StartTextureDecoding();

    BuildWindow();
    CreateSiteElements();
    CreateSunElements();
    CreateForecastElements();
    CreateSkyElements();
    CreateSceneElements();
    CreateQuizElements();
    CreateHelpElements();
    CreateTonightElements();
    CreatePlaceElements();
    ConnectButtons();
    InstallHoverFeedback();
    InstallButtonKeys();
    NameViewElements();
    RegisterRefreshLayers();

    // The desktop's way to quit runs the same orderly shutdown as the close button.
    auto *quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &TForm1::Quit);

    // Runs last, as it already writes to StatusLine3D and Tabs, which the calls above have to
    // create.
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
    // The workers must be done before the members go.
    TextureDecoding.waitForFinished();
}

TDateTime TForm1::ReadClock()
{
    const QDateTime now = m_clock->NowUtc();
    Cycle.UtcOffsetHours = m_clock->UtcOffsetSeconds(now) / 3600;
    return FromQDateTime(now);
}

void TForm1::FormCreate()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    connect(app, &QGuiApplication::applicationStateChanged, this,
            [this, previous = Qt::ApplicationInactive](Qt::ApplicationState state) mutable {
                switch (state) {
                case Qt::ApplicationActive:
                    ApplicationEventHandler(TApplicationEvent::BecameActive);
                    break;
                case Qt::ApplicationInactive:
                    // Qt reports Inactive both on the way out and on the way back, so the previous
                    // state decides: Active then Inactive is leaving, Hidden then Inactive is
                    // returning. The initial Inactive makes a first such report count as
                    // returning.
                    ApplicationEventHandler(previous == Qt::ApplicationActive
                                                ? TApplicationEvent::WillBecomeInactive
                                                : TApplicationEvent::WillBecomeForeground);
                    break;
                case Qt::ApplicationHidden:
                case Qt::ApplicationSuspended:
                    ApplicationEventHandler(TApplicationEvent::EnteredBackground);
                    break;
                }
                previous = state;
            });
    connect(app, &QCoreApplication::aboutToQuit, this,
            [this] { ApplicationEventHandler(TApplicationEvent::WillTerminate); });
    // A zero timer fires from the event loop, so this event comes only after the constructor has
    // finished.
    QTimer::singleShot(0, this, [this] { ApplicationEventHandler(TApplicationEvent::FinishedLaunching); });

    Cycle.ScreenScale = 1;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        Cycle.ScreenScale = screen->devicePixelRatio();

    EncyclopediaLink = EncyclopediaBase() + "/wiki/Aurora";
    OpenedLinks = {"START"};
    FillSpeechFacts();

    Cycle.StartPhase = -1;
    HelpLoaded = false;

    DeviceToken = "DeviceToken";

    CreateQuiz();
    SnapshotFolder = QDir(DataFolder).filePath("Snapshots");

    // Has to precede the sliders and the view context, which are both set from Cycle.ViewTime.
    Cycle.ViewTime = ReadClock();
    SetEncyclopediaLinks();
    SetSlidersToViewTime();
    UpdateViewContext();

    StatusLine3D->SetText("Read settings ...");
    InstallAndReadDataFiles();
    if (SoundOn())
        PlayStartupSound();

    SnapshotCount = 0;
    SetupSkyColorModel();

    CreateVoice();
    QuizesListBoxChange();
    Tabs->setTabPosition(QTabWidget::North);
}

void TForm1::FormActivate()
{
    // Show events come again whenever a hidden window returns; only the first gets past this.
    if (Cycle.StartPhase >= 0)
        return;
    // Holds back painting until textures, scene and bodies are in place, so that no half-prepared
    // globe appears.
    GlobeView->setUpdatesEnabled(false);
    Cycle.StartPhase = 0;
    InstallTextures();
    PrepareScene();
    PlaceBodies();
    GlobeView->setUpdatesEnabled(true);

    Tabs->setTabEnabled(int(TTab::Forecast), false);
    Tabs->setTabVisible(int(TTab::Help), true);
    for (const char *name : {"amenu", "Image7", "Image9", "Image10", "Image13"})
        if (auto *item = Element(name))
            item->setVisible(true);

    MakeCompass();
    MakeCompassHorizon(View);
    FormResize();
    FocusTimeSlider();
    // Started last, so that the first tick finds the scene and the layout ready.
    TickTimer->start();
}

bool TForm1::FormCloseQuery()
{
    StatusLine3D->SetText("Save settings");
    // Saving comes before the lists are freed: ReleaseSites empties Place.Sites, and a later save
    // would find no sites.
    SaveButtonClick(nullptr);
    FreeStarList();
    FreeAsterisms();
    ReleaseSites();
    StatusLine3D->SetText("Shutdown");
    SpeakFarewell();
    WaitSeconds(1);
    return true;
}

void TForm1::FormClose()
{
}

void TForm1::FormDestroy()
{
    WriteScoreSettings();
    ReleaseQuiz();
}

void TForm1::WaitSeconds(int n)
{
    // A clock set back during the wait must not hold the window: n + 1 real seconds at most.
    QElapsedTimer real;
    real.start();
    const qint64 start = m_clock->NowUtc().toSecsSinceEpoch();
    // Whole clock seconds are compared, so n = 1 can end early: begun at 10.9 s, it is over once
    // the clock reads 11. If the clock stands still or goes back, the real timer ends it after
    // 2000 ms. Events are handled meanwhile, so other handlers can run during the wait.
    while (m_clock->NowUtc().toSecsSinceEpoch() - start < n && real.elapsed() < (n + 1) * 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(250);
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The timers are not touched on this path, so the program goes on ticking behind its tray
    // icon.
    if (CloseToTray()) {
        event->ignore();
        return;
    }
    // FormCloseQuery frees the star list and the sites and then handles events while it waits; a
    // tick in that time would work on emptied lists.
    TickTimer->stop();
    ChosenTimeSpeech->stop();
    event->setAccepted(FormCloseQuery());
    if (event->isAccepted())
        FormClose();
}

void TForm1::keyReleaseEvent(QKeyEvent *event)
{
    FormKeyUp(event->key(), event->modifiers());
    QWidget::keyReleaseEvent(event);
}
