#pragma once
// The one main window. It owns the program state and the view elements, gathers the inputs,
// calls the models and picture functions, and hands their results to the view elements.
// Its member functions are defined in the subsystem folders they belong to (files *Form*.cpp);
// shell/HooksForm.cpp holds those that do nothing yet.
#include "astro/DateTime.h"
#include "astro/Ephemeris.h"
#include "astro/EphemerisState.h"
#include "astro/SunMoonDay.h"
#include "aurora/MagneticState.h"
#include "catalog/CatalogState.h"
#include "scene/CameraState.h"
#include "scene/GlobeScene.h"
#include "scene/SceneGesture.h"
#include "forecast/ForecastState.h"
#include "forecast/SourceDownloads.h"
#include "places/ClockOrder.h"
#include "quiz/QuizState.h"
#include "scene/SelectionState.h"
#include "shell/CycleState.h"
#include "shell/FormOptions.h"
#include "shell/PlaceState.h"
#include "shell/RefreshRegistry.h"
#include "shell/Tabs.h"
#include "shell/ViewContext.h"
#include "sky/SkyViewState.h"
#include "core/ForecastFile.h"
#include "core/ForecastLogFile.h"
#include "core/SiteFile.h"
#include "core/SiteFlight.h"
#include "tonight/AlertDecision.h"
#include "spaceweather/SpaceWeatherState.h"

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
struct TAccessibleTable;
class TClock;
class TImageItem;
class TRectItem;
class TStage;
class TTextItem;
class TViewItem;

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
    void Tick();
    void UpdateDisplaysNoTimer();
    // The next tick makes the refresh step.
    void RequestRefreshStep();
    void TimeSlider3DClick(QObject *Sender);
    void TimeSliderSkyClick(QObject *Sender);
    void TimeSlider3DTracking(QObject *Sender);
    void TimeSliderSkyTracking(QObject *Sender);
    void NowButton3DClick(QObject *Sender);
    void NowButtonSkyClick(QObject *Sender);
    // Speaks the chosen time of day once the slider's keys rest; a drag's release speaks at once.
    void SpeakChosenTime();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void InitializeViews();
    void WaitSeconds(int n);
    // The present moment of the window's clock as a day count; Cycle.UtcOffsetHours alongside.
    TDateTime ReadClock();
    void SetSlidersToViewTime();
    // The ephemeris for Cycle.ViewTime, then View for Cycle.ViewTime at Place.TrackPoint.
    void UpdateViewContext();
    void ShowClockTexts();
    void ShowForecastStatus();
    bool ShowingTab(TTab tab) const;
    TTab ShownTab() const;
    void ShowTab(TTab tab);
    // The pictures and layers with what they depend on; RedrawStale draws those of the shown tab
    // that a change made stale.
    TRefreshRegistry Refresh;
    void RegisterRefreshLayers();
    void RedrawStale();
    // The laser target point and its caption on StatusLine3D (LIDAR for a star, LIDAR2 for a body).
    void ShowLaserTargetLine();

    TFormOptions Options;
    TCycleState Cycle;
    TViewContext View; // what the pictures of Cycle.ViewTime are drawn from
    // Another subsystem freezes the displays at moment t (the cycle stays stopped).
    void ChooseViewTime(TDateTime t);

    QTimer *TickTimer = nullptr;
    QTimer *ChosenTimeSpeech = nullptr; // the rest after the last slider step before speaking
    class THeldKeys *SliderKeys = nullptr; // the keys held on the time sliders
    QSlider *TimeSlider3D = nullptr;
    QSlider *TimeSliderSky = nullptr;
    TTextItem *ClockLine3D = nullptr;
    TTextItem *ClockLineSky = nullptr;
    TTextItem *ChosenTime3D = nullptr;
    TTextItem *ChosenTimeSky = nullptr;
    TTextItem *ForecastStatusLine = nullptr;
    TImageItem *NowButton3D = nullptr;
    TImageItem *NowButtonSky = nullptr;

    // ===================================================================== layout & message lines
    void TabChange();
    // Gives the shown tab's time slider the keyboard focus when no other control has it.
    void FocusTimeSlider();
    void FormResize();
    void ShowStatus(const QString &text);
    void ShowInfoLine(const QString &text, double scrollSeconds, double slideSeconds);
    void ShowForecastTicker();
    bool ApplicationEventHandler(TApplicationEvent event);
    void SoundOnButton3DClick(QObject *Sender);
    void SoundOnButtonSkyClick(QObject *Sender);
    void SoundOffButton3DClick(QObject *Sender);
    void SoundOffButtonSkyClick(QObject *Sender);
    void RocketButtonSkyClick(QObject *Sender);
    void QuizBadgeClick(QObject *Sender);
    void LinkButtonSkyClick(QObject *Sender);
    void TickerButtonClick(QObject *Sender);
    // Sound is on exactly when the sound-on buttons SoundOnButton3D and SoundOnButtonSky are visible.
    bool SoundOn() const;
    void SetSoundOn(bool on);
    // The stage of a tab; other subsystems put their view elements on it.
    TStage *Stage(TTab tab) const;
    // A view element or widget by its name.
    template <class T = TViewItem> T *Element(const QString &name) const { return findChild<T *>(name); }

    double ScaleX = 1, ScaleY = 1, SoftScaleX = 1, SoftScaleY = 1, MenuScale = 1, WidgetScale = 1;

    QTabWidget *Tabs = nullptr;
    TStage *GlobeView = nullptr;
    TTextItem *StatusLine3D = nullptr;
    TTextItem *PlaceLine3D = nullptr;
    TTextItem *StatusLineSky = nullptr;
    TTextItem *InfoLineText = nullptr;
    TTextItem *StormLevelLine = nullptr;
    TTextItem *TickerText = nullptr;
    TTextItem *SkyConditionsText = nullptr;
    TTextItem *HintText = nullptr;
    TRectItem *SkyBackground = nullptr;
    TRectItem *TickerBar = nullptr;
    TRectItem *InfoLineBar = nullptr;
    TViewItem *amenu = nullptr;
    TViewItem *ButtonColumnSky = nullptr;
    TViewItem *ButtonColumnSun = nullptr;
    TViewItem *ButtonColumnFcst = nullptr;
    TImageItem *LinkButton3D = nullptr, *SoundOffButton3D = nullptr, *RocketButton3D = nullptr, *RocketButtonSky = nullptr;
    TImageItem *SoundOffButtonSky = nullptr, *QuizBadge = nullptr, *LinkButtonSky = nullptr, *SoundOnButton3D = nullptr;
    TImageItem *SoundOnButtonSky = nullptr, *LaserButton = nullptr, *TickerButton = nullptr, *SunChartImage = nullptr;
    TImageItem *SunChartSky = nullptr, *WeatherMapButton = nullptr, *ForecastCentreButton = nullptr;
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
    void LayoutTab(TTab tab);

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
    void ReadScores(const QString &path);
    void ReadMessage(const QString &path);
    void WriteSettings();
    void WriteSites();
    QString DataPath(const QString &name) const;
    // A failed write tells the user once that nothing can be saved, and why.
    void NoteWrite(bool written);
    QString SaveProblem; // why nothing can be saved; empty while the data folder takes files
    // Scene hook: the four sphere textures (day, night, stars, figures) into their materials;
    // null images leave a sphere as it is.
    void ShowSphereTextures(const QList<QImage> &images, const QStringList &files);

    // The window's size and place from the settings (a first start: a comfortable size for the
    // screen) and its maximised or full-screen state from its own file; and back.
    void PlaceWindow(const struct TSettings &s);
    void KeepWindowPlace(struct TSettings &s);
    // The program's name and the site's.
    void ShowWindowTitle();

    QString DataFolder;
    QString DeviceToken;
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

    TPlaceState Place;
    class QComboBox *ComboBoxSite = nullptr;
    // The pole sites of the list follow the magnetic poles.
    void MovePoleSites(const TMagPoles &poles);
    // The track point moves: View follows it.
    void MoveTrackPoint(TLatLon point);

    // ===================================================================== places & local time
    // The site editor's buttons on the 3D and SKY tabs and its key (Ctrl+L), the local clock
    // lines and the forecast age lines; on a first start, the question where the user is.
    void CreatePlaceElements();
    void OpenSiteEditor();
    // Place.Sites from the editor: kept, put in the site box and stored.
    void TakeEditedSites(const TSiteList &sites);
    // The site at this box position becomes the home site, and the view flies there.
    void ChooseSite(int index);
    QTimeZone TrackPointZone() const;
    void ShowLocalClock();
    // The order chosen in the site editor: kept, stored and shown at once.
    void SetClockOrder(TClockOrder order);
    // The clock that comes first ("21:42 CEST", the slider labels), or both, of t at the track point.
    QString FirstClock(TDateTime t) const;
    QTimeZone FirstClockZone() const; // the zone of the first clock, for its dates
    QString ClockPair(TDateTime t) const;

    bool FirstStart = false; // the data folder held no settings file when the program started
    TClockOrder ClockOrder = TClockOrder::LocalFirst; // where a time is shown local and UT
    QPointer<class TSiteEditor> SiteEditor; // while it is open
    TTextItem *LocalClock3D = nullptr, *LocalClockSky = nullptr;
    TTextItem *SiteButton3D = nullptr, *SiteButtonSky = nullptr;
    TTextItem *ForecastAge3D = nullptr, *ForecastAgeSky = nullptr, *ForecastAgeFcst = nullptr;

    // ===================================================================== ephemeris & Sun/Moon day
    void CreateSunElements();
    void SetEncyclopediaLinks();
    QString EncyclopediaBase() const;
    // ComputeEphemeris for Cycle.ViewTime into Ephemeris.OrbitalTable.
    void ComputeEphemerisStep();
    void ComputeSunMoonDay();

    TEphemerisState Ephemeris;

    // SUN chart
    // Draws the day's chart into SunChartImage; a pending tap marks and speaks the nearer body.
    void MakeSunMoonElevationplot();
    // Tap on SunChartImage in its units: freezes Cycle.ViewTime at the tapped hour.
    void SunChartImageMouseDown(double X, double Y);

    // ===================================================================== aurora
    void InitOvalCoefficients();
    void BuildMagFrames();
    // The poles of an epoch (0 … 3); another index leaves them as they are.
    void SetMagPoles(int epoch);
    // The epoch of the settings and its poles.
    void TakeMagEpoch(int epoch);
    // Applies Magnetic.Epoch at run time: poles, frames, pole sites, and a refresh on the next tick.
    void MagEpochChange(QObject *Sender);
    // Another epoch chosen: kept, then applied as MagEpochChange does.
    void ChooseMagEpoch(int epoch);
    // Boundaries for CurrentKp, then points and meshes for the view's moment; emits OvalGeometryChanged.
    void RebuildOvals();
    // Boundary points of the last rebuild (equatorward 0 … 240, poleward 241 … 481).
    const std::vector<TOvalPoint> &OvalPointsN() const { return Magnetic.Ovals.north.points; }
    const std::vector<TOvalPoint> &OvalPointsS() const { return Magnetic.Ovals.south.points; }

    TMagneticState Magnetic;

