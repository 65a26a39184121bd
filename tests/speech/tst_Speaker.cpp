// The four speaking operations with a recording voice, player and delay scheduler.
#include "speech/Speaker.h"
#include "speech/TimerScheduler.h"
#include "support/RecordingPorts.h"

#include <QtTest>

namespace {
// Keeps the tasks instead of timing them, so that a test can read the requested delays and decide
// itself when they end.
struct TManualScheduler : TDelayScheduler {
    struct TTask { int ms; std::function<void()> run; };
    QList<TTask> pending;
    void After(int ms, std::function<void()> task) override { pending.append({ms, std::move(task)}); }
    // Runs the waiting tasks in the order their delays end.
    void RunAll()
    {
        // A stable sort keeps tasks of equal delay in the order they were asked for.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const TTask &a, const TTask &b) { return a.ms < b.ms; });
        // The list is emptied before the tasks run, so a task that calls After queues for the next
        // RunAll and does not change the list being walked.
        const QList<TTask> due = std::exchange(pending, {});
        for (const TTask &t : due)
            t.run();
    }
};

// A file's place in the list equals the number in its name, so the played name tells which index
// was chosen.
QStringList SoundFiles()
{
    QStringList files;
    for (int i = 0; i < 15; ++i)
        files << QString("/data/%1_SFX_96k.mp3").arg(i);
    return files;
}
}

class TestSpeaker : public QObject {
    Q_OBJECT
    TRecordingVoice voice;
    TRecordingPlayer player;
    TManualScheduler scheduler;
    // The speaker's inputs read these members through lambdas at each call, so a test may change
    // them after the speaker has been built.
    bool soundOn = true;
    int phase = 2;
    int nextRandom = 0;
    QStringList shown;
    // Declared last and so destroyed first, while the voice, player and scheduler given to it
    // still exist.
    std::unique_ptr<TSpeaker> speaker;

private Q_SLOTS:
    void init()
    {
        // The doubles are cleared before the new speaker is made, so nothing recorded or left
        // waiting by an earlier test is counted in the next.
        voice = {};
        player = {};
        scheduler = {};
        shown.clear();
        soundOn = true;
        phase = 2;
        nextRandom = 0;
        speaker = std::make_unique<TSpeaker>(
            voice, player, scheduler,
            TSpeaker::TInputs{[this] { return soundOn; }, [this] { return phase; },
                              [this](int bound) { return nextRandom % bound; },
                              [this](const QString &t) { shown << t; }});
        speaker->SetSoundFiles(SoundFiles());
    }

    // Of the phases tried, 2 lets the message through, while 1 and -1 do not; with the sound off,
    // phase 2 is not enough either.
    void speakMessageNeedsRunningAndSound_data()
    {
        QTest::addColumn<int>("startPhase");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("heard");
        QTest::newRow("running") << 2 << true << true;
        QTest::newRow("first tick") << 1 << true << false;
        QTest::newRow("created") << -1 << true << false;
        QTest::newRow("sound off") << 2 << false << false;
    }
    void speakMessageNeedsRunningAndSound()
    {
        QFETCH(int, startPhase);
        QFETCH(bool, sound);
        phase = startPhase;
        soundOn = sound;
        speaker->SpeakMessage("Jupiter");
        QTEST(!voice.said.isEmpty(), "heard");
        // SpeakMessage speaks within the call, so nothing may be left with the scheduler whether
        // the text was heard or not.
        QVERIFY(scheduler.pending.isEmpty());
    }

    void delayedMessagesInOrder()
    {
        phase = -1; // the delayed forms do not test the phase
        // The generator returns 13 % 14 = 13 and the effects start at 1, so the last one, 14, is
        // played.
        nextRandom = 13;
        speaker->SpeakMessage2("Mars, an ice giant");
        // The effect sounds during the call, while the words wait for 3000 ms.
        QCOMPARE(player.played, QStringList{"14_SFX_96k.mp3"});
        QVERIFY(voice.said.isEmpty());
        speaker->SpeakMessage3("What is the Sun?");
        speaker->SpeakMessage4("Correct");
        QCOMPARE(scheduler.pending.size(), 3);
        QCOMPARE(scheduler.pending[0].ms, 3000);
        QCOMPARE(scheduler.pending[1].ms, 1000);
        QCOMPARE(scheduler.pending[2].ms, 250);
        QVERIFY(shown.isEmpty());

        soundOn = false; // a request outlives a later change of the switch
        scheduler.RunAll();
        // Spoken by delay, 250, 1000 and then 3000 ms, which is the reverse of the order of the
        // calls.
        QCOMPARE(voice.said, (QStringList{"Correct", "What is the Sun?", "Mars, an ice giant"}));
        // Only SpeakMessage2 shows its text, and not before its delay has ended, as the empty list
        // above proves.
        QCOMPARE(shown, QStringList{"Mars, an ice giant"});
    }

