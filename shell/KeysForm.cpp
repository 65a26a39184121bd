// Keyboard shortcuts of the window: the round buttons' keys, and the keys run when a key is
// released anywhere in it.
#include "shell/TForm1.h"

#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QInputMethod>
#include <QShortcut>
#include <QTabWidget>

namespace {

// What each round button does and the key that presses it on its tab.
struct TButtonKey {
    const char *button;
    const char *label;
    Qt::Key key;
};

// A key may stand in several rows, because a press goes only to a button that is visible and
// enabled on the shown tab. When several qualify, the earlier row wins.
constexpr TButtonKey ButtonKeys[] = {
    {"Image1", "Fly to the home site", Qt::Key_H},
    {"Image28", "Sky of the home site", Qt::Key_H},
    {"Image2", "Open the encyclopedia page", Qt::Key_E},
    {"Image22", "Open the encyclopedia page", Qt::Key_E},
    {"Image3", "Zoom in", Qt::Key_Plus},
    {"Image21", "Zoom in", Qt::Key_Plus},
    {"Image4", "Zoom out", Qt::Key_Minus},
    {"Image20", "Zoom out", Qt::Key_Minus},
    {"Image34", "Laser pointer", Qt::Key_L},
    {"Image16", "Fly to the chosen body", Qt::Key_R},
    {"Image17", "Fly to the chosen body", Qt::Key_R},
    {"Image24", "Sound on: turn it off", Qt::Key_M},
    {"Image26", "Sound on: turn it off", Qt::Key_M},
    {"Image15", "Sound off: turn it on", Qt::Key_M},
    {"Image18", "Sound off: turn it on", Qt::Key_M},
    {"Image29", "Back to now", Qt::Key_N},
    {"Image30", "Back to now", Qt::Key_N},
    {"Image19", "Quiz", Qt::Key_Q},
    {"Image45", "Forecast ticker", Qt::Key_T},
    {"Image12", "Reset the sky view", Qt::Key_0},
    {"Image52", "Constellation lines", Qt::Key_C},
    {"Image67", "Weather map of the place", Qt::Key_W},
    {"Image68", "Forecast centre page", Qt::Key_F},
};

QString KeyName(Qt::Key key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

// Gives each button found its accessible name and a tooltip with its key, then makes one
// window-wide shortcut per distinct key. Which button a key means is decided at the press, in
// PressButtonForKey().
void TForm1::InstallButtonKeys()
{
    QList<Qt::Key> keys;
    for (const TButtonKey &entry : ButtonKeys) {
        if (TViewItem *button = Element(entry.button)) {
            button->SetAccessible(QAccessible::Button, entry.label);
            button->setToolTip(QString(entry.label) + " (" + KeyName(entry.key) + ")");
        }
        // Two shortcuts with the same key in one window are ambiguous, and Qt then does not emit
        // activated for them. H stands in two rows but gets one shortcut. A key is kept even when
        // its button was not found.
        if (!keys.contains(entry.key))
            keys.append(entry.key);
    }
    // A letter typed into a text field stays there: a field takes it before the shortcut.
    for (const Qt::Key key : keys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, key] { PressButtonForKey(key); });
    }
    // "+" is typed without Shift on many keyboards.
    auto *plus = new QShortcut(QKeySequence(Qt::Key_Equal), this);
    // The table has no row for "=", so the press is passed on as Key_Plus.
    connect(plus, &QShortcut::activated, this, [this] { PressButtonForKey(Qt::Key_Plus); });
}

void TForm1::PressButtonForKey(int key)
{
    // Each tab has its own scene, so comparing scenes tells whether a button belongs to the shown
    // tab.
    const QGraphicsScene *shown = Stage(ShownTab())->scene();
    for (const TButtonKey &entry : ButtonKeys)
        if (TViewItem *button = Element(entry.button);
            entry.key == key && button && button->scene() == shown && button->isVisible() && button->isEnabled()) {
            button->Activate();
            // One press runs one button. Without the return, a button that becomes visible through
            // this press and shares its key, as the sound buttons share M, could be pressed in the
            // same pass.
            return;
        }
}

void TForm1::FormKeyUp(int key, Qt::KeyboardModifiers shift)
{
    // While the on-screen keyboard is up, Back is left to it. Otherwise Back leads from another
    // tab to the globe, and from the globe it closes the window.
    if (key == Qt::Key_Back && !QGuiApplication::inputMethod()->isVisible()) {
        if (ShownTab() == TTab::Globe)
            close();
        else
            ShowTab(TTab::Globe);
    }
    if (key == Qt::Key_Print) {
        // The keypad flag is masked out first, so it does not spoil the comparison. Only Shift
        // alone takes the clean picture: Ctrl+Shift+Print takes the ordinary one.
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
