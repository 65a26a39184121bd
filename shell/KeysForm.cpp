// Keyboard shortcuts of the window, run when a key is released anywhere in it.
#include "shell/TForm1.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QTabWidget>

void TForm1::FormKeyUp(int key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Back && !QGuiApplication::inputMethod()->isVisible()) {
        if (TabControl1->currentIndex() == 1)
            close();
        else
            TabControl1->setCurrentIndex(1);
    }
    if (key == Qt::Key_Print) {
        if ((shift & ~Qt::KeypadModifier) == Qt::ShiftModifier)
            TakeCleanScreenshot();
        else
            TakeScreenshot();
    }
    if (key == Qt::Key_F11)
        ShowAllLit();
    if (key == Qt::Key_F12)
        ShowNormalLit();
    if (key == Qt::Key_F1)
        ChooseEarthTexture();
}
