// The "?" tab's help page, the link buttons against a local server, screenshots and the
// globe texture of the user's choice.
#include "scene/SceneView.h"
#include "shell/LinkPorts.h"
#include "shell/core/WebLinks.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>

namespace {
struct TRecordingOpener : TUrlOpener {
    QList<QUrl> opened;
    void Open(const QUrl &url) override { opened << url; }
};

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
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    if (m_request.startsWith("HEAD ")) {
                        ++heads;
                        named += m_request.contains("\r\nUser-Agent: " + ProgramUserAgent + "\r\n");
                    }
                    m_request.clear();
                    socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                                  " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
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

    TForm1 &Start(const QString &services = {})
    {
        TFormOptions options = m_fx.Options();
        options.UrlOpener = m_opener;
        options.FileDialog = m_dialog;
        options.WeatherMapBase = services;
        options.ForecastCentreHome = services + "/home";
        options.ReverseGeocodingBase = services;
        TForm1 &form = m_fx.Open(options);
        form.Timer1Timer();
        form.Timer1->stop();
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
        form.TabControl1->setCurrentIndex(7);
        QVERIFY(form.HelpLoaded);
        QVERIFY(browser->isVisible());
        QVERIFY(!m_fx.Item("Label56")->isVisible());
        QVERIFY(browser->toPlainText().contains("The Velkaro Skyfarer"));
        QVERIFY(browser->toPlainText().contains("Geomagnetic storms"));
        const QDir folder(m_fx.Data->path());
        for (int i = 1; i <= 18; ++i)
            QVERIFY2(!QImage(folder.filePath(QString("Figure%1k.png").arg(i))).isNull(), qPrintable(QString::number(i)));
        QVERIFY(browser->document()->resource(QTextDocument::ImageResource, QUrl("Figure2k.png")).isValid());
    }

    // A page already in the folder is kept: later runs only show it.
    void keepsExistingPage()
    {
        QFile page(m_fx.Data->filePath("web12com.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>My own notes</body></html>");
        page.close();
        TForm1 &form = Start();
        form.TabControl1->setCurrentIndex(7);
        QCOMPARE(form.Element<QTextBrowser>("WebBrowser1")->toPlainText(), QString("My own notes"));
        QVERIFY(!QFileInfo::exists(m_fx.Data->filePath("Figure1k.png")));
    }

    // A check against a server that never answers does not hold up the close.
    void closeStopsAPendingCheck()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TForm1 &form = Start();
        form.EncyclopediaLink = "http://127.0.0.1:" + QString::number(silent.serverPort()) + "/wiki/Mars";
        Click(form.Image2);
        QTRY_VERIFY(silent.hasPendingConnections());
        QElapsedTimer closing;
        closing.start();
        m_fx.Form.reset();
        QVERIFY2(closing.elapsed() < 3000, qPrintable(QString::number(closing.elapsed())));
        QVERIFY(m_opener->opened.isEmpty());
    }

    void linkOpensOnce()
    {
        THeadServer server(200);
        TForm1 &form = Start();
        form.EncyclopediaLink = server.url() + "/wiki/Mars";
        Click(form.Image2);
        QTRY_COMPARE(m_opener->opened.size(), 1);
        Click(form.Image2);
        QTRY_COMPARE(server.heads, 2);
        QCOMPARE(server.named, 2);
        QTest::qWait(100);
        QCOMPARE(m_opener->opened, QList<QUrl>{QUrl(server.url() + "/wiki/Mars")});
        QVERIFY(form.Image2->isEnabled());
    }

