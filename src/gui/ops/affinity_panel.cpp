#include "ops/affinity_panel.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trell {

AffinityPanel::AffinityPanel(const QString& listName, const QString& hideName, QWidget* parent)
    : QWidget(parent)
{
    group = new QGroupBox(QStringLiteral("亲近感当前武将：【】"), this);
    btnHide = new QPushButton(QStringLiteral("隐藏"), group);
    btnHide->setObjectName(hideName);
    btnHide->setAccessibleName(QStringLiteral("隐藏"));
    btnHide->setAccessibleDescription(hideName);
    list = new QTreeWidget(group);
    list->setObjectName(listName);
    list->setAccessibleName(QStringLiteral("亲近感"));
    list->setAccessibleDescription(listName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setHeaderLabels({QString(), QStringLiteral("武将"), QStringLiteral("亲近感")});
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* gl = new QVBoxLayout(group);
    gl->addWidget(btnHide, 0, Qt::AlignRight);
    gl->addWidget(list, 1);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(group);
}

} // namespace trell
