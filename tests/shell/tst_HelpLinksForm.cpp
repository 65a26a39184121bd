// The "?" tab's help page, the link buttons against a local server, screenshots and the
// globe texture of the user's choice.
#include "core/WebLinks.h"
#include "scene/SceneView.h"
#include "shell/LinkPorts.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QTabWidget>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>

namespace {
// Stands in for the program's link opener and appends each address in call order, so a test can
// check both how many links opened and which, and no browser starts.
struct TRecordingOpener : TUrlOpener {
    QList<QUrl> opened;
    void Open(const QUrl &url) override { opened << url; }
};

// Answers with the path in file at once and shows nothing. A test sets file before the key that
// asks for it, then reads filter to see what the program offered.
struct TFixedDialog : TFileDialog {
    QString file;
    QString filter;
    QString OpenFile(QWidget *, const QString &f) override
    {
        filter = f;
        return file;
    }
};

// Answers every request with one status and no body; counts the HEAD requests and those that
// name the program.
class THeadServer : public QObject {
public:
    explicit THeadServer(int status) : m_status(status)
    {
        // No port is given, so the system picks a free one. url() reads it back, so several
        // servers can run side by side in one test.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, hence the loop
            // until none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // TCP may deliver a request in pieces, so the bytes gather here until the
                    // blank line that ends the header. The buffer belongs to the server and not to
                    // the socket, so requests have to come one after another.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    if (m_request.startsWith("HEAD ")) {
                        ++heads;
                        // The comparison adds 0 or 1. The line breaks on both sides make it match
                        // the whole header line, so a longer agent name with ours at its start is
                        // not counted.
                        named += m_request.contains("\r\nUser-Agent: " + ProgramUserAgent + "\r\n");
                    }
                    // The next request must start in an empty buffer, or the startsWith test above
                    // would still see the old one.
                    m_request.clear();
                    socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                                  " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    // Closes only after the queued reply is written, which matches the
                    // "Connection: close" it announces.
                    socket->disconnectFromHost();
                });
        });
    }
    QString url() const { return "http://127.0.0.1:" + QString::number(m_server.serverPort()); }
    int heads = 0;
    int named = 0;

private:
    QTcpServer m_server;
    QByteArray m_request;
    int m_status;
};

// A port on which nothing listens.
QString ClosedPortUrl()
{
    // Listening for a moment obtains a port that was free. The return value is built before the
    // server is destroyed, and its destruction closes the port, so a later connection finds no
    // listener.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return "http://127.0.0.1:" + QString::number(server.serverPort());
}
}

class TestHelpLinksForm : public QObject {
    Q_OBJECT
    TFormFixture m_fx;
    std::shared_ptr<TRecordingOpener> m_opener;
    std::shared_ptr<TFixedDialog> m_dialog;

    // Opens the form with its outside services pointed at the given base address; the forecast
    // centre gets "/home" after it. A test passes a local server's url() here when the links are
    // to be followed.
    TForm1 &Start(const QString &services = {})
    {
        TFormOptions options = m_fx.Options();
        options.UrlOpener = m_opener;
        options.FileDialog = m_dialog;
        options.WeatherMapBase = services;
        options.ForecastCentreHome = services + "/home";
        options.ReverseGeocodingBase = services;
        TForm1 &form = m_fx.Open(options);
        // One tick is run by hand and the timer then stopped, so no later tick changes the form
        // while a test is comparing its state.
        form.Tick();
        form.TickTimer->stop();
        return form;
    }

private Q_SLOTS:
    void init()
    {
        m_fx.Restart(QDateTime(QDate(2026, 12, 31), QTime(22, 0), Qt::UTC));
        m_opener = std::make_shared<TRecordingOpener>();
        m_dialog = std::make_shared<TFixedDialog>();
    }