    void unreachable_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("no server") << 0;
    }

    void unreachable()
    {
        QFETCH(int, status);
        THeadServer server(status ? status : 200);
        TForm1 &form = Start();
        form.EncyclopediaLink = (status ? server.url() : ClosedPortUrl()) + "/wiki/Moon";
        Click(form.Image22);
        QTRY_VERIFY(!form.Image2->isEnabled());
        QVERIFY(!form.Image22->isEnabled());
        QCOMPARE(m_fx.Text("Text1"), QString("No Internet"));
        QCOMPARE(m_fx.Text("RecText5"), QString("No Internet"));
        const int heads = server.heads;
        form.Image2Click(form.Image2);
        QTest::qWait(200);
        QCOMPARE(server.heads, heads);
        QVERIFY(m_opener->opened.isEmpty());
    }

    void serviceLinks()
    {
        THeadServer server(200);
        TForm1 &form = Start(server.url());
        form.TrackPoint = {69.5, 19};
        form.Image67Click(form.Image67);
        QTRY_COMPARE(m_opener->opened.size(), 1);
        QCOMPARE(m_opener->opened.last().toString(), server.url() + "/en/map/weather/69.500,19.000");
        form.Image68Click(form.Image68);
        QTRY_COMPARE(m_opener->opened.size(), 2);
        QCOMPARE(m_opener->opened.last().toString(), server.url() + "/home");
        QCOMPARE(form.Image68->opacity(), 0.5);
    }

    void clickedPlace()
    {
        TForm1 &form = Start("https://geo.example");
        form.TrackPoint = {-33.8688, 151.2093};
        const QString before = form.EncyclopediaLink;
        form.SetCameraZ(-20);
        form.Ball2Click(nullptr);
        QCOMPARE(form.EncyclopediaLink, before);
        form.SetCameraZ(-4);
        form.Ball2Click(nullptr);
        QCOMPARE(form.EncyclopediaLink,
                 QString("https://geo.example/ui/reverse.html?format=html&lat=-33.87000&lon=151.20000&zoom=10"));
        QCOMPARE(form.ClickedPlace.Longitude, 151.2093);
        QCOMPARE(form.Image2->opacity(), 1.0);
    }

    // A user's click on the track marker of the 3D view, close to the globe.
    void trackMarkerClick()
    {
        TForm1 &form = Start("https://geo.example");
        form.SetCameraZ(-4);
        form.Repaint3D();
        QSignalSpy frames(&form, &TForm1::SceneFrameDrawn);
        QVERIFY(frames.wait(3000));
        const ViewProjection at =
            ProjectToView(form.CameraView(), form.Globe.state.WorldPosition(form.Globe.ids.ball2));
        QVERIFY(at.inFront);
        QCOMPARE(form.PickSceneNode(at.point.x(), at.point.y()), form.Globe.ids.ball2);
        QTest::mouseClick(form.Viewport3D1->viewport(), Qt::LeftButton, {}, at.point.toPoint());
        QVERIFY(form.EncyclopediaLink.startsWith("https://geo.example/ui/reverse.html?format=html&lat="));
    }

    void onlyWebAddressesOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("web");
        QTest::newRow("https") << "https://en.m.wikipedia.org/wiki/Aurora" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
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

    void screenshots()
    {
        TForm1 &form = Start();
        form.SetSoundOn(false);
        QTest::keyRelease(&form, Qt::Key_Print);
        QTest::keyRelease(&form, Qt::Key_Print, Qt::ShiftModifier);
        const QDir shots(QDir(m_fx.Data->path()).filePath("Snapshots"));
        for (const char *name : {"Screenshot_0.jpg", "Screenshot_1.jpg"}) {
            const QImage shot(shots.filePath(name), "JPEG");
            QVERIFY2(!shot.isNull(), name);
            QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(form.width(), form.height() - 49));
        }
        QCOMPARE(form.SnapshotCount, 2);
        QVERIFY(!form.SoundOn());
        QVERIFY(form.Element("Image15")->isVisible());
        QVERIFY(!form.Element("Image24")->isVisible());
        QVERIFY(form.Image2->isVisible());
    }

    void earthTexture()
    {
        TForm1 &form = Start();
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        m_dialog->file = QDir(m_fx.Data->path()).filePath("red.png");
        QVERIFY(picture.save(m_dialog->file));
        const QImage &texture = form.Globe.state[form.Globe.ids.sphereEarth].material.texture;
        QTest::keyRelease(&form, Qt::Key_F1);
        QCOMPARE(m_dialog->filter, QString("Earth textures (*.png)"));
        QCOMPARE(texture.size(), QSize(64, 32));
        QCOMPARE(texture.pixelColor(5, 5), QColor(Qt::red));

        m_dialog->file = QDir(m_fx.Data->path()).filePath("VLKRINIE.txt");
        QTest::keyRelease(&form, Qt::Key_F1);
        QCOMPARE(texture.size(), QSize(64, 32));
    }
};

QTEST_MAIN(TestHelpLinksForm)
#include "tst_HelpLinksForm.moc"
