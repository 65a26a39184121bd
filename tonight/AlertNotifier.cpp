/*
 * Carries an alert from the decision to the desktop. TTonightAlerts owns the settings and the
 * alert state, asks DecideAlert at each Check and hands a result to its notifier, which it holds
 * by reference and which must outlive it. TDesktopNotifier tries D-Bus and turns to the fallback
 * if the service is absent or answers with an error.
 */
#include "tonight/AlertNotifier.h"
#include "tonight/AlertSettingsFile.h"
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

TDesktopNotifier::TDesktopNotifier(TFallback fallback, QDBusConnection bus)
    : m_fallback(std::move(fallback)), m_bus(std::move(bus))
{
}

void TDesktopNotifier::Notify(const TAlert &alert)
{
    // The order matters: interface() can be null without a connection, and a failed query yields
    // false.
    const bool service = m_bus.isConnected() && m_bus.interface()
                         && m_bus.interface()->isServiceRegistered(NotificationService).value();
    if (!service) {
        m_fallback(alert);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationService, NotificationPath, NotificationService, "Notify");
    // The argument types form the D-Bus signature, so 0u must stay unsigned; it replaces no
    // earlier notification, and -1 leaves the display time to the service.
    call << QStringLiteral("Velkaro Skyfarer") << 0u << QString() << alert.Title << alert.Body << QStringList()
         << QVariantMap() << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The reply arrives after Notify has returned, hence the copy of alert; with this as context
    // the handler is dropped if the notifier is destroyed first.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, alert](QDBusPendingCallWatcher *w) {
        if (w->isError())
            m_fallback(alert);
        w->deleteLater();
    });
}

TTonightAlerts::TTonightAlerts(QString settingsPath, TAlertNotifier &notifier)
    : m_path(std::move(settingsPath)), m_notifier(notifier)
{
    const TAlertSettingsRead read = ReadAlertSettingsFile(m_path);
    m_settings = read.Settings;
    m_state = read.State;
}

void TTonightAlerts::SetSettings(const TAlertSettings &settings)
{
    m_settings = settings;
    // The file is rewritten whole, so the sent state goes along; without it a restart could alert
    // twice for one night.
    WriteAlertSettingsFile(m_path, m_settings, m_state);
}

void TTonightAlerts::Check(TDateTime now, int localMinute, const QString &site, const TTonight &tonight)
{
    // An alert held back by quiet hours returns nothing and is not written; after a restart the
    // night is judged afresh.
    if (const auto alert = DecideAlert(m_settings, now, localMinute, site, tonight, m_state)) {
        m_notifier.Notify(*alert);
        WriteAlertSettingsFile(m_path, m_settings, m_state);
    }
}
