// The window loads the catalog once, shows its counts, and releases it at close.
#include "shell/Clock.h"
#include "shell/TForm1.h"
#include "shell/view/ViewItems.h"

#include <QTemporaryDir>
#include <QTest>

class CatalogFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadAndFree()
    {
        QTemporaryDir data;
        TFormOptions options;
        options.DataFolder = data.path();
        options.Clock = std::make_shared<TSettableClock>(QDateTime::currentDateTimeUtc());
        TForm1 form(options);
        QVERIFY(!form.StarCatalogLoaded);
        form.LoadStarCatalog();
        QVERIFY(form.StarCatalogLoaded);
        QCOMPARE(AsterismCount(form.AsterismList), 89);
        QCOMPARE(StarCount(form.StarList), int(form.StarList.size()));
        QVERIFY(form.Text1->Text().contains(
            QString("89 Constellations with %1 Stars").arg(form.StarList.size())));
        form.FreeStarList();
        form.FreeAsterisms();
        QCOMPARE(StarCount(form.StarList), 0);
        QCOMPARE(AsterismCount(form.AsterismList), 0);
        QVERIFY(form.StarCatalogLoaded);
    }
};

QTEST_MAIN(CatalogFormTest)
#include "tst_CatalogForm.moc"
