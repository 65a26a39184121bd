// The alert settings dialog as a user meets it: opened from the "Tonight" panel's gear or the
// keyboard, changed with clicks and keys, saved into Alerts.txt and shown again as saved.
#include "support/FormFixture.h"
#include "core/DataFolder.h"
#include "tonight/AlertDialog.h"
#include "tonight/AlertSettingsFile.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimeEdit>

namespace {

TAlertDialog *OpenedDialog(TForm1 &form)
{
    TAlertDialog *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = form.findChild<TAlertDialog *>("AlertDialog")) && dialog->isVisible(); }))
        return nullptr;
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

template <class T> T *Control(TAlertDialog *dialog, const char *name)
{
    T *control = dialog->findChild<T *>(name);
    if (!control || control->accessibleName().isEmpty())
        qFatal("no control %s with an accessible name", name);
    return control;
}

// Steps the hour of a time edit with the arrow keys, as far as steps says (negative: down).
void StepHours(QTimeEdit *edit, int steps)
{
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(edit, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

} // namespace

class AlertDialogFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noBus;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_noBus.filePath("none")).toUtf8());
    }

    void settingsAreChangedSavedAndKept()
    {
        const QDateTime now(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC);
        TFormFixture fixture(now);
        InstallDataFiles(fixture.Data->path());
        const QString path = DataFilePath(fixture.Data->path(), AlertSettingsFileName);
        TForm1 &form = fixture.Open();

        fixture.Click("TonightAlertSettings");
        TAlertDialog *dialog = OpenedDialog(form);
        QVERIFY(dialog);
        auto *enabled = Control<QCheckBox>(dialog, "AlertEnabled");
        auto *threshold = Control<QDoubleSpinBox>(dialog, "AlertKpThreshold");
        QVERIFY(!enabled->isChecked());
        QCOMPARE(threshold->text(), QString("only a good verdict"));
        // This desktop has no tray: the program cannot stay in one.
        QVERIFY(!Control<QCheckBox>(dialog, "AlertStayInTray")->isEnabled());

        QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(8, enabled->height() / 2));
        QTest::mouseClick(threshold, Qt::LeftButton, {}, QPoint(8, threshold->height() / 2));
        QTest::keyClick(threshold, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(threshold, "5.5");
        StepHours(Control<QTimeEdit>(dialog, "AlertQuietStart"), -1); // across midnight
        StepHours(Control<QTimeEdit>(dialog, "AlertQuietEnd"), 7);
        QTest::mouseClick(Control<QPushButton>(dialog, "AlertSave"), Qt::LeftButton);
        QTRY_VERIFY(!form.findChild<TAlertDialog *>("AlertDialog"));

        const TAlertSettingsRead saved = ReadAlertSettingsFile(path);
        QVERIFY(!saved.Failed);
        QVERIFY(saved.Settings.Enabled && !saved.Settings.StayInTray);
        QCOMPARE(saved.Settings.KpThreshold, 5.5);
        QCOMPARE(saved.Settings.QuietStart, 23 * 60);
        QCOMPARE(saved.Settings.QuietEnd, 7 * 60);
        QCOMPARE(fixture.Text("TonightAlertSwitch"), QString("Alert: on"));

        // Reopened from the keyboard: as saved. A change given up with Escape is not kept.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        dialog = OpenedDialog(form);
        QVERIFY(dialog);
        QCOMPARE(Control<QDoubleSpinBox>(dialog, "AlertKpThreshold")->value(), 5.5);
        QCOMPARE(Control<QTimeEdit>(dialog, "AlertQuietStart")->time(), QTime(23, 0));
        QTest::mouseClick(Control<QCheckBox>(dialog, "AlertEnabled"), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!form.findChild<TAlertDialog *>("AlertDialog"));
        QVERIFY(ReadAlertSettingsFile(path).Settings.Enabled);

        // The program closed and started again: still as saved.
        fixture.Restart(now, false);
        TForm1 &again = fixture.Open();
        QCOMPARE(fixture.Text("TonightAlertSwitch"), QString("Alert: on"));
        fixture.Click("TonightAlertSettings");
        dialog = OpenedDialog(again);
        QVERIFY(dialog);
        QVERIFY(Control<QCheckBox>(dialog, "AlertEnabled")->isChecked());
        QCOMPARE(Control<QDoubleSpinBox>(dialog, "AlertKpThreshold")->value(), 5.5);
        QCOMPARE(Control<QTimeEdit>(dialog, "AlertQuietEnd")->time(), QTime(7, 0));
    }
};

QTEST_MAIN(AlertDialogFormTest)
#include "tst_AlertDialogForm.moc"
