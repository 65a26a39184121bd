// Screenshots of the window as JPEG files, and a globe texture of the user's choice.
#include "shell/LinkPorts.h"
#include "shell/Layout.h"
#include "shell/TForm1.h"
#include "shell/core/WebLinks.h"
#include "shell/view/ViewItems.h"

#include <QDir>
#include <QTabWidget>

namespace {
// The controls a clean screenshot leaves out.
const char *const CleanShotHidden[] = {
    "Image1", "Image2", "Image3", "Image4", "Image7", "Image9", "Image10", "Image13a", "Image34",
    "Image45", "Image12", "Image20", "Image21", "Image22", "Image26", "Image24", "Image28", "Image52",
    "Image67", "Image68", "Text1", "Text4", "Text5", "Text10", "RecText4", "RecText5", "Rectext6"};

// The window below the tab row as a JPEG file; false when nothing was written.
bool SaveContentArea(TForm1 &form, const QString &file)
{
    const QImage client = form.grab().toImage();
    if (client.isNull() || client.height() <= TabRowHeight)
        return false;
    const qreal ratio = client.devicePixelRatio();
    const QImage content = client.copy(0, qRound(TabRowHeight * ratio), client.width(),
                                       client.height() - qRound(TabRowHeight * ratio));
    return content.save(file, "JPEG", 90);
}
}

void TForm1::TakeScreenshot()
{
    if (!QDir().mkpath(SnapshotFolder))
        return;
    if (SaveContentArea(*this, SnapshotFileName(SnapshotFolder, SnapshotCount)))
        ++SnapshotCount;
    TabControl1->currentWidget()->update();
}

void TForm1::TakeCleanScreenshot()
{
    if (!QDir().mkpath(SnapshotFolder))
        return;
    std::vector<std::pair<TViewItem *, bool>> hidden;
    for (const char *name : CleanShotHidden)
        if (TViewItem *item = Element(name)) {
            hidden.emplace_back(item, item->isVisible());
            item->hide();
        }
    if (SaveContentArea(*this, SnapshotFileName(SnapshotFolder, SnapshotCount)))
        ++SnapshotCount;
    for (const auto &[item, visible] : hidden)
        item->setVisible(visible);
    TabControl1->currentWidget()->update();
}

void TForm1::ChooseEarthTexture()
{
    const QString file = FileDialog->OpenFile(this, "Earth textures (*.png)");
    if (file.isEmpty() || QImage(file).isNull())
        return;
    ShowSphereTextures(DecodeTextureFiles({file}));
}
