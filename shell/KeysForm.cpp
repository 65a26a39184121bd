// Keyboard shortcuts of the window, run when a key is released anywhere in it.
#include "shell/TForm1.h"

void TForm1::FormKeyUp(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F11)
        ShowAllLit();
    if (key == Qt::Key_F12)
        ShowNormalLit();
}
