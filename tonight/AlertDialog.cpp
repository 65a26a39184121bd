/*
 * Fills a form from TAlertSettings and reads the widgets back into one. Save emits settingsChosen
 * with the result and then closes the dialog, while Cancel closes it without emitting that signal.
 * Quiet times are minutes of the day outside the form and clock times inside it. Nothing is stored
 * here; that is up to whoever receives the signal.
 */
#include "tonight/AlertDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QTimeEdit *MinuteEdit(const QString &name, const QString &accessible, int minute, QWidget *parent)
{
    // 1350 minutes become 81000 seconds after midnight, shown as 22:30.
    auto *edit = new QTimeEdit(QTime(0, 0).addSecs(minute * 60), parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->setDisplayFormat("HH:mm");
    edit->setWrapping(true);
    return edit;
}

// The way back: 22:30 is 81000000 ms, which gives 1350; the integer division drops seconds.
int MinuteOfDay(const QTimeEdit *edit) { return edit->time().msecsSinceStartOfDay() / 60000; }

} // namespace

TAlertDialog::TAlertDialog(const TAlertSettings &settings, bool trayAvailable, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName("AlertDialog");
    setWindowTitle("Tonight's alert");

    m_enabled = new QCheckBox("Alert me when tonight looks good here", this);
    m_enabled->setObjectName("AlertEnabled");
    m_enabled->setAccessibleName("Alerts on");
    m_enabled->setChecked(settings.Enabled);

    m_threshold = new QDoubleSpinBox(this);
    m_threshold->setObjectName("AlertKpThreshold");
    m_threshold->setAccessibleName("Alert at forecast Kp");
    m_threshold->setRange(0, 9);
    m_threshold->setDecimals(1);
    m_threshold->setSingleStep(0.5);
    // Replaces the number at the minimum, 0, which is the value at which Trigger ignores the
    // forecast Kp.
    m_threshold->setSpecialValueText("only a good verdict");
    // Set after range and decimals, so a stored value is clamped and rounded to what the box can
    // show.
    m_threshold->setValue(settings.KpThreshold);

    m_quietStart = MinuteEdit("AlertQuietStart", "Quiet hours from", settings.QuietStart, this);
    m_quietEnd = MinuteEdit("AlertQuietEnd", "Quiet hours to", settings.QuietEnd, this);

    m_stayInTray = new QCheckBox("Keep running in the tray when the window closes", this);
    m_stayInTray->setObjectName("AlertStayInTray");
    m_stayInTray->setAccessibleName("Stay in the tray");
    m_stayInTray->setChecked(settings.StayInTray && trayAvailable);
    // Settings() relies on this enabled state to tell a real choice from a box that is merely
    // shown.
    m_stayInTray->setEnabled(trayAvailable);
    if (!trayAvailable)
        m_stayInTray->setToolTip("This desktop has no tray: closing the window quits");

    auto *form = new QFormLayout;
    form->addRow("Also alert at Kp", m_threshold);
    form->addRow("Quiet from", m_quietStart);
    form->addRow("Quiet to", m_quietEnd);
    auto *note = new QLabel("Equal times: no quiet hours. An alert due in them comes when they end.", this);
    note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName("AlertSave");
    buttons->button(QDialogButtonBox::Save)->setAccessibleName("Save alert settings");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("AlertCancel");
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName("Cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        emit settingsChosen(Settings());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(m_stayInTray);
    layout->addWidget(buttons);
}

TAlertSettings TAlertDialog::Settings() const
{
    // Starts from the settings passed in, so a value the form does not overwrite survives a save.
    TAlertSettings s = m_settings;
    s.Enabled = m_enabled->isChecked();
    s.KpThreshold = m_threshold->value();
    s.QuietStart = MinuteOfDay(m_quietStart);
    s.QuietEnd = MinuteOfDay(m_quietEnd);
    // Without a tray the box is unchecked whatever was stored; reading it then would erase the
    // user's earlier choice.
    if (m_stayInTray->isEnabled())
        s.StayInTray = m_stayInTray->isChecked();
    return s;
}
