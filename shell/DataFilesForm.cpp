// The window side of the data folder: installs the built-in files, reads them at start and
// writes them back at the moments the program saves.
#include "shell/TForm1.h"

#include "core/DataFolder.h"
#include "core/DataFolderAccess.h"
#include "core/WindowPlacement.h"
#include "scene/GlobeScene.h"
#include "shell/view/ViewItems.h"
#include "speech/QtSoundPlayer.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QtConcurrent>

QString TForm1::DataPath(const QString &name) const { return DataFilePath(DataFolder, name); }

// Records the first failed write and reports it once. Later failures change nothing, because
// SaveProblem is then no longer empty.
void TForm1::NoteWrite(bool written)
{
    if (written || !SaveProblem.isEmpty())
        return;
    SaveProblem = DataFolderProblem(DataFolder);
    if (SaveProblem.isEmpty()) // the folder takes a small file, but not the one written
        SaveProblem = DataFolderWriteProblem(DataFolder, QStringLiteral("a file could not be saved"));
    ShowStatus(NothingSavedNotice(SaveProblem));
    if (Cycle.StartPhase == 2) { // at start the first tick shows it in the info line
        FloatInfoTextY->stop(); // it goes before a line still sliding in
        ShowInfoLine(NothingSavedNotice(SaveProblem), 10, 0.5);
    }
}

void TForm1::InstallAndReadDataFiles()
{
    // The folder itself is checked first, so a problem with it is recorded before any single file
    // fails.
    NoteWrite(DataFolderProblem(DataFolder).isEmpty());
    SoundFiles = InstallDataFiles(DataFolder);
    // What the folder could not take is used from its built-in copy.
    for (QString &sound : SoundFiles) {
        // A missing file also has size 0, so this covers both absent and empty sounds.
        if (QFileInfo(sound).size() == 0) {
            NoteWrite(false);
            sound = ":/sfx/" + QFileInfo(sound).fileName();
        }
    }
    MediaPlayer1 = Options.Sound ? Options.Sound : std::make_shared<TQtSoundPlayer>();
    // Sites come before settings, because ReadSettings chooses a site by its index and checks it
    // against the number of entries in the box.
    ReadSites(ReadablePath(DataFolder, DataFileName::Sites, ":/VLKRLOCA.txt"));
    ReadSettings(ReadablePath(DataFolder, DataFileName::Settings, ":/VLKRINIE.txt"));
    ReadForecast(ReadablePath(DataFolder, DataFileName::Forecast, ":/VLKRFCST.txt"));
    ReadScores(ReadablePath(DataFolder, DataFileName::Scores, ":/SCORE.txt"));
    ReadMessage(DataPath(DataFileName::Message));
}

void TForm1::StartTextureDecoding()
{
    // Returns at once while the files are decoded on other threads.
    TextureDecoding = QtConcurrent::mapped(TextureFiles(DataFolder), DecodeTextureFile);
}

void TForm1::InstallTextures()
{
    NoteWrite(InstallTextureFiles(DataFolder));
    // results() waits for the decoding to finish and keeps the order of the input, so each picture
    // matches its file in the list.
    ShowSphereTextures(TextureDecoding.results(), TextureFiles(DataFolder));
    TextureDecoding = {}; // the scene holds the pictures until they are on the GPU
}

void TForm1::ReadSettings(const QString &path)
{
    const TSettingsRead read = ReadSettingsFile(path);
    const TSettings &s = read.Values;
    ComboBoxSite->setCurrentIndex(SiteBoxIndex(s.SiteIndex, ComboBoxSite->count()));
    TakeForecastSettings(s);
    RestoreSelection(s.LaserTargetKind, s.LaserStarHd, s.SelectedBody, s.LaserBody);
    // A file without an epoch leaves the present one in force.
    if (read.MagEpochRead)
        TakeMagEpoch(s.MagEpoch);
    // The stored switch is inverted: 0 means on. WriteSettings must use the same sense.
    SetLaserOn(s.LaserSwitch == 0);
    if (auto *lines = Element("Image52"))
        lines->SetTag(s.ConstellationLineSwitch);
    SetSoundOn(s.SoundOn);
    DeviceToken = s.DeviceToken;
    // After a failed read the file is written anew from the window's state, so this has to follow
    // the lines that apply the values.
    if (read.Failed) {
        SetCameraZ(-10);
        WriteSettings();
    }

    PlaceWindow(s);
}

// Collects the values from the live window and not from the last read. A setting added here needs
// its counterpart in ReadSettings.
void TForm1::WriteSettings()
{
    TSettings s;
    s.SiteIndex = ComboBoxSite->currentIndex();
    KeepForecastSettings(s);
    s.SelectedBody = Selection.SelectedBody;
    s.LaserStarHd = Selection.LaserStarHd;
    s.LaserTargetKind = Selection.LaserTargetKind;
    s.LaserBody = Selection.LaserBody;
    KeepWindowPlace(s);
    s.MagEpoch = Magnetic.Epoch;
    s.LaserSwitch = LaserOn() ? 0 : 1;
    // Without the element the switch keeps the default of TSettings.
    if (const auto *lines = Element("Image52"))
        s.ConstellationLineSwitch = lines->Tag();
    s.SoundOn = SoundOn();
    s.DeviceToken = DeviceToken;
    NoteWrite(WriteSettingsFile(DataPath(DataFileName::Settings), s));
}

void TForm1::ReadScores(const QString &path)
{
    const TScoresRead read = ReadScoresFile(path);
    TakeQuizScores(read.Values.QuizScore, read.Values.QuizDone);
    // The list may not exist; the scores are taken all the same, and WriteScoreSettings then
    // stores selection 0.
    if (read.SelectionRead && QuizesListbox)
        QuizesListbox->setCurrentIndex(read.Values.SelectedQuiz);
    if (read.Failed)
        WriteScoreSettings();
}

void TForm1::WriteScoreSettings()
{
    TScores scores;
    scores.SelectedQuiz = QuizesListbox ? QuizesListbox->currentIndex() : 0;
    scores.QuizDone = Quiz.Done;
    scores.QuizScore = Quiz.Score;
    NoteWrite(WriteScoresFile(DataPath(DataFileName::Scores), scores));
}

void TForm1::ReadMessage(const QString &path)
{
    const std::optional<TMessageFile> message = ReadMessageFile(path);
    // Having no message is a normal case and leaves the earlier note as it is.
    if (!message)
        return;
    TakeForecastMessage(*message);
    MessageNote = message->MessageNote;
}

void TForm1::SaveButtonClick(QObject *)
{
    WriteSites();
    WriteSettings();
    // NoteWrite does not clear an earlier problem, so that also holds back this text.
    if (SaveProblem.isEmpty())
        StatusLine3D->SetText("Settings saved");
}
