/*
 * Makes a tab widget whose tabs sit on the left with captions reading across. SideTabBar swaps
 * each tab's width and height and paints each tab's shape as usual, with its label turned back by
 * 90 degrees; SideTabWidget installs this bar before choosing the West position.
 */
#include "gui/base/side_tab_widget.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace trell {

QSize SideTabBar::tabSizeHint(int index) const
{
    QSize s = QTabBar::tabSizeHint(index);
    // Swapping turns the size Qt gives a west tab into one wide enough for an upright caption.
    s.transpose();
    return s;
}

void SideTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, opt);
        // Draw the label as a north tab would, turned back upright inside the west tab.
        painter.save();
        QSize upright = opt.rect.size();
        upright.transpose();
        QRect r(QPoint(), upright);
        r.moveCenter(opt.rect.center());
        opt.rect = r;
        const QPoint c = tabRect(i).center();
        painter.translate(c);
        painter.rotate(90);
        painter.translate(-c);
        painter.drawControl(QStyle::CE_TabBarTabLabel, opt);
        painter.restore();
    }
}

SideTabWidget::SideTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new SideTabBar(this));
    setTabPosition(QTabWidget::West);
}

} // namespace trell
