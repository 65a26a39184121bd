#pragma once
// The one main window. It owns the program state and the view elements, gathers the inputs,
// calls the models and picture functions, and hands their results to the view elements.
// Its member functions are defined in the subsystem folders they belong to (files *Form*.cpp);
// shell/HooksForm.cpp holds those that do nothing yet.
#include "astro/DateTime.h"
#include "astro/Ephemeris.h"
#include "astro/SunMoonDay.h"
#include "aurora/OvalGeometry.h"
#include "catalog/StarCatalog.h"
#include "scene/GlobeScene.h"
#include "scene/SceneGesture.h"
#include "forecast/KpSeries.h"
#include "shell/FormOptions.h"
#include "core/ForecastFile.h"
#include "core/ForecastLogFile.h"
#include "core/SiteFile.h"
#include "core/SiteFlight.h"
#include "tonight/Tonight.h"
#include "spaceweather/LiveSpaceWeather.h"
#include "spaceweather/ProductDownloads.h"

#include <QFuture>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <stop_token>

class QAbstractAnimation;
class QPropertyAnimation;
class QSequentialAnimationGroup;
class QSlider;
class QVariantAnimation;
class QTabWidget;
class QTimeZone;
class QTimer;
class TClock;
class TImageItem;
class TRectItem;
class TStage;
class TTextItem;
class TViewItem;

// A point on the globe in degrees: latitude, east longitude.
struct TLatLon {
    double Latitude = 0;
    double Longitude = 0;
};

// A laser target point in scene units and its caption.
struct TLidar {
    float X = 0, Y = 0, Z = 0;
    QString target;
};