Q_SIGNALS:
    // RebuildOvals replaced Magnetic.Ovals.
    void OvalGeometryChanged();

public:

    // ===================================================================== forecast & Kp
    void CreateForecastElements();
    void GetKp3DayButtonClick(QObject *Sender);
    bool GetCurrentKp3Day();
    int Find3DKpIndex(TDateTime aDateTime) const;
    // A frozen moment t takes the Kp of its interval: CurrentKpIndex (also -1) and, when found, CurrentKp.
    void SelectKpIntervalAt(TDateTime t);
    // The present moment t takes the Kp of its interval, when the forecast has one.
    void FollowKpIntervalAt(TDateTime t);
    int Find3DKpIndexNow();
    void KpIndexChange();
    void ForecastChange();
    void Make3DayKpPlot();
    // Drag on a Kp dial with the buttons held (Shift) and release, in the dial's units.
    void KpDial3DMouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y);
    void KpDialSkyMouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y);
    void KpDial3DMouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    void KpDialSkyMouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    // Starts the download of the 3-day forecast on a worker thread, unless one is running.
    void Download3DayAnonymeousNOAA();
    // Installs a delivered download result (user-interface thread).
    void Download3DayResult(const struct TForecastResult &result);
    // The endpoint, data folder and authorities of every source download; caError says why the
    // authorities the user named cannot be used.
    TProductFetchSettings SourceFetchSettings(QString &caError) const;

    // The stored series (a series cut short: none, and the issue time of a failed read).
    void ReadForecast(const QString &path);
    // The forecast and message files, while Forecast.Valid.
    void WriteForecast();
    // The forecast's values of the settings file (the Kp in force, the issue time, the Kp ahead)
    // and of the message file (the rationale).
    void TakeForecastSettings(const struct TSettings &s);
    void KeepForecastSettings(struct TSettings &s) const;
    void TakeForecastMessage(const struct TMessageFile &message);
    // The Kp in force from the user (a dial, a key): the indicators follow.
    void ChooseKp(double kp);

    // A delivered download into the forecast log (kept in the data folder).
    void LogForecastDelivery(bool complete, TDateTime issued);
    // A download that never reached the service (offline, no answer) into the forecast log.
    void LogForecastUndelivered(const QString &failure);
    // The forecast age lines on the 3D, SKY and FCST tabs.
    void ShowForecastAge();
    // The Kp in force when no forecast holds the present (none when one does): the dials, the
    // compass, the sky pictures and the globe's oval line say it is assumed.
    void ShowKpAssumed(std::optional<double> kp);
    std::optional<double> AssumedKp; // as last shown
    TTextItem *OvalKpLine3D = nullptr;

    // Written only by the forecast's window code (forecast/*Form.cpp); read by the others.
    TForecastState Forecast;

    TImageItem *KpDial3D = nullptr, *KpNeedle3D = nullptr, *KpDialSky = nullptr, *KpNeedleSky = nullptr;
    TTextItem *KpText3D = nullptr, *KpTextSky = nullptr;

    // FCST chart
    // KpChartImage, the chart's view element over the whole FCST tab.
    void CreateKpChartElements();
    // Tap on KpChartImage in its units: moves the program to the tapped interval.
    void KpChartImageMouseDown(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    // Moves the program to forecast interval i (0 … 23): time, Kp, sliders, and says so.
    void ChooseKpInterval(int i);
    // The status line under the chart: the forecast ticker while a forecast is valid.
    void ForecastStatusLineClick(QObject *Sender);
    TImageItem *KpChartImage = nullptr;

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
    // The fresh nowcast's probability at the track point, under the site's texts.
    TTextItem *NowcastSiteText = nullptr;
    // The solar-wind panel on the FCST tab, drawn when the wind's products arrive and with the refresh.
    void CreateSolarWindPanel();
    void MakeSolarWindPanel();
    TImageItem *SolarWindPanel = nullptr;
    // The nowcast's share of the sky over the track point on the SKY tab, while the globe shows the nowcast.
    void MakeNowcastSkyImage(const TViewContext &view);
    TImageItem *NowcastSkyLayer = nullptr;
    // Written only by spaceweather/SpaceWeatherForm.cpp; read by the others.
    TSpaceWeatherState SpaceWeather;
    // The downloads of the forecast and the live products; after their states, so that it stops
    // its workers first.
    TSourceDownloads Downloads;

private:
    // A Kp from a point on the dial Sender; false when the point lies off the ring.
    bool SetKpFromDial(QObject *Sender, double X, double Y);

public:

    // ===================================================================== sky view
    void CreateSkyElements();
    void SetupSkyColorModel();
    void MakeSkyView(const TViewContext &view);
    bool DrawSkyViewPicture(const TSkyViewInput &input); // false: it could not be painted
    void MakeOvalIcon(const TViewContext &view);
    void MakeOvalSkyImage(const TViewContext &view);
    // The daylight disc DaylightDisc for the moment and track point of view, drawn on a worker thread.
    void MakePerezAllskyImage(const TViewContext &view);
    void MakeCompass();
    void MakeCompassHorizon(const TViewContext &view);
    void SkyResetButtonClick(QObject *Sender);

    // sky view and compasses
    // Moves the label box SkyLabelBox to X, Y of SkyViewImage with the text Txt; neither shows nor hides it.
    void ShowInfo(float X, float Y, const QString &Txt);
    // Pointer input of SkyViewImage, in its own (turned and scaled) units.
    void SkyViewMouseDown(QPointF at);
    void SkyViewMouseMove(QPointF at);
    void SkyViewMouseUp();
    void PickSkyViewObject(QPointF at);
    // The catalog's stars and the bodies at their pixels of the last sky view.
    TStars StarsAsDrawn() const;
    TOrbitalTable BodiesAsDrawn() const;
    void SkyViewMouseWheel(int WheelDelta);
    void ZoomOutButtonSkyClick(QObject *Sender);
    void ZoomInButtonSkyClick(QObject *Sender);
    void ConstellationLinesButtonClick(QObject *Sender);
    // The dial over the compass rose, in its own units.
    void ArcDial1MouseDown(QPointF at);
    void ArcDial1Change(QPointF at);
    void ArcDial1Click(QObject *Sender);
    void AuroraCompassClick(QObject *Sender);
    // Grows SkyViewImage by d units around its centre, down to 100 units; SkyBackdrop and the sky layers follow.
    void ZoomSkyView(double d);
    // Turns SkyViewImage, the compass rose and the sky layers to angle degrees clockwise.
    void TurnSkyView(double angle);
    // The sky view's value for a screen reader: the direction at its top, the bodies up, the oval.
    void DescribeSkyView();

    TSkyViewState Sky;
    TImageItem *MoonPhaseSymbol = nullptr, *SkyViewImage = nullptr, *AuroraCompass = nullptr, *SkyBackdrop = nullptr;
    TImageItem *CompassRose = nullptr, *ArtificialHorizon = nullptr;
    TViewItem *ArcDial1 = nullptr;
    TRectItem *SkyLabelBox = nullptr;
    TTextItem *SkyLabel = nullptr, *SkyCoverText = nullptr, *SkyAngleText = nullptr, *SkyPlaceLine = nullptr;

    // sky colour and all-sky pictures
    // Puts DaylightDisc (under SkyViewImage) and the oval layer OvalSkyLayer (over it) on
    // the SKY stage, and the fade-in of the SUN chart's background SunChartSky.
    void CreateAllSkyElements();
    // The day's sky background of the SUN chart into SunChartSky, drawn on a worker thread.
    void MakePerezAllsky();
    // Gives a sky layer SkyViewImage's size, place, scale and rotation.
    void FollowSkyView(TViewItem *layer) const;
    TImageItem *DaylightDisc = nullptr;
    TImageItem *OvalSkyLayer = nullptr;
    QPropertyAnimation *FloatAnimationPerez = nullptr;

    // ===================================================================== catalog
    void LoadStarCatalog();
    void FreeStarList();
    void FreeAsterisms();

    TCatalogState Catalog;

    // ===================================================================== globe scene & camera
    void CreateSceneElements();
    // Materials of the planets, hit testing on, the horizon disk hidden.
    void PrepareScene();
    void PlaceBodies();
    // Constellation sphere with the laser on, star sphere with it off.
    void ShowStarSpheres(bool laserOn);
    // Point and caption of the star with this HD number on the constellation sphere.
    std::optional<TLidar> StarTarget(int hd) const;
    void RocketButton3DClick(QObject *Sender);
    // The globe's render hook: moves the markers and draws their centre lines.
    void SphereEarthRender(SceneLineList &lines);
    // OvalGeometry into the meshes OvalN, CuspN, OvalS and CuspS.
    void ShowOvalMeshes();
    void ShowAllLit();
    void ShowNormalLit();
    void ZoomInButton3DClick(QObject *Sender);
    void ZoomOutButton3DClick(QObject *Sender);
    void Viewport3DMouseDown(QObject *Sender, Qt::MouseButton Button, double X, double Y);
    void Viewport3DMouseMove(QObject *Sender, Qt::MouseButtons Shift, double X, double Y);
    void Viewport3DMouseUp(QObject *Sender, Qt::MouseButton Button, double X, double Y);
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
    TCameraState Camera;
    // The gesture in progress is over (also for the "Now" and sound buttons, a tab change, a reset).
    void EndGesture();
    // The 3D view's renderer and its last frame, kept until Repaint3D.
    std::shared_ptr<class SceneFrameCache> GlobeFrame;
    TLatLon ClickedPlace;
    QVariantAnimation *FloatAnimationX = nullptr;
    QVariantAnimation *FloatAnimationY = nullptr;
    QVariantAnimation *FloatAnimationZ = nullptr;

    double OvalRadius = 0.515;
    double MarkerRadius = 0.515;
    double TrackMarkerRadius = 0.53;
    double HorizonRadius = 0.61;
    TSelectionState Selection;
    // The selection's operations for the sky view and the settings.
    void SelectNothing();
    void SelectStar(int hd);
    void SelectBody(int body);
    void RestoreSelection(int kind, int starHd, int selectedBody, int laserBody);
    void NoteSelectedFigure(const TAsterismData &figure);
    // The laser at the star with this HD number (its caption on StatusLine3D), or at a body's point.
    void AimLaserAtStar(int hd);
    void AimLaserAtBody(int body, float x, float y, float z);

    // laser, rocket and body cards
    void CreateLaserControls();
    void CreateBodyCardElements();
    void LaserButtonClick(QObject *Sender);
    // The laser button's tag: 0 while the laser is on, 1 while it is off.
    bool LaserOn() const;
    void SetLaserOn(bool on);
    // Hides and empties the constellation hint of the last laser shot.
    void HideHint();
    // The laser's beam and figure lines, globe-local, for the globe's render hook.
    std::vector<TMarkerLine> LaserLineList() const;
    // The mouse-down handler of a clicked body or moon node; false for any other node.
    bool SceneNodeMouseDown(int node);
    // Full card of a body (Ephemeris.OrbitalTable index): status line, laser and rocket target, link.
    void BodyMouseDown(int body);
    // Name card of one of the planets' moons.
    void MoonMouseDown(const QString &name);
    void ShowBodyCardPicture(const struct TBodyCardInput &in);
    void HideBodyCard();
    // Redraws a showing body card with the body's present values.
    void RefreshBodyCard();
    // Moves a showing body card off the bodies and moons on the screen.
    void KeepBodyCardClear();
    // The rocket's flight to a body (Ephemeris.OrbitalTable index).
    void FlyToBody(int body);
    TImageItem *BodyCard = nullptr;
    int BodyCardBody = -1; // the Ephemeris.OrbitalTable index on BodyCard; -1 for a moon's name card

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
    // The alert settings dialog (the panel's gear, Ctrl+Shift+A) and what it saves.
    void OpenAlertDialog();
    void TakeAlertSettings(const TAlertSettings &settings);
    // With the stay-in-tray choice and a tray, a close hides the window to its tray icon.
    bool CloseToTray();
    // Saves and quits, whatever the stay-in-tray choice (Ctrl+Q, the tray menu).
    void Quit();
    void ShowTrayIcon();

    std::optional<TTonight> TonightShown;
    QString TonightInputs;   // what TonightShown was computed from
    TRectItem *TonightPanel = nullptr;
    TTextItem *TonightVerdict = nullptr, *TonightLook = nullptr, *TonightHours = nullptr, *TonightAge = nullptr;
    TTextItem *TonightAlertSwitch = nullptr;
    TImageItem *TonightTimeline = nullptr;
    std::shared_ptr<class TDesktopNotifier> TonightNotifier;
    std::shared_ptr<class TTonightAlerts> TonightAlerts;
    class QSystemTrayIcon *TrayIcon = nullptr;
    QPointer<class TAlertDialog> AlertDialog; // while it is open
    TTextItem *TonightAlertSettings = nullptr;
    bool Quitting = false; // the close under way quits

    // ===================================================================== speech
    void FillSpeechFacts();
    void CreateVoice();
    void PlayStartupSound();
    // Speaks through the voice at once, whatever Cycle.StartPhase.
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
    void InfoLineClick(QObject *Sender);

    // The built-in store, the store the screen uses, and the one run (released before the store).
    // Shared pointers, so that this header needs only their names.
    std::shared_ptr<class THardCodedQuizManager> HardCodedQuizManager;
    class TQuizManager *UsedQuizManager = nullptr;
    std::shared_ptr<class TQuizGame> QuizGame;
    TQuizState Quiz;
    // The scores of the scores file.
    void TakeQuizScores(const std::array<int, 11> &score, const std::array<int, 11> &done);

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
    void LinkButton3DClick(QObject *Sender);
    void WeatherMapButtonClick(QObject *Sender);
    void ForecastCentreButtonClick(QObject *Sender);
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
    TAccessibleTable KpForecastTable() const;
    void TakeScreenshot();
    void TakeCleanScreenshot();
    void ChooseEarthTexture();
    // The web addresses of the settings, with the public services for empty ones.
    QString WeatherMapBase() const;
    QString ReverseGeocodingBase() const;
    QString ForecastCentreHome() const;

    QString EncyclopediaLink;
    // The page the encyclopedia button opens next.
    void PointEncyclopediaAt(const QString &page);
    QStringList OpenedLinks;
    QMutex OpenedLinksLock;
    QString SnapshotFolder;
    int SnapshotCount = 0;
    bool HelpLoaded = false;
    TTextItem *HelpPageLine = nullptr;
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
