#pragma once
// The window's doors to the desktop: the web browser and the open-file dialog. Tests pass fakes.
#include <QFutureSynchronizer>
#include <QThreadPool>
#include <QString>
#include <QUrl>
#include <atomic>

class QWidget;

class TUrlOpener {
public:
    virtual ~TUrlOpener() = default;
    virtual void Open(const QUrl &url) = 0;
};

class TFileDialog {
public:
    virtual ~TFileDialog() = default;
    // The picked file, or an empty text when the user cancels.
    virtual QString OpenFile(QWidget *parent, const QString &filter) = 0;
};

// The system's default handler for web addresses.
class TDesktopUrlOpener : public TUrlOpener {
public:
    void Open(const QUrl &url) override;
};

class TQtFileDialog : public TFileDialog {
public:
    QString OpenFile(QWidget *parent, const QString &filter) override;
};

// Background reachability checks; when it goes, it tells them to stop and waits for them.
// They wait on the network, so they run on threads of their own: the global pool stays free
// for the work that Qt's drawing hands to it and waits for.
class TLinkChecks {
public:
    ~TLinkChecks()
    {
        Stopping = true;
        Running.waitForFinished();
    }
    std::atomic_bool Stopping = false;
    QThreadPool Pool;
    QFutureSynchronizer<void> Running;
};
