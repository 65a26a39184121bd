// Screenshots of the window as JPEG files, and a globe texture of the user's choice.
#include "shell/LinkPorts.h"
#include "shell/Layout.h"
#include "shell/TForm1.h"
#include "core/WebLinks.h"
#include "shell/view/ViewItems.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>
#include <QToolTip>

namespace {
constexpr int ConfirmationMs = 2000;

// The controls a clean screenshot leaves out.
const char *const CleanShotHidden[] = {
    "Image1", "Image2", "Image3", "Image4", "Image7", "Image9", "Image10", "Image13a", "Image34",
    "Image45", "Image12", "Image20", "Image21", "Image22", "Image26", "Image24", "Image28", "Image52",
    "Image67", "Image68", "Text1", "Text4", "Text5", "Text10", "RecText4", "RecText5", "Rectext6"};

// One more than the highest number of the screenshots in the folder, 0 when there are none.
int NextSnapshotNumber(const QString &folder)
{
    static const QRegularExpression name("^Screenshot_(\\d{1,9})\\.jpg$");
    int next = 0;
    for (const QString &entry : QDir(folder).entryList(QDir::Files))
        if (const QRegularExpressionMatch match = name.match(entry); match.hasMatch())
            next = std::max(next, match.captured(1).toInt() + 1);
    return next;
}

// The window below the tab row as a JPEG file, written under a temporary name and renamed
// once complete; false when nothing was written.
bool SaveContentArea(TForm1 &form, const QString &file)
{
    const QImage client = form.grab().toImage();
    if (client.isNull() || client.height() <= TabRowHeight)
        return false;
    const qreal ratio = client.devicePixelRatio();
    const QImage content = client.copy(0, qRound(TabRowHeight * ratio), client.width(),
                                       client.height() - qRound(TabRowHeight * ratio));
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&target, "JPEG");
    writer.setQuality(90);
    return writer.write(content) && target.commit();
}
}

void TForm1::TakeScreenshot()
{
    const QString file = SnapshotFileName(SnapshotFolder, NextSnapshotNumber(SnapshotFolder));
    const bool saved = QDir().mkpath(SnapshotFolder) && SaveContentArea(*this, file);
    if (saved)
        ++SnapshotCount;
    Tabs->currentWidget()->update();
    // On the status lines, and for a short while over any tab.
    const QString note = saved ? "Saved " + QFileInfo(file).fileName() : "Screenshot not saved";
    ShowStatus(note);
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, TabRowHeight + 8)), note, this, {}, ConfirmationMs);
}

void TForm1::TakeCleanScreenshot()
{
    std::vector<std::pair<TViewItem *, bool>> hidden;
    for (const char *name : CleanShotHidden)
        if (TViewItem *item = Element(name)) {
            hidden.emplace_back(item, item->isVisible());
            item->hide();
        }
    TakeScreenshot();
    for (const auto &[item, visible] : hidden)
        item->setVisible(visible);
}

void TForm1::ChooseEarthTexture()
{
    const QString file = FileDialog->OpenFile(this, "Earth textures (*.png)");
    if (file.isEmpty() || QImage(file).isNull())
        return;
    ShowSphereTextures(DecodeTextureFiles({file}), {file});
}
