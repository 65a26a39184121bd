// The window side of the data folder: installs the built-in files, reads them at start and
// writes them back at the moments the program saves.
#include "shell/TForm1.h"

#include "scene/GlobeScene.h"
#include "shell/core/DataFolder.h"
#include "shell/core/WindowPlacement.h"
#include "shell/view/ViewItems.h"
#include "speech/QtSoundPlayer.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtConcurrent>

QString TForm1::DataPath(const QString &name) const { return DataFilePath(DataFolder, name); }

void TForm1::InstallAndReadDataFiles()
{
    SoundFiles = InstallDataFiles(DataFolder);
    MediaPlayer1 = Options.Sound ? Options.Sound : std::make_shared<TQtSoundPlayer>();
    ReadSites(DataPath(DataFileName::Sites));
    ReadSettings(DataPath(DataFileName::Settings));
    ReadForecast(DataPath(DataFileName::Forecast));
    ReadScores(DataPath(DataFileName::Scores));
    ReadMessage(DataPath(DataFileName::Message));
}

void TForm1::StartTextureDecoding()
{
    TextureDecoding = QtConcurrent::run([folder = DataFolder] { return DecodeTextureFiles(TextureFiles(folder)); });
}

void TForm1::InstallTextures()
{
    InstallTextureFiles(DataFolder);
    ShowSphereTextures(TextureDecoding.result());
}

void TForm1::ReadSettings(const QString &path)
{
    const TSettingsRead read = ReadSettingsFile(path);
    const TSettings &s = read.Values;
    ComboBoxSite->setCurrentIndex(SiteBoxIndex(s.SiteIndex, ComboBoxSite->count()));
    CurrentKp = s.CurrentKp;
    ForecastIssueTime = s.ForecastIssueTime;
    KpAhead = s.KpAhead;
    SelectedBody = s.SelectedBody;
    LaserStarHd = s.LaserStarHd;
    LaserTargetKind = s.LaserTargetKind;
    LaserBody = s.LaserBody;
    DownloadCount = s.DownloadCount;
    if (read.MagEpochRead) {
        MagEpoch = s.MagEpoch;
        SetMagPoles(MagEpoch);
    }
    Image34->SetTag(s.LaserSwitch);
    if (auto *lines = Element("Image52"))
        lines->SetTag(s.ConstellationLineSwitch);
    SetSoundOn(s.SoundOn);
    DeviceToken = s.DeviceToken;
    if (read.Failed) {
        SetCameraZ(-10);
        WriteSettings();
    }

    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect place =
        KeepOnScreen(QRect(s.WindowLeft, s.WindowTop, s.ClientWidth, s.ClientHeight), screens);
    move(place.topLeft());
    resize(place.size());
}

void TForm1::WriteSettings()
{
    TSettings s;
    s.SiteIndex = ComboBoxSite->currentIndex();
    s.CurrentKp = CurrentKp;
    s.ForecastIssueTime = ForecastIssueTime;
    s.KpAhead = KpAhead;
    s.SelectedBody = SelectedBody;
    s.LaserStarHd = LaserStarHd;
    s.LaserTargetKind = LaserTargetKind;
    s.LaserBody = LaserBody;
    s.DownloadCount = DownloadCount;
    s.WindowTop = y();
    s.WindowLeft = x();
    s.ClientWidth = width();
    s.ClientHeight = height();
    s.MagEpoch = MagEpoch;
    s.LaserSwitch = Image34->Tag();
    if (const auto *lines = Element("Image52"))
        s.ConstellationLineSwitch = lines->Tag();
    s.SoundOn = SoundOn();
    s.DeviceToken = DeviceToken;
    WriteSettingsFile(DataPath(DataFileName::Settings), s);
}

void TForm1::ReadForecast(const QString &path)
{
    const TForecastRead read = ReadForecastFile(path);
    for (int i = 0; i < read.Count; ++i) {
        KpForecast.StartTime[i] = read.Entries[i].StartTime;
        KpForecast.Kp[i] = read.Entries[i].Kp;
    }
}

void TForm1::WriteForecast()
{
    if (!ForecastValid)
        return;
    std::array<TForecastFileEntry, ForecastFileEntries> entries;
    for (int i = 0; i < ForecastFileEntries; ++i)
        entries[i] = {KpForecast.StartTime[i], KpForecast.Kp[i]};
    WriteForecastFile(DataPath(DataFileName::Forecast), entries);
    WriteMessageFile(DataPath(DataFileName::Message), {DownloadCount, ForecastRationale, MessageNote});
}

void TForm1::ReadScores(const QString &path)
{
    const TScoresRead read = ReadScoresFile(path);
    QuizDone = read.Values.QuizDone;
    QuizScore = read.Values.QuizScore;
    if (read.SelectionRead && QuizesListbox)
        QuizesListbox->setCurrentIndex(read.Values.SelectedQuiz);
    if (read.Failed)
        WriteScoreSettings();
}

void TForm1::WriteScoreSettings()
{
    TScores scores;
    scores.SelectedQuiz = QuizesListbox ? QuizesListbox->currentIndex() : 0;
    scores.QuizDone = QuizDone;
    scores.QuizScore = QuizScore;
    WriteScoresFile(DataPath(DataFileName::Scores), scores);
}

void TForm1::ReadMessage(const QString &path)
{
    const std::optional<TMessageFile> message = ReadMessageFile(path);
    if (!message)
        return;
    DownloadCount = message->DownloadCount;
    ForecastRationale = message->ForecastRationale;
    MessageNote = message->MessageNote;
}

void TForm1::SaveButtonClick(QObject *)
{
    WriteSites();
    WriteSettings();
    Text1->SetText("Settings saved");
}
