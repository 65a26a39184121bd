/*
 * Runs a pulseaudio process in a temporary folder and points the environment of the calling
 * process at its socket. The constructor starts the process, waits for the socket to appear and
 * then sets the variables; the destructor ends the process. If the program does not start, the
 * environment is left as it was and the server counts as not running.
 */
#include "support/PrivateAudioServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

TPrivateAudioServer::TPrivateAudioServer()
{
    const QString socket = m_dir.filePath("native");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir.path());
    env.insert("XDG_RUNTIME_DIR", m_dir.path());
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--disable-shm=yes", "--log-target=stderr", "-L", "module-null-sink", "-L",
                    "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!m_server.waitForStarted(5000))
        return;
    // The process has started before its socket exists, so the file is polled every 20 ms for up
    // to 10 seconds.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        if (QFileInfo(socket).exists()) {
            m_running = true;
            break;
        }
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("PULSE_COOKIE", m_dir.filePath("cookie").toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    qputenv("HOME", m_dir.path().toUtf8());
}

TPrivateAudioServer::~TPrivateAudioServer()
{
    m_server.terminate();
    // A server that ignores the polite request for 5 seconds is killed. The last wait collects the
    // killed process, and returns at once if it had already ended.
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished(5000);
}

QString TPrivateAudioServer::Log()
{
    return QString::fromLocal8Bit(m_server.readAll());
}
