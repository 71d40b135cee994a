#include "gui/base/placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace trell {

namespace {
int g_code = 6;
}

void setShowPosition(int code)
{
    g_code = code;
}

int showPosition()
{
    return g_code;
}

void placeWindow(QWidget* w)
{
    placeWindow(w, g_code);
}

void placeWindow(QWidget* w, int code)
{
    if (!w)
        return;
    QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    // The main window opens over no other window.
    QWidget* mainWin = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QMainWindow") && !w->inherits("QMainWindow")) {
            mainWin = top;
            break;
        }
    }
    // The screen the window opens on, for code 4 and for a window that has no main window or
    // owner to open over (the main window itself under code 6 or 7).
    const QRect screenArea = (w->screen() ? w->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    QRect area;
    switch (code) {
    case 4: area = screenArea; break;
    case 5: area = QGuiApplication::primaryScreen()->virtualGeometry(); break;
    case 6: area = mainWin && mainWin != w ? mainWin->frameGeometry() : screenArea; break;
    case 7: area = owner && owner != w ? owner->frameGeometry() : screenArea; break;
    default: return; // as designed, or the system's choice
    }
    if (!area.isValid())
        return;
    const QSize size = w->frameGeometry().size().isValid() ? w->frameGeometry().size() : w->sizeHint();
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace trell
