// Staying in the tray: with the choice on, closing the window hides it to a tray icon and the
// program keeps running; the tray menu opens it again or quits, and quitting saves. Ctrl+Q
// always quits. The test owns the X display's tray selection, as a desktop's tray does.
#include "support/FormFixture.h"
#include "core/DataFolder.h"
#include "tonight/AlertDialog.h"
#include "tonight/AlertSettingsFile.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

// Makes a window of ours the owner of the screen's tray selection.
bool OwnTraySelection(QWindow &owner)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const QByteArray name = "_NET_SYSTEM_TRAY_S0";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    owner.create();
    xcb_set_selection_owner(connection, xcb_window_t(owner.winId()), atom->atom, XCB_CURRENT_TIME);
    free(atom);
    xcb_flush(connection);
    return true;
}

// A click on a menu entry, with the menu popped up where the tray would show it.
void ClickMenuEntry(QMenu *menu, const char *name)
{
    QAction *action = menu->findChild<QAction *>(name);
    if (!action)
        qFatal("no menu entry %s", name);
    menu->popup(QPoint(100, 100));
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("menu not shown");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

const QDateTime Noon(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC);

// The window with the stay-in-tray choice taken in the alert dialog, and its settings file
// removed so that a save shows.
void OpenStayingInTray(TFormFixture &fixture, QString &settingsFile)
{
    InstallDataFiles(fixture.Data->path());
    settingsFile = DataFilePath(fixture.Data->path(), DataFileName::Settings);
    fixture.Open();
    fixture.Click("TonightAlertSettings");
    TAlertDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = fixture.Form->findChild<TAlertDialog *>("AlertDialog")) && dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *stay = dialog->findChild<QCheckBox *>("AlertStayInTray");
    QVERIFY(stay->isEnabled());
    QTest::mouseClick(stay, Qt::LeftButton, {}, QPoint(8, stay->height() / 2));
    QTest::mouseClick(dialog->findChild<QPushButton *>("AlertSave"), Qt::LeftButton);
    QTRY_VERIFY(!fixture.Form->findChild<TAlertDialog *>("AlertDialog"));
    QVERIFY(ReadAlertSettingsFile(DataFilePath(fixture.Data->path(), AlertSettingsFileName)).Settings.StayInTray);
    QVERIFY(QFile::remove(settingsFile));
}

} // namespace

class TrayFormTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noBus;
    QWindow m_tray;
    std::unique_ptr<TFormFixture> m_fixture;
    QString m_settingsFile;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_noBus.filePath("none")).toUtf8());
        QVERIFY(OwnTraySelection(m_tray));
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    }

    void init()
    {
        m_fixture = std::make_unique<TFormFixture>(Noon);
        OpenStayingInTray(*m_fixture, m_settingsFile);
    }

    void cleanup() { m_fixture.reset(); }

    void closingHidesToTheTrayAndItsMenuQuits()
    {
        TForm1 &form = *m_fixture->Form;
        QVERIFY(!form.close());
        QVERIFY(form.isHidden());
        QVERIFY(form.TickTimer->isActive()); // the update cycle, and with it the alerts, go on
        auto *icon = form.findChild<QSystemTrayIcon *>("TrayIcon");
        QVERIFY(icon && icon->isVisible());
        QVERIFY(!QFile::exists(m_settingsFile));

        auto *menu = form.findChild<QMenu *>("TrayMenu");
        QCOMPARE(icon->contextMenu(), menu);
        ClickMenuEntry(menu, "TrayOpen");
        QTRY_VERIFY(form.isVisible());

        QVERIFY(!form.close());
        ClickMenuEntry(menu, "TrayQuit");
        QTRY_VERIFY(!form.TickTimer->isActive());
        QVERIFY(QFile::exists(m_settingsFile)); // saved as a close saves
        QVERIFY(form.isHidden());
    }

    void ctrlQQuitsEvenWithTheChoiceOn()
    {
        TForm1 &form = *m_fixture->Form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!form.TickTimer->isActive());
        QVERIFY(form.isHidden() && QFile::exists(m_settingsFile));
    }
};

QTEST_MAIN(TrayFormTest)
#include "tst_TrayForm.moc"
