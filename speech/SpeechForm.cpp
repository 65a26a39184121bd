// The window side of speech: the voice, the sound player and the four speaking operations.
#include "shell/TForm1.h"

#include "shell/view/ViewItems.h"
#include "speech/FliteVoice.h"
#include "speech/Speaker.h"
#include "speech/TimerScheduler.h"

// The phrase and fact lists are constant tables (speech/SpeechFacts.h).
void TForm1::FillSpeechFacts() {}

// Speaker keeps references to the voice, the player and the scheduler, so MediaPlayer1 has to
// exist by now and all three must outlive their use. Random is left empty, which makes TSpeaker
// fall back on SpeechRandom.
void TForm1::CreateVoice()
{
    FTextToSpeech = Options.Voice ? Options.Voice : std::make_shared<TFliteVoice>();
    SpeechScheduler = std::make_shared<TTimerScheduler>();
    Speaker = std::make_shared<TSpeaker>(
        *FTextToSpeech, *MediaPlayer1, *SpeechScheduler,
        TSpeaker::TInputs{[this] { return SoundOn(); }, [this] { return Cycle.StartPhase; }, {},
                          [this](const QString &txt) { ShowSpokenFact(txt); }});
    // The speaker takes a copy, so SoundFiles must be filled before this; later changes to it do
    // not reach the speaker.
    Speaker->SetSoundFiles(SoundFiles);
}

// The first file is the one SpeakMessage2 does not pick as an effect.
void TForm1::PlayStartupSound()
{
    if (MediaPlayer1 && !SoundFiles.isEmpty())
        MediaPlayer1->PlayFromStart(SoundFiles.first());
}

// Goes straight to the voice, past the speaker's sound and phase checks and its delays.
void TForm1::SpeakDirect(const QString &txt)
{
    if (FTextToSpeech)
        FTextToSpeech->Say(txt);
}

void TForm1::SpeakMessage(const QString &txt)
{
    if (Speaker)
        Speaker->SpeakMessage(txt);
}

void TForm1::SpeakMessage2(const QString &txt)
{
    if (Speaker)
        Speaker->SpeakMessage2(txt);
}

void TForm1::SpeakMessage3(const QString &txt)
{
    if (Speaker)
        Speaker->SpeakMessage3(txt);
}

void TForm1::SpeakMessage4(const QString &txt)
{
    if (Speaker)
        Speaker->SpeakMessage4(txt);
}

// Goes through SpeakMessage, so it is heard only in phase 2 with sound on.
void TForm1::SpeakFarewell()
{
    if (Speaker)
        SpeakMessage(Speaker->Pick(FarewellPhrases));
}

void TForm1::ShowSpokenFact(const QString &txt)
{
    QuizBadge->setOpacity(1);
    QuizBadge->show();
    ShowInfoLine(txt, 6, 0.5);
}
