#pragma once
// A PulseAudio server of the test's own whose only output is a null sink, so that sounds play
// (to nowhere, at their pace) on a machine without audio. Start it before the first use of the
// audio devices: it points the process's PulseAudio clients at itself, and keeps their files in
// its own folder.
#include <QProcess>
#include <QTemporaryDir>

class TPrivateAudioServer {
public:
    TPrivateAudioServer();
    ~TPrivateAudioServer();
    // Whether the server answers on its socket.
    bool IsRunning() const { return m_running; }
    // What the server wrote so far.
    QString Log();

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_running = false;
};
