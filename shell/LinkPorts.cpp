/*
 * Hands web addresses to the desktop's default handler and file picking to Qt's blocking open-file
 * dialog.
 */
#include "shell/LinkPorts.h"

#include <QDesktopServices>
#include <QFileDialog>

void TDesktopUrlOpener::Open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QString TQtFileDialog::OpenFile(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}
