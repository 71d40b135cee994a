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
    QWidget* mainWin = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QMainWindow")) {
            mainWin = top;
            break;
        }
    }
    QRect area;
    switch (code) {
    case 4: area = (w->screen() ? w->screen() : QGuiApplication::primaryScreen())->availableGeometry(); break;
    case 5: area = QGuiApplication::primaryScreen()->virtualGeometry(); break;
    case 6:
        if (mainWin && mainWin != w)
            area = mainWin->frameGeometry();
        break;
    case 7:
        if (owner && owner != w)
            area = owner->frameGeometry();
        break;
    default: return; // as designed, or the system's choice
    }
    if (!area.isValid())
        return;
    const QSize size = w->frameGeometry().size().isValid() ? w->frameGeometry().size() : w->sizeHint();
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace trell
