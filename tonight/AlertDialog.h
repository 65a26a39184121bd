#pragma once
// The alert settings on screen: alerts on or off, the Kp that alerts besides a good verdict,
// the quiet hours, and whether the program keeps running in the tray when its window closes.
#include "tonight/AlertDecision.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QTimeEdit;

class TAlertDialog : public QDialog {
    Q_OBJECT
public:
    // trayAvailable: without a tray the stay-in-tray choice is shown but cannot be taken.
    TAlertDialog(const TAlertSettings &settings, bool trayAvailable, QWidget *parent = nullptr);
    TAlertSettings Settings() const;

Q_SIGNALS:
    // The user saved these settings.
    void settingsChosen(const TAlertSettings &settings);

private:
    TAlertSettings m_settings;
    QCheckBox *m_enabled = nullptr;
    QDoubleSpinBox *m_threshold = nullptr;
    QTimeEdit *m_quietStart = nullptr, *m_quietEnd = nullptr;
    QCheckBox *m_stayInTray = nullptr;
};
