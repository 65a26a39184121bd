// Operations the window calls whose subsystems do not act yet. Each subsystem moves its own
// entries into its *Form*.cpp when it takes them over.
#include "shell/TForm1.h"

// data files & settings
void TForm1::InstallAndReadDataFiles() {}
void TForm1::InstallTextures() {}
void TForm1::SaveButtonClick(QObject *) {}
void TForm1::WriteScoreSettings() {}

// sites
void TForm1::CreateSiteElements() {}
void TForm1::GotoButtonClick(QObject *) {}
void TForm1::ReleaseSites() {}

// ephemeris & Sun/Moon day
void TForm1::CreateSunElements() {}

// forecast & Kp
void TForm1::Make3DayKpPlot() {}

// sky view
void TForm1::CreateSkyElements() {}
void TForm1::SetupSkyColorModel() {}
void TForm1::MakeSkyView() {}
void TForm1::MakeOvalIcon() {}
void TForm1::MakeOvalSkyImage() {}
void TForm1::MakePerezAllskyImage() {}
void TForm1::MakeCompass() {}
void TForm1::MakeCompassHorizon() {}
void TForm1::Image12Click(QObject *) {}

// catalog

// globe scene & camera
void TForm1::CreateSceneElements() {}
void TForm1::PrepareScene() {}
void TForm1::PlaceBodies() {}
void TForm1::ShowStarSpheres(bool) {}
void TForm1::ShowLaserTargetLine() {}
void TForm1::Image16Click(QObject *) {}

// speech
void TForm1::FillSpeechFacts() {}
void TForm1::CreateVoice() {}
void TForm1::PlayStartupSound() {}
void TForm1::SpeakDirect(const QString &) {}
void TForm1::SpeakMessage(const QString &) {}
void TForm1::SpeakMessage2(const QString &) {}
void TForm1::SpeakMessage3(const QString &) {}
void TForm1::SpeakMessage4(const QString &) {}
void TForm1::SpeakFarewell() {}

// help & links
void TForm1::CreateHelpElements() {}
void TForm1::Image2Click(QObject *) {}
void TForm1::LoadHELP() {}
void TForm1::FormKeyUp(int, Qt::KeyboardModifiers) {}
