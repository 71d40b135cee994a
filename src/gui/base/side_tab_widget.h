#pragma once
// A page control whose tabs run down the left side with their captions written across, as the
// inner page control of "基本信息" shows them (Qt's own west tabs turn the text on its side).

#include <QTabBar>
#include <QTabWidget>

namespace trell {

class SideTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* e) override;
};

class SideTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit SideTabWidget(QWidget* parent = nullptr);
};

} // namespace trell