// Life-cycle events of the application, reported on the status lines.
enum class TApplicationEvent {
    FinishedLaunching, BecameActive, WillBecomeInactive, EnteredBackground, WillBecomeForeground,
    WillTerminate, LowMemory, Other
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(TFormOptions options = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // ===================================================================== window & update cycle
    void FormCreate();
    void FormActivate();
    void Timer1Timer();
    void UpdateDisplaysNoTimer();
    void TimeOfDay1Click(QObject *Sender);
    void TimeOfDay2Click(QObject *Sender);
    void TimeOfDay1Tracking(QObject *Sender);
    void TimeOfDay2Tracking(QObject *Sender);
    void Image29Click(QObject *Sender);
    void Image30Click(QObject *Sender);
    // Speaks the chosen time of day once the slider's keys rest; a drag's release speaks at once.
    void SpeakChosenTime();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void InitializeViews();
    void WaitSeconds(int n);
    // The present moment of the window's clock as a day count; UtcOffsetHours alongside.
    TDateTime ReadClock();
    void SetSlidersToViewTime();
    // ViewJulianDay, GmstDeg and AstDeg from ViewTime, SunRaDeg and the track point.
    void ComputeViewTimeValues();
    void ShowClockTexts();
    void ShowForecastStatus();
    void RedrawSkyViewIfShowing();
    bool ShowingTab(int tab) const;
    // The laser target point and its caption on Text1 (LIDAR for a star, LIDAR2 for a body).
    void ShowLaserTargetLine();

    TFormOptions Options;
    int StartPhase = -1;
    TDateTime ViewTime = 0;
    int UtcOffsetHours = 0;
    double ViewJulianDay = 0;
    double GmstDeg = 0;
    double SunRaDeg = 0;
    double SunDecDeg = 0;
    double AstDeg = 0;
    QString ClockText;
    int RefreshTickCount = 0;
    int ForecastTickCount = 0;
    bool GestureActive = false;
    double ScreenScale = 1;

    QTimer *Timer1 = nullptr;
    QTimer *ChosenTimeSpeech = nullptr; // the rest after the last slider step before speaking
    class THeldKeys *SliderKeys = nullptr; // the keys held on the time sliders
    QSlider *TimeOfDay1 = nullptr;
    QSlider *TimeOfDay2 = nullptr;
    TTextItem *Text3 = nullptr;
    TTextItem *RecText2 = nullptr;
    TTextItem *Text15 = nullptr;
    TTextItem *Text16 = nullptr;
    TTextItem *Text17 = nullptr;
    TImageItem *Image29 = nullptr;
    TImageItem *Image30 = nullptr;

    // ===================================================================== layout & message lines
    void TabControl1Change();
    // Gives the shown tab's time slider the keyboard focus when no other control has it.
    void FocusTimeSlider();
    void FormResize();
    void ShowStatus(const QString &text);
    void ShowInfoLine(const QString &text, double scrollSeconds, double slideSeconds);
    void ShowForecastTicker();
    bool ApplicationEventHandler(TApplicationEvent event);
    void Image24Click(QObject *Sender);
    void Image26Click(QObject *Sender);
    void Image15Click(QObject *Sender);
    void Image18Click(QObject *Sender);
    void Image17Click(QObject *Sender);
    void Image19Click(QObject *Sender);
    void Image22Click(QObject *Sender);
    void Image45Click(QObject *Sender);
    // Sound is on exactly when the sound-on buttons Image24 and Image26 are visible.
    bool SoundOn() const;
    void SetSoundOn(bool on);
    // The stage of tab 0 … 7; other subsystems put their view elements on it.
    TStage *Stage(int tab) const;
    // A view element or widget by its name.
    template <class T = TViewItem> T *Element(const QString &name) const { return findChild<T *>(name); }

    double ScaleX = 1, ScaleY = 1, SoftScaleX = 1, SoftScaleY = 1, MenuScale = 1, WidgetScale = 1;

    QTabWidget *TabControl1 = nullptr;
    TStage *Viewport3D1 = nullptr;
    TTextItem *Text1 = nullptr;
    TTextItem *Text2 = nullptr;
    TTextItem *RecText5 = nullptr;
    TTextItem *Text7 = nullptr;
    TTextItem *Text10 = nullptr;
    TTextItem *Text11 = nullptr;
    TTextItem *Rectext6 = nullptr;
    TTextItem *HintText = nullptr;
    TRectItem *Rectangle2 = nullptr;
    TRectItem *Rectangle3 = nullptr;
    TRectItem *Rectangle13 = nullptr;
    TViewItem *amenu = nullptr;
    TViewItem *Menu2 = nullptr;
    TViewItem *Rectangle9 = nullptr;
    TViewItem *Rectangle10 = nullptr;
    TImageItem *Image2 = nullptr, *Image15 = nullptr, *Image16 = nullptr, *Image17 = nullptr;
    TImageItem *Image18 = nullptr, *Image19 = nullptr, *Image22 = nullptr, *Image24 = nullptr;
    TImageItem *Image26 = nullptr, *Image34 = nullptr, *Image45 = nullptr, *Image59 = nullptr;
    TImageItem *Image66 = nullptr, *Image67 = nullptr, *Image68 = nullptr;
    QPropertyAnimation *FloatInfoTextY = nullptr;
    QSequentialAnimationGroup *FloatInfoTextX = nullptr;
    QPropertyAnimation *FloatAnimationTextX = nullptr;
    QSequentialAnimationGroup *FloatAnimationTextY = nullptr;

    void BuildWindow();
    void BuildTab3D();
    void BuildTabSky();
    void BuildTabSun();
    void BuildTabForecast();
    void BuildMessageLines();
    void InstallHoverFeedback();
    void ConnectButtons();
    void FloatInfoTextYFinish();
    void FloatInfoTextXFinish();
    void FloatAnimationTextXFinish();
    void FloatAnimationTextYFinish();
    // Scales and places the view elements of one tab for its stage's present size.
    void LayoutTab(int tab);

    // ===================================================================== data files & settings
    void InstallAndReadDataFiles();
    // Decodes the sphere textures on worker threads while the window builds itself (a missing
    // file: its built-in copy, which InstallTextures writes); InstallTextures shows them.
    void StartTextureDecoding();
    void InstallTextures();
    QFuture<QImage> TextureDecoding;
    void SaveButtonClick(QObject *Sender);
    void WriteScoreSettings();
    void ReadSites(const QString &path);
    void ReadSettings(const QString &path);
    void ReadForecast(const QString &path);
    void ReadScores(const QString &path);
    void ReadMessage(const QString &path);
    void WriteSettings();
    void WriteSites();
    // The forecast and message files, while ForecastValid.
    void WriteForecast();
    QString DataPath(const QString &name) const;
    // A failed write tells the user once that nothing can be saved, and why.
    void NoteWrite(bool written);
    QString SaveProblem; // why nothing can be saved; empty while the data folder takes files
    // Scene hook: the four sphere textures (day, night, stars, figures) into their materials;
    // null images leave a sphere as it is.
    void ShowSphereTextures(const QList<QImage> &images);

    // The window's size and place from the settings (a first start: a comfortable size for the
    // screen) and its maximised or full-screen state from its own file; and back.
    void PlaceWindow(const struct TSettings &s);
    void KeepWindowPlace(struct TSettings &s);
    // The program's name and the site's.
    void ShowWindowTitle();

    QString DataFolder;
    QString DeviceToken;
    QString ForecastRationale;
    QString MessageNote;
    QStringList SoundFiles;   // 0 the start-up sound, 1 … 14 the effects before a spoken fact

    // ===================================================================== sites
    void CreateSiteElements();
    void GotoButtonClick(QObject *Sender);
    void ReleaseSites();
    void ComboSiteBoxChange(QObject *Sender);
    void GoHome1(QObject *Sender);
    void Ball2DblClick(QObject *Sender);
    // Scene hooks of the flight to a site: lights, horizon disk, laser origin and the three
    // 1-second animations; the camera's z; back to the globe from a body (false when there).
    void FlyToSite(const TSiteFlight &flight);
    double CameraZ() const;
    void SetCameraZ(double z);
    bool ReturnCameraToGlobe();
    void EnableBodyPicking();

    TSiteList Sites;                 // in file order; Index is the 1-based box position
    bool SitesFileKept = false;      // the sites file was refused and is not written back
    Station_rec HomeSite;            // copy of the selected site
    double SiteViewAltitude = -25;   // camera z of the next flight to the site
    class QComboBox *ComboBoxSite = nullptr;
    TLatLon TrackPoint;    // ground point under the globe's camera

    // ===================================================================== places & local time
    // The site editor's buttons on the 3D and SKY tabs and its key (Ctrl+L), the local clock
    // lines and the forecast age lines; on a first start, the question where the user is.
    void CreatePlaceElements();
    void OpenSiteEditor();
    // Sites from the editor: kept, put in the site box and stored.
    void TakeEditedSites(const TSiteList &sites);
    // The site at this box position becomes the home site, and the view flies there.
    void ChooseSite(int index);
    QTimeZone TrackPointZone() const;
    void ShowLocalClock();
    // A delivered download into the forecast log (kept in the data folder).
    void LogForecastDelivery(bool complete, TDateTime issued);
    // A download that never reached the service (offline, no answer) into the forecast log.
    void LogForecastUndelivered(const QString &failure);
    void ShowForecastAge();

    bool FirstStart = false; // the data folder held no settings file when the program started
    TForecastLog ForecastLog;
    TForecastRead StoredForecast;
    bool StoredForecastRead = false;
    QPointer<class TSiteEditor> SiteEditor; // while it is open
    TTextItem *LocalClock3D = nullptr, *LocalClockSky = nullptr;
    TTextItem *SiteButton3D = nullptr, *SiteButtonSky = nullptr;
    TTextItem *ForecastAge3D = nullptr, *ForecastAgeSky = nullptr, *ForecastAgeFcst = nullptr;

    // ===================================================================== ephemeris & Sun/Moon day
    void CreateSunElements();
    void SetEncyclopediaLinks();
    QString EncyclopediaBase() const;
    // ComputeEphemeris for ViewTime; SunRaDeg and SunDecDeg from the Sun's entry.
    void ComputeEphemerisStep();
    // MoonPhaseName for ViewTime into MoonPhaseText and MoonWaxing.
    void MoonPhaseNameStep();
    void ComputeSunMoonDay();

    TOrbitalTable OrbitalTable;
    double Obliquity = 0;
    TSunMoonDay SunMoonDay;        // the day of ViewTime at TrackPoint, filled on the SUN tab
    QString MoonPhaseText;
    int MoonWaxing = 1;            // 1 waxing, 2 waning

    // SUN chart
    // Draws the day's chart into Image59; a pending tap marks and speaks the nearer body.
    void MakeSunMoonElevationplot();
    // Tap on Image59 in its units: freezes ViewTime at the tapped hour.
    void Image59MouseDown(double X, double Y);

    // ===================================================================== aurora
    void InitOvalCoefficients();
    void BuildMagFrames();
    // The poles of an epoch (0 … 3); another index leaves them as they are.
    void SetMagPoles(int epoch);
    // Applies MagEpoch at run time: poles, frames, pole sites, and a refresh on the next tick.
    void MagEpochChange(QObject *Sender);
    // Boundaries for CurrentKp, then points and meshes for ViewTime; emits OvalGeometryChanged.
    void RebuildOvals();
    TMagPoles MagPoles() const;
    // Boundary points of the last rebuild (equatorward 0 … 240, poleward 241 … 481).
    const std::vector<TOvalPoint> &OvalPointsN() const { return OvalGeometry.north.points; }
    const std::vector<TOvalPoint> &OvalPointsS() const { return OvalGeometry.south.points; }

    int MagEpoch = 0;
    TGeoPoint MagNorthPole{83.9858, -84.5341};
    TGeoPoint MagSouthPole{-74.4459, 125.2976};
    TOvalCoefficients OvalCoefficients{};
    TMagFrames MagFrames;
    // Points and the meshes OvalN, CuspN, OvalS, CuspS of the last rebuild; empty before it.
    TOvalGeometry OvalGeometry;

Q_SIGNALS:
    // RebuildOvals replaced OvalGeometry.
    void OvalGeometryChanged();

public:

    // ===================================================================== forecast & Kp
    void CreateForecastElements();
    void GetKp3DayButtonClick(QObject *Sender);
    bool GetCurrentKp3Day();
    int Find3DKpIndex(TDateTime aDateTime) const;
    // A frozen moment t takes the Kp of its interval: CurrentKpIndex (also -1) and, when found, CurrentKp.
    void SelectKpIntervalAt(TDateTime t);
    int Find3DKpIndexNow();
    void KpIndexChange();
    void ForecastChange();
    void Make3DayKpPlot();
    // Drag on a Kp dial with the buttons held (Shift) and release, in the dial's units.
    void Image7MouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y);
    void Image9MouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y);
    void Image7MouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    void Image9MouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    // Starts the download of the 3-day forecast on a worker thread, unless one is running.
    void Download3DayAnonymeousNOAA();
    // Installs a delivered download result (user-interface thread).
    void Download3DayResult(const struct TForecastResult &result);

    TKpForecast KpForecast;
    double CurrentKp = 3;
    int CurrentKpIndex = -1;
    bool ForecastValid = false;
    TDateTime ForecastIssueTime = 0;
    std::array<double, 3> KpAhead{3, 3, 3};
    double KpForecastMax = 0;
    double KpForecastMin = 0;
    int StormIntervalCount = 0;
    QString ForecastStatus;
    int DownloadCount = -1;
    int DownloadRunCount = 0;

    TImageItem *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr, *Image11 = nullptr;
    TTextItem *Text5 = nullptr, *Text4 = nullptr;

    // FCST chart
    // Image58, the chart's view element over the whole FCST tab.
    void CreateKpChartElements();
    // Tap on Image58 in its units: moves the program to the tapped interval.
    void Image58MouseDown(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    // Moves the program to forecast interval i (0 … 23): time, Kp, sliders, and says so.
    void ChooseKpInterval(int i);
    // The status line under the chart: the forecast ticker while a forecast is valid.
    void Text17Click(QObject *Sender);
    TImageItem *Image58 = nullptr;

    // The download in progress. When the window goes, its destructor stops the request, lets a
    // pending hand-over through without effect and waits for the worker.
    struct TForecastDownloadRun {
        QFuture<void> Future;
        QObject Receiver;
        std::stop_source Stop;
        bool Closing = false;
        ~TForecastDownloadRun();
    };
    TForecastDownloadRun ForecastDownloadRun;

    // Live space weather: the kept copies loaded at the first tick, then each product refreshed
    // at its own interval (the forecast's endpoint and authorities); the ages on SpaceWeatherText.
    void RefreshSpaceWeather();
    void StartSpaceWeatherDownloads(TDateTime now);
    void ShowSpaceWeatherAges();
    TTextItem *SpaceWeatherText = nullptr;
    // The globe shows the forecast ovals or the nowcast layer; OvalSourceText switches.
    void OvalSourceTextClick();
    void ShowNowcastOnGlobe();
    TTextItem *OvalSourceText = nullptr;
    QImage NowcastLayer; // null until a nowcast arrived
    bool ShowingNowcast = false;
    TLiveSpaceWeather LiveSpaceWeather;
    bool SpaceWeatherLoaded = false;
    TProductDownloads SpaceWeatherDownloads; // after the products: stops its workers first

private:
    // A Kp from a point on the dial Sender; false when the point lies off the ring.
    bool SetKpFromDial(QObject *Sender, double X, double Y);
    TKpSelection KpSelection() const;
    void TakeKpSelection(const TKpSelection &selection);

public:

    // ===================================================================== sky view
    void CreateSkyElements();
    void SetupSkyColorModel();
    void MakeSkyView();
    void MakeOvalIcon();
    void MakeOvalSkyImage();
    // The daylight disc Image14 for ViewTime at TrackPoint, drawn on a worker thread while the
    // SKY tab shows.
    void MakePerezAllskyImage();
    void MakeCompass();
    void MakeCompassHorizon();
    void Image12Click(QObject *Sender);

    // sky view and compasses
    // The Moon phase symbol of ViewTime into Image5.
    void MakeMoonSymbol();
    // Where body (OrbitalTable index) stands seen from TrackPoint at ViewTime.
    THorizontal SeenFromTrackPoint(int body) const;
    // Moves the label box Rectangle1 to X, Y of Image6 with the text Txt; neither shows nor hides it.
    void ShowInfo(float X, float Y, const QString &Txt);
    // Pointer input of Image6, in its own (turned and scaled) units.
    void Image6MouseDown(QPointF at);
    void Image6MouseMove(QPointF at);
    void Image6MouseUp();
    void PickSkyViewObject(QPointF at);
    void Image6MouseWheel(int WheelDelta);
    void Image20Click(QObject *Sender);
    void Image21Click(QObject *Sender);
    void Image52Click(QObject *Sender);
    // The dial over the compass rose, in its own units.
    void ArcDial1MouseDown(QPointF at);
    void ArcDial1Change(QPointF at);
    void ArcDial1Click(QObject *Sender);
    void Image10Click(QObject *Sender);
    // Grows Image6 by d units around its centre, down to 100 units; Image13 and the sky layers follow.
    void ZoomSkyView(double d);
    // Turns Image6, the compass rose and the sky layers to angle degrees clockwise.
    void TurnSkyView(double angle);

    std::uint32_t ZenithSkyColor = 0;     // ARGB of the zenith for the compasses
    TAsterismData SelectedAsterismData;   // the figure holding the star last picked
    bool FMouseDown = false;
    float SkyGrabAngle = 0;               // pointer angle at the press, clockwise from up
    QPointF SkyPressPoint;                // where the press on the sky view began
    bool SkyDragged = false;              // the press became a drag: no pick on release
    float DialGrabOffset = 0;
    // The motion sensor is never switched on: its readings stay 0.
    double SensorRoll = 0, SensorPitch = 0, SensorHeading = 0;
    double ReferenceRoll = 0, ReferencePitch = 0;
    // What Image62 shows, so that an unchanged horizon is not drawn again on every tick.
    std::optional<std::array<double, 3>> HorizonShown;
    TImageItem *Image5 = nullptr, *Image6 = nullptr, *Image10 = nullptr, *Image13 = nullptr;
    TImageItem *Image13a = nullptr, *Image62 = nullptr;
    TViewItem *ArcDial1 = nullptr;
    TRectItem *Rectangle1 = nullptr;
    TTextItem *Text6 = nullptr, *Text9 = nullptr, *Text13 = nullptr, *RecText1 = nullptr;

    // sky colour and all-sky pictures
    // Puts the daylight disc Image14 (under Image6) and the oval layer Image65 (over it) on
    // the SKY stage, and the fade-in of the SUN chart's background Image66.
    void CreateAllSkyElements();
    // The day's sky background of the SUN chart into Image66, drawn on a worker thread.
    void MakePerezAllsky();
    // Gives a sky layer Image6's size, place, scale and rotation.
    void FollowSkyView(TViewItem *layer) const;
    // SunAzimuth and SunElevation for ViewTime at TrackPoint, from the Sun's record.
    void ComputeSunPosition();
    TImageItem *Image14 = nullptr;
    TImageItem *Image65 = nullptr;
    QPropertyAnimation *FloatAnimationPerez = nullptr;
    quint64 DaylightDiscRequests = 0; // worker pictures asked for; only the latest is shown
    quint64 DaylightBandRequests = 0;
    double SunAzimuth = 0;       // the Sun at TrackPoint and ViewTime, degrees
    double SunElevation = 0;
    double OvalSkyOpacity = 0.1; // opacity of Image65 for SunElevation

    // ===================================================================== catalog
    void LoadStarCatalog();
    void FreeStarList();
    void FreeAsterisms();

    bool StarCatalogLoaded = false;
    TStars StarList;
    TAsterisms AsterismList;

    // ===================================================================== globe scene & camera
    void CreateSceneElements();
    // Materials of the planets, hit testing on, the horizon disk hidden.
    void PrepareScene();
    void PlaceBodies();
    // Constellation sphere with the laser on, star sphere with it off.
    void ShowStarSpheres(bool laserOn);
    // Point and caption of the star with this HD number on the constellation sphere.
    std::optional<TLidar> StarTarget(int hd) const;
    void Image16Click(QObject *Sender);
    // The globe's render hook: moves the markers and draws their centre lines.
    void SphereEarthRender(SceneLineList &lines);
    // OvalGeometry into the meshes OvalN, CuspN, OvalS and CuspS.
    void ShowOvalMeshes();
    void ShowAllLit();
    void ShowNormalLit();
    void Image3Click(QObject *Sender);
    void Image4Click(QObject *Sender);
    void Viewport3DMouseDown(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    void Viewport3DMouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y);
    void Viewport3D1MouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    void Viewport3DMouseWheel(QObject *Sender, int WheelDelta);
    void ViewPortGesture(QObject *Sender, const TSceneGesture &EventInfo, bool &Handled);
    void UpdateTrackPointFromCamera();
    // Laser hook: picks a star at a view point.
    void ShootWithLaser(double X, double Y);
    void DisableBodyPicking();
    void FloatAnimationXFinish();
    void FloatAnimationYFinish();
    void FloatAnimationZFinish();
    // Mouse, wheel and gesture input of the 3D view and the camera's flight animations.
    void CreateCameraControls();
    // Redraws the 3D view at the next frame.
    void Repaint3D();
    // The camera's view at the current size of the 3D view.
    SceneView CameraView() const;
    // The node at a view point that answers clicks, or −1.
    int PickSceneNode(double X, double Y) const;

    TGlobeScene Globe;
    TCameraRig CameraRig;            // DummyY, DummyX and CameraZ
    int CameraTarget = -1;           // the node the camera looks at (SphereEarth at start)
    std::shared_ptr<class SceneRenderer> GlobeRenderer;
    std::shared_ptr<class SceneFrameCache> GlobeFrame; // the last frame, until Repaint3D
    QPointF FDown, MDown;
    bool VMouseDown = false;
    bool GestureRunning = false;
    int FLastDistance = 0;
    TSpherePoint LaserOrigin;
    TLatLon ClickedPlace;
    QVariantAnimation *FloatAnimationX = nullptr;
    QVariantAnimation *FloatAnimationY = nullptr;
    QVariantAnimation *FloatAnimationZ = nullptr;

    double OvalRadius = 0.515;
    double MarkerRadius = 0.515;
    double TrackMarkerRadius = 0.53;
    double HorizonRadius = 0.61;
    double ZoomStep = 1;
    int LaserTargetKind = -1;
    int LaserStarHd = -1;
    int SelectedBody = -1;
    int LaserBody = 0;
    TLidar LIDAR;
    TLidar LIDAR2;

    // laser, rocket and body cards
    void CreateLaserControls();
    void CreateBodyCardElements();
    void Image34Click(QObject *Sender);
    // Hides and empties the constellation hint of the last laser shot.
    void HideHint();
    // The laser's beam and figure lines, globe-local, for the globe's render hook.
    std::vector<TMarkerLine> LaserLineList() const;
    // The mouse-down handler of a clicked body or moon node; false for any other node.
    bool SceneNodeMouseDown(int node);
    // Full card of a body (OrbitalTable index): status line, laser and rocket target, link.
    void BodyMouseDown(int body);
    // Name card of one of the planets' moons.
    void MoonMouseDown(const QString &name);
    void ShowBodyCardPicture(const struct TBodyCardInput &in);
    void HideBodyCard();
    // Redraws a showing body card with the body's present values.
    void RefreshBodyCard();
    // Moves a showing body card off the bodies and moons on the screen.
    void KeepBodyCardClear();
    // The rocket's flight to a body (OrbitalTable index).
    void FlyToBody(int body);
    TImageItem *BodyCard = nullptr;
    int BodyCardBody = -1; // the OrbitalTable index on BodyCard; -1 for a moon's name card

Q_SIGNALS:
    // The 3D view has drawn a frame of the scene.
    void SceneFrameDrawn();

public:

    // ===================================================================== tonight
    // The "Tonight" panel on the 3D tab and the alerts for the selected site.
    void CreateTonightElements();
    // Tonight at the selected site for the present moment: the panel, the spoken verdict when
    // it changes, and the alert check. Follows every rebuild of the ovals.
    void ShowTonight();
    void TonightAlertSwitchClick(QObject *Sender);

    std::optional<TTonight> TonightShown;
    QString TonightInputs;   // what TonightShown was computed from
    TRectItem *TonightPanel = nullptr;
    TTextItem *TonightVerdict = nullptr, *TonightLook = nullptr, *TonightHours = nullptr, *TonightAge = nullptr;
    TTextItem *TonightAlertSwitch = nullptr;
    TImageItem *TonightTimeline = nullptr;
    std::shared_ptr<class TDesktopNotifier> TonightNotifier;
    std::shared_ptr<class TTonightAlerts> TonightAlerts;
    class QSystemTrayIcon *TrayIcon = nullptr;

    // ===================================================================== speech
    void FillSpeechFacts();
    void CreateVoice();
    void PlayStartupSound();
    // Speaks through the voice at once, whatever StartPhase.
    void SpeakDirect(const QString &txt);
    void SpeakMessage(const QString &txt);
    void SpeakMessage2(const QString &txt);
    void SpeakMessage3(const QString &txt);
    void SpeakMessage4(const QString &txt);
    void SpeakFarewell();
    // SpeakMessage2's view changes before the fact is spoken: quiz button and info line.
    void ShowSpokenFact(const QString &txt);

    std::shared_ptr<class TVoice> FTextToSpeech;
    std::shared_ptr<class TSoundPlayer> MediaPlayer1;
    std::shared_ptr<class TDelayScheduler> SpeechScheduler;
    std::shared_ptr<class TSpeaker> Speaker;

    // ===================================================================== quiz
    void CreateQuizElements();
    void CreateQuiz();
    void QuizesListBoxChange();
    void ReleaseQuiz();
    void StartQuizButtonClick(QObject *Sender);
    void ShowNextQuestion();
    void AltButtonClick(QObject *Sender);
    void FinishQuiz();
    void Text7Click(QObject *Sender);

    // The built-in store, the store the screen uses, and the one run (released before the store).
    // Shared pointers, so that this header needs only their names.
    std::shared_ptr<class THardCodedQuizManager> HardCodedQuizManager;
    class TQuizManager *UsedQuizManager = nullptr;
    std::shared_ptr<class TQuizGame> QuizGame;
    // Per quiz: right answers of its last completed run, and 1 once it has been completed.
    std::array<int, 11> QuizScore{};
    std::array<int, 11> QuizDone{};
    // Pause between an answer and the next question.
    int QuizAnswerPauseMs = 1000;
    bool QuizAnswerPending = false;

    // QUIZ tab: ScaledLayout1 holds everything and is scaled by MenuScale. The standard
    // controls sit in graphics proxies, so they are reached through these members.
    TViewItem *ScaledLayout1 = nullptr;
    TTextItem *Quiztitle = nullptr, *Resultpanel = nullptr, *QuestionLabel = nullptr;
    class QProgressBar *QuizProgressBar = nullptr;
    class QPushButton *StartQuizButton = nullptr;
    class QComboBox *QuizesListbox = nullptr;
    TRectItem *QuizPanel = nullptr;
    QPushButton *Alt1Button = nullptr, *Alt2Button = nullptr, *Alt3Button = nullptr, *Alt4Button = nullptr;
    TRectItem *LED1 = nullptr, *LED2 = nullptr, *LED3 = nullptr, *LED4 = nullptr;

    // ===================================================================== help & links
    void CreateHelpElements();
    void Image2Click(QObject *Sender);
    void Image67Click(QObject *Sender);
    void Image68Click(QObject *Sender);
    void Ball2Click(QObject *Sender);
    void LoadHELP();
    void WebBrowser1DidFinishLoad();
    void FormKeyUp(int key, Qt::KeyboardModifiers shift);
    // Tooltips, accessible names and keys of the round buttons; a key presses the button of the
    // tab shown that has it.
    void InstallButtonKeys();
    void PressButtonForKey(int key);
    // Accessible names and roles of the view elements that carry information, the keys of the
    // dials and charts.
    void NameViewElements();
    // Arrow keys: the Kp one third up or down; the chosen forecast interval one on or back.
    void StepKp(int step);
    void StepKpInterval(int step);
    // The forecast intervals as (interval, Kp) cells for a screen reader; none without a forecast.
    QList<QPair<QString, QString>> KpForecastCells() const;
    void TakeScreenshot();
    void TakeCleanScreenshot();
    void ChooseEarthTexture();
    // The web addresses of the settings, with the public services for empty ones.
    QString WeatherMapBase() const;
    QString ReverseGeocodingBase() const;
    QString ForecastCentreHome() const;

    QString EncyclopediaLink;
    QStringList OpenedLinks;
    QMutex OpenedLinksLock;
    QString SnapshotFolder;
    int SnapshotCount = 0;
    bool HelpLoaded = false;
    TTextItem *Label56 = nullptr;
    class QTextBrowser *WebBrowser1 = nullptr;
    std::shared_ptr<class TUrlOpener> UrlOpener;
    std::shared_ptr<class TFileDialog> FileDialog;
    // Running reachability checks; the window waits for them when it goes.
    std::shared_ptr<class TLinkChecks> LinkChecks;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    std::shared_ptr<TClock> m_clock;
    std::array<TStage *, 8> m_stages{};
    bool m_settingSliders = false;
    QSize m_skyViewLaidOutFor; // window size of the last sky-view reset by the layout
};