    // Here the switch is off before the calls, unlike in delayedMessagesInOrder. Only
    // SpeakMessage4 disregards it; the others neither play, speak nor show anything.
    void soundOffSilencesAllButTheVerdict()
    {
        soundOn = false;
        speaker->SpeakMessage("Now");
        speaker->SpeakMessage2("The Moon, a rock");
        speaker->SpeakMessage3("Question");
        speaker->SpeakMessage4("Fail");
        QVERIFY(player.played.isEmpty());
        scheduler.RunAll();
        QCOMPARE(voice.said, QStringList{"Fail"});
        QVERIFY(shown.isEmpty());
    }

    void effectsAreOneToFourteen()
    {
        nextRandom = 0;
        speaker->SpeakMessage2("a");
        nextRandom = 14; // 14 % 14 = 0 again; the generator gives 0 … 13
        speaker->SpeakMessage2("b");
        QCOMPARE(player.played, (QStringList{"1_SFX_96k.mp3", "1_SFX_96k.mp3"}));
        // Without files the effect is left out, but the words are still scheduled: two effects
        // played against three waiting texts.
        speaker->SetSoundFiles({});
        speaker->SpeakMessage2("no files yet");
        QCOMPARE(player.played.size(), 2);
        QCOMPARE(scheduler.pending.size(), 3);
    }

    void picksAndFacts()
    {
        // The value is taken modulo the bound that Pick asks for, so 9 stays in range for a list
        // of any length.
        nextRandom = 9;
        QCOMPARE(speaker->Pick(HomePhrases), QString("Home, The Blue Marble"));
        QCOMPARE(speaker->Pick(FarewellPhrases), QString("Cu"));
        nextRandom = 2;
        QCOMPARE(speaker->Pick(HomePhrases), QString("Home, Tellus"));
        // The order matters: a name's index here is the body's index in BodyFacts.
        const QStringList names{"Sun", "Moon", "Mercury", "Venus", "Mars",
                                "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
        for (int b = 0; b < 10; ++b) {
            for (const QString &fact : BodyFacts[b]) {
                // The part before the first comma has to end with the name, not equal it, so that
                // a leading article as in "The Moon" is accepted.
                QVERIFY2(fact.section(',', 0, 0).endsWith(names[b]), qPrintable(fact));
                // Asks for more than six characters beyond the name, so an entry with hardly any
                // fact in it fails; for Pluto that means at least 12 characters.
                QVERIFY(fact.size() > names[b].size() + 6);
            }
        }
        QCOMPARE(BodyFacts[9][1], QString("Pluto, a dwarf planet considered to be a planet until 2006."));
        QCOMPARE(BodyFacts[3][4], QString::fromUtf8("Venus, a planet with crushing air pressure at its surface "
                                                    "\u2013 more than 90 times that of Earth"));
        QCOMPARE(BodyFacts[7][9], QString("Uranus, discovered through a telescope back in 17 81"));
    }

    void timerSchedulerSpeaksWhenEachWaitEnds()
    {
        TTimerScheduler timers;
        TRecordingVoice heard;
        // The last two inputs are empty functions, so the two operations used here must get by
        // without a random number or a text display. The waits are real, 1000 and 250 ms, well
        // inside the 3 seconds allowed.
        TSpeaker real(heard, player, timers, {[] { return true; }, [] { return 2; }, {}, {}});
        real.SpeakMessage3("What is the Sun?");
        real.SpeakMessage4("Correct");
        QVERIFY(heard.said.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(heard.said, (QStringList{"Correct", "What is the Sun?"}), 3000);
    }

    // A speaker and its scheduler that go while a text waits: the text is not said, and nothing
    // runs on what has gone.
    void waitingTextsGoWithTheirScheduler()
    {
        TRecordingVoice heard;
        {
            // The inner block destroys the speaker first and then the scheduler, with the text
            // still waiting; the recording voice outlives both, so it can tell whether anything
            // was said.
            TTimerScheduler timers;
            TSpeaker real(heard, player, timers, {[] { return true; }, [] { return 2; }, {}, {}});
            real.SpeakMessage4("Correct");
        }
        // Twice the 250 ms delay of SpeakMessage4, so a timer that had survived would have fired
        // by then.
        QTest::qWait(500);
        QVERIFY(heard.said.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSpeaker)
#include "tst_Speaker.moc"