    void helpPageOnHelpTab()
    {
        TForm1 &form = Start();
        auto *browser = form.Element<QTextBrowser>("WebBrowser1");
        QVERIFY(browser && !browser->isVisible());
        m_fx.ClickTab(TTab::Help);
        QVERIFY(form.HelpLoaded);
        QVERIFY(browser->isVisible());
        QVERIFY(!m_fx.Item("Label56")->isVisible());
        QVERIFY(browser->toPlainText().contains("The Velkaro Skyfarer"));
        QVERIFY(browser->toPlainText().contains("Geomagnetic storms"));
        const QDir folder(m_fx.Data->path());
        // Looks for Figure1k.png to Figure18k.png. Loading each one catches a damaged picture as
        // well as an absent one, and the message gives its number.
        for (int i = 1; i <= 18; ++i)
            QVERIFY2(!QImage(folder.filePath(QString("Figure%1k.png").arg(i))).isNull(), qPrintable(QString::number(i)));
        // The page names its pictures without a folder, so this shows that the document can
        // resolve such a bare name.
        QVERIFY(browser->document()->resource(QTextDocument::ImageResource, QUrl("Figure2k.png")).isValid());
    }

    // A page already in the folder is kept: later runs only show it.
    void keepsExistingPage()
    {
        QFile page(m_fx.Data->filePath("web12com.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>My own notes</body></html>");
        // Closing writes the buffered text to disk before the form looks at the folder.
        page.close();
        TForm1 &form = Start();
        m_fx.ClickTab(TTab::Help);
        QCOMPARE(form.Element<QTextBrowser>("WebBrowser1")->toPlainText(), QString("My own notes"));
        // The pictures are left out too when the page was already there, not just the page itself.
        QVERIFY(!QFileInfo::exists(m_fx.Data->filePath("Figure1k.png")));
    }

    // A check against a server that never answers does not hold up the close.
    void closeStopsAPendingCheck()
    {
        QTcpServer silent;
        // The system completes the connection for a listening port, but the test never takes it up
        // or replies, so the check stays pending.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TForm1 &form = Start();
        form.EncyclopediaLink = "http://127.0.0.1:" + QString::number(silent.serverPort()) + "/wiki/Mars";
        Click(form.LinkButton3D);
        // The form may close only once the check has really connected; otherwise the test could
        // pass with nothing in flight.
        QTRY_VERIFY(silent.hasPendingConnections());
        QElapsedTimer closing;
        closing.start();
        // Destroys the form, so the time measured covers its destructor and any wait for the check
        // in there.
        m_fx.Form.reset();
        QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));
        QVERIFY(m_opener->opened.isEmpty());
    }

    void linkOpensOnce()
    {
        THeadServer server(200);
        TForm1 &form = Start();
        form.EncyclopediaLink = server.url() + "/wiki/Mars";
        Click(form.LinkButton3D);
        QTRY_COMPARE(m_opener->opened.size(), 1);
        // The second click on the same address is checked again, so the server counts two HEAD
        // requests, yet the opener must still hold one address.
        Click(form.LinkButton3D);
        QTRY_COMPARE(server.heads, 2);
        QCOMPARE(server.named, 2);
        // That something does not happen cannot be waited for, so a wrong second opening gets 100
        // ms to show up.
        QTest::qWait(100);
        QCOMPARE(m_opener->opened, QList<QUrl>{QUrl(server.url() + "/wiki/Mars")});
        QVERIFY(form.LinkButton3D->isEnabled());
    }

    void unreachable_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        // Status 0 is no HTTP status; it marks the row whose link goes to a closed port.
        QTest::newRow("no server") << 0;
    }

    // A failed check keeps that one link shut; the next link, and the same one again, get their
    // own checks.
    void unreachable()
    {
        QFETCH(int, status);
        // In the "no server" row this server runs but no link points to it. Its count stays 0, so
        // the comparison of heads below serves both rows.
        THeadServer failing(status ? status : 200);
        THeadServer working(200);
        TForm1 &form = Start();
        form.EncyclopediaLink = (status ? failing.url() : ClosedPortUrl()) + "/wiki/Moon";
        m_fx.ClickTab(TTab::Sky);
        Click(form.LinkButtonSky);
        QTRY_COMPARE(m_fx.Text("RecText5"), QString("No Internet"));
        QCOMPARE(m_fx.Text("Text1"), QString("No Internet"));
        // The message and the release of the buttons need not come together, and a disabled button
        // would not take the next click.
        QTRY_VERIFY(form.LinkButtonSky->isEnabled());
        QVERIFY(form.LinkButton3D->isEnabled());
        const int heads = failing.heads;
        Click(form.LinkButtonSky);
        // A failure is not remembered: with 404 the count rises by one, which proves a new check
        // was made. Without a server it stays at 0.
        QTRY_COMPARE(failing.heads, heads + (status ? 1 : 0));
        QTRY_VERIFY(form.LinkButtonSky->isEnabled());
        QVERIFY(m_opener->opened.isEmpty());

        form.EncyclopediaLink = working.url() + "/wiki/Mars";
        Click(form.LinkButtonSky);
        // The list holds the Mars address alone, so the failed Moon link was not opened late
        // either.
        QTRY_COMPARE(m_opener->opened, QList<QUrl>{QUrl(working.url() + "/wiki/Mars")});
    }

    // While a link is checked its buttons are disabled and look it.
    void checkingButtonsLookDisabled()
    {
        // Leaves the request unanswered until the test itself replies further down, which keeps
        // the form in its checking state for as long as the drawing takes.
        QTcpServer slow;
        QVERIFY(slow.listen(QHostAddress::LocalHost));
        TForm1 &form = Start();
        // Renders just the item's part of the scene on black and adds up the grey values. A more
        // transparent item lets more black through and gives a smaller sum; 40 by 40 white pixels
        // would give 408000.
        const auto drawn = [](TViewItem *item) {
            QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::black);
            QPainter painter(&picture);
            item->scene()->render(&painter, picture.rect(), item->sceneBoundingRect());
            // The painter has to finish before the pixels are read.
            painter.end();
            qint64 light = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    light += qGray(picture.pixel(x, y));
            return light;
        };
        // The opacity is set to the same 0.5 before both drawings, so a difference between them
        // comes from the disabled look and not from a change of opacity by the click.
        form.LinkButton3D->setOpacity(0.5);
        const qint64 enabled = drawn(form.LinkButton3D);
        form.EncyclopediaLink = "http://127.0.0.1:" + QString::number(slow.serverPort()) + "/wiki/Mars";
        Click(form.LinkButton3D);
        // Checked without waiting: the click itself must disable all four link buttons, not just
        // the one pressed.
        QVERIFY(!form.LinkButton3D->isEnabled());
        QVERIFY(!form.LinkButtonSky->isEnabled());
        QVERIFY(!form.WeatherMapButton->isEnabled());
        QVERIFY(!form.ForecastCentreButton->isEnabled());
        form.LinkButton3D->setOpacity(0.5);
        const qint64 disabled = drawn(form.LinkButton3D);
        // With 100000 for the enabled button, the disabled one must stay below 70000.
        QVERIFY2(disabled < enabled * 0.7, qPrintable(QString("%1 %2").arg(disabled).arg(enabled)));

        QTRY_VERIFY(slow.hasPendingConnections());
        QTcpSocket *socket = slow.nextPendingConnection();
        // The reply goes out only after the request has come in; the second half gives the socket
        // up to 100 ms per try to receive it.
        QTRY_VERIFY(socket->bytesAvailable() > 0 || socket->waitForReadyRead(100));
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        QTRY_VERIFY(form.LinkButton3D->isEnabled());
        QVERIFY(form.LinkButtonSky->isEnabled());
        QCOMPARE(m_opener->opened.size(), 1);
    }

    void serviceLinks()
    {
        THeadServer server(200);
        TForm1 &form = Start(server.url());
        form.MoveTrackPoint({69.5, 19});
        m_fx.ClickTab(TTab::Sun);
        Click(form.WeatherMapButton);
        QTRY_COMPARE(m_opener->opened.size(), 1);
        // The place goes into the address with three decimals, latitude first: 69.5 becomes 69.500
        // and 19 becomes 19.000.
        QCOMPARE(m_opener->opened.last().toString(), server.url() + "/en/map/weather/69.500,19.000");
        form.Tabs->setTabEnabled(int(TTab::Forecast), true); // as a valid forecast does
        m_fx.ClickTab(TTab::Forecast);
        Click(form.ForecastCentreButton);
        QTRY_COMPARE(m_opener->opened.size(), 2);
        QCOMPARE(m_opener->opened.last().toString(), server.url() + "/home");
    }

    void clickedPlace()
    {
        TForm1 &form = Start("https://geo.example");
        form.MoveTrackPoint({-33.8688, 151.2093});
        const QString before = form.EncyclopediaLink;
        // From this distance a click on the marker must leave the link alone; from -4 the same
        // click sets it. The limit lies somewhere between the two.
        form.SetCameraZ(-20);
        form.Ball2Click(nullptr);
        QCOMPARE(form.EncyclopediaLink, before);
        form.SetCameraZ(-4);
        form.Ball2Click(nullptr);
        // The address carries a coarser place than the track point: -33.8688 becomes -33.87000 and
        // 151.2093 becomes 151.20000. Plain rounding to two decimals would give 151.21 and fail
        // here.
        QCOMPARE(form.EncyclopediaLink,
                 QString("https://geo.example/ui/reverse.html?format=html&lat=-33.87000&lon=151.20000&zoom=10"));
        // Only the address is coarse; the stored place keeps the full longitude.
        QCOMPARE(form.ClickedPlace.Longitude, 151.2093);
        QCOMPARE(form.LinkButton3D->opacity(), 1.0);
    }

    // A user's click on the track marker of the 3D view, close to the globe.
    void trackMarkerClick()
    {
        TForm1 &form = Start("https://geo.example");
        // Over the home site, where the marker stands: the globe hides it from elsewhere.
        QTRY_VERIFY_WITH_TIMEOUT(form.FloatAnimationZ->state() == QAbstractAnimation::Stopped, 3000);
        form.SetCameraZ(-4);
        const std::optional<QPoint> at = TrackMarkerOnScreen(form);
        // The marker may have no place on the screen, and the value must not be read in that case.
        QVERIFY(at);
        // Asks the picking directly before the click, so a failure tells whether the marker was
        // not found or the click was not handled.
        QCOMPARE(form.PickSceneNode(at->x(), at->y()), form.Globe.ids.ball2);
        // A graphics view gets its mouse events through the viewport, so the click goes there and
        // the point is in viewport coordinates.
        QTest::mouseClick(form.GlobeView->viewport(), Qt::LeftButton, {}, *at);
        QVERIFY(form.EncyclopediaLink.startsWith("https://geo.example/ui/reverse.html?format=html&lat="));
    }

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://en.m.wikipedia.org/wiki/Aurora" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme is right but nothing stands between the second and third slash, so there is
        // no host to go to.
        QTest::newRow("no host") << "https:///wiki" << false;
        QTest::newRow("command") << "calc.exe" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAddressesOpen()
    {
        QFETCH(QString, link);
        QFETCH(bool, web);
        QCOMPARE(IsWebAddress(link), web);
    }

    // PrintScreen and Shift+PrintScreen, typed in the window, save what the tab shows.
    void screenshots_data()
    {
        QTest::addColumn<TTab>("tab");
        QTest::newRow("3D") << TTab::Globe;
        QTest::newRow("SKY") << TTab::Sky;
        QTest::newRow("SUN") << TTab::Sun;
        QTest::newRow("QUIZ") << TTab::Quiz;
    }

    void screenshots()
    {
        QFETCH(TTab, tab);
        TForm1 &form = Start();
        // The sound is off before the shots so that the checks at the end can tell whether the
        // clean shot put the buttons back as they were.
        form.SetSoundOn(false);
        m_fx.ClickTab(tab);
        QTest::qWait(1200); // the flight to the site and the tab's pictures
        TStage *stage = form.Stage(tab);
        // The reference is cut out of a picture of the whole screen, which is why the viewport's
        // corner is turned into screen coordinates. It is taken before the keys are pressed.
        const QImage screen = form.screen()->grabWindow(0).toImage().copy(
            QRect(stage->viewport()->mapToGlobal(QPoint(0, 0)), stage->viewport()->size()));
        // The keys go to the window and not to a widget, the way real key presses arrive.
        QWindow *window = form.windowHandle();
        QTest::keyClick(window, Qt::Key_Print);
        QTest::keyClick(window, Qt::Key_Print, Qt::ShiftModifier);
        const QDir shots(QDir(m_fx.Data->path()).filePath("Snapshots"));
        // In a new folder the numbers begin at 0: the plain key makes the first file and Shift the
        // second.
        for (const char *name : {"Screenshot_0.jpg", "Screenshot_1.jpg"}) {
            const QImage shot(shots.filePath(name), "JPEG");
            QVERIFY2(!shot.isNull(), name);
            // The picture leaves out 49 pixels of the window's height: a window 600 high gives a
            // picture 551 high.
            QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(form.width(), form.height() - 49));
            // Cell by cell as on the screen; the clean shot lacks the buttons and texts only.
            const QSize cells(8, 12);
            // Shrinking both pictures to 8 by 12 cells averages away JPEG noise and fine detail,
            // and makes pictures of different sizes comparable.
            const QImage a = shot.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage b = screen.scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            int worst = 0, brightest = 0;
            for (int y = 0; y < cells.height(); ++y)
                for (int x = 0; x < cells.width(); ++x) {
                    worst = std::max(worst, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
                    brightest = std::max(brightest, qGray(b.pixel(x, y)));
                }
            // Two black pictures would agree perfectly, so at least one cell of the reference has
            // to be bright.
            QVERIFY2(brightest > 40, name);
            QVERIFY2(worst < 60, qPrintable(QString("%1: %2").arg(name).arg(worst)));
        }
        QCOMPARE(form.SnapshotCount, 2);
        QVERIFY(!form.SoundOn());
        // One of these two was shown and the other hidden before the clean shot. Each must return
        // to its own state; simply showing everything again would fail here.
        QVERIFY(form.Element("Image15")->isVisible());
        QVERIFY(!form.Element("Image24")->isVisible());
        QVERIFY(form.LinkButton3D->isVisible());
    }

    // Numbers go on after the highest in the folder; only a saved picture counts, and the user
    // is told either way.
    void screenshotNumbers()
    {
        QDir shots(QDir(m_fx.Data->path()).filePath("Snapshots"));
        QVERIFY(QDir().mkpath(shots.path()));
        // The highest number is 11, so 12 comes next. Sorted as text, "4" would come after "11"
        // and lead to 5. The last two names must not count: one has no number, the other a
        // different beginning.
        for (const char *name : {"Screenshot_4.jpg", "Screenshot_11.jpg", "Screenshot_x.jpg", "Other_50.jpg"}) {
            QFile file(shots.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        TForm1 &form = Start();
        QTest::keyClick(form.windowHandle(), Qt::Key_Print);
        QVERIFY(!QImage(shots.filePath("Screenshot_12.jpg"), "JPEG").isNull());
        // Counts the pictures saved by this run and has nothing to do with the number in the file
        // name.
        QCOMPARE(form.SnapshotCount, 1);
        QCOMPARE(m_fx.Text("Text1"), QString("Saved Screenshot_12.jpg"));
        // The four prepared files and the new one; the empty Screenshot_4.jpg checked next shows
        // that none was written over.
        QCOMPARE(shots.entryList(QDir::Files).size(), 5);
        QVERIFY(QFileInfo(shots.filePath("Screenshot_4.jpg")).size() == 0);

        // The folder's place taken by a file: nothing saved, nothing counted.
        QVERIFY(shots.removeRecursively());
        QFile blocker(shots.path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::keyClick(form.windowHandle(), Qt::Key_Print);
        QCOMPARE(form.SnapshotCount, 1);
        QCOMPARE(m_fx.Text("Text1"), QString("Screenshot not saved"));
    }

    void earthTexture()
    {
        TForm1 &form = Start();
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The same path is used to save the picture and then as the dialog's answer.
        m_dialog->file = QDir(m_fx.Data->path()).filePath("red.png");
        QVERIFY(picture.save(m_dialog->file));
        // A reference, so the checks below see the texture as it is after each key press.
        const SceneTexture &texture = form.Globe.state[form.Globe.ids.sphereEarth].material.texture;
        QTest::keyClick(form.windowHandle(), Qt::Key_F1);
        QCOMPARE(m_dialog->filter, QString("Earth textures (*.png)"));
        QCOMPARE(texture.size(), QSize(64, 32));
        // The size above is only the form's own record; reading a pixel back from the GPU shows
        // that the red picture was really uploaded.
        QCOMPARE(GlobeTextureOnGpu(form, texture).pixelColor(5, 5), QColor(Qt::red));

        // The dialog now answers with a text file. It cannot become a texture, so the red picture
        // must stay.
        m_dialog->file = QDir(m_fx.Data->path()).filePath("VLKRINIE.txt");
        QTest::keyClick(form.windowHandle(), Qt::Key_F1);
        QCOMPARE(texture.size(), QSize(64, 32));
    }
};

QTEST_MAIN(TestHelpLinksForm)
#include "tst_HelpLinksForm.moc"
