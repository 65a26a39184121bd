// The window loads the catalog once, shows its counts, and releases it at close.
#include "support/FormFixture.h"

class CatalogFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadAndFree()
    {
        TFormFixture fixture;
        TForm1 &form = fixture.Create();
        // Creating the form must leave the catalog unloaded; the explicit call below does the
        // loading.
        QVERIFY(!form.Catalog.Loaded);
        form.LoadStarCatalog();
        QVERIFY(form.Catalog.Loaded);
        QCOMPARE(AsterismCount(form.Catalog.Asterisms), 89);
        QCOMPARE(StarCount(form.Catalog.Stars), int(form.Catalog.Stars.size()));
        // The star count in the text comes from the list itself, so it has to follow the loaded
        // data.
        QVERIFY(form.StatusLine3D->Text().contains(
            QString("89 Constellations with %1 Stars").arg(form.Catalog.Stars.size())));
        form.FreeStarList();
        form.FreeAsterisms();
        QCOMPARE(StarCount(form.Catalog.Stars), 0);
        QCOMPARE(AsterismCount(form.Catalog.Asterisms), 0);
        // Freeing empties both lists but leaves the flag set, so Loaded does not tell whether the
        // lists still hold data.
        QVERIFY(form.Catalog.Loaded);
    }
};

QTEST_MAIN(CatalogFormTest)
#include "tst_CatalogForm.moc"
