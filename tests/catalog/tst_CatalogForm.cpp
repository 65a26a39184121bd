// The window loads the catalog once, shows its counts, and releases it at close.
#include "support/FormFixture.h"

class CatalogFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadAndFree()
    {
        TFormFixture fixture;
        TForm1 &form = fixture.Create();
        QVERIFY(!form.StarCatalogLoaded);
        form.LoadStarCatalog();
        QVERIFY(form.StarCatalogLoaded);
        QCOMPARE(AsterismCount(form.AsterismList), 89);
        QCOMPARE(StarCount(form.StarList), int(form.StarList.size()));
        QVERIFY(form.StatusLine3D->Text().contains(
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
