#pragma once
// Desktop notifications for tonight's alerts: the freedesktop notification service on the
// session bus, or, where the bus has no such service, a fallback (the tray icon's message).
#include "tonight/AlertDecision.h"
#include <QDBusConnection>
#include <QObject>
#include <functional>

inline constexpr char NotificationService[] = "org.freedesktop.Notifications";
inline constexpr char NotificationPath[] = "/org/freedesktop/Notifications";

class TAlertNotifier {
public:
    virtual ~TAlertNotifier() = default;
    virtual void Notify(const TAlert &alert) = 0;
};

class TDesktopNotifier final : public QObject, public TAlertNotifier {
    Q_OBJECT
public:
    using TFallback = std::function<void(const TAlert &)>;
    explicit TDesktopNotifier(TFallback fallback, QDBusConnection bus = QDBusConnection::sessionBus());
    // Sends without waiting; a call the service rejects goes to the fallback.
    void Notify(const TAlert &alert) override;

private:
    TFallback m_fallback;
    QDBusConnection m_bus;
};

// Decides on every check whether tonight's alert goes out, sends it, and keeps the settings file
// up to date with what was sent.
class TTonightAlerts {
public:
    TTonightAlerts(QString settingsPath, TAlertNotifier &notifier);
    const TAlertSettings &Settings() const { return m_settings; }
    void SetSettings(const TAlertSettings &settings);
    // now: UTC from the caller's clock; localMinute: the same moment's minute of the local day.
    void Check(TDateTime now, int localMinute, const QString &site, const TTonight &tonight);

private:
    QString m_path;
    TAlertNotifier &m_notifier;
    TAlertSettings m_settings;
    TAlertState m_state;
};
