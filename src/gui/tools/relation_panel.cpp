/*
 * Builds the relation panel: a title label and an export button above a PictureView, redrawn from
 * the scenario tables when the source or the officer changes. setSource and showOfficer both end
 * in refresh, while setOfficer only stores the number for a later refresh to draw. Clicks in the
 * view come back as officerChosen for another valid officer only; exportRequested just passes on
 * the button.
 */
#include "gui/tools/relation_panel.h"

#include "graph/city_graph.h"
#include "gui/tools/picture_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace trell {

RelationPanel::RelationPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlRelations"));
    m_lblTitle = new QLabel;
    m_lblTitle->setObjectName(QStringLiteral("lblRelOfficer"));
    m_btnExport = new QPushButton(tr("导出…"));
    m_btnExport->setObjectName(QStringLiteral("btnRelExport"));
    m_btnExport->setAccessibleName(tr("导出人物关系图"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_lblTitle, 1);
    top->addWidget(m_btnExport);
    m_view = new PictureView;
    m_view->setObjectName(QStringLiteral("viewRelations"));
    m_view->setAccessibleName(tr("人物关系"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    connect(m_btnExport, &QPushButton::clicked, this, &RelationPanel::exportRequested);
    // Tags outside 0..kGeneralCount−1, such as other shapes or -1, and the officer already shown
    // are ignored, so clicking the centre of the picture emits nothing.
    connect(m_view, &PictureView::clicked, this, [this](int tag) {
        if (tag >= 0 && tag < kGeneralCount && tag != m_officer)
            Q_EMIT officerChosen(tag);
    });
}

const Picture& RelationPanel::picture() const
{
    return m_view->picture();
}

void RelationPanel::setSource(const Scenario* s, const RefLists* names)
{
    m_s = s;
    m_names = names;
    // A new source drops the officer, so refresh shows the prompt until showOfficer picks one.
    m_officer = -1;
    refresh();
}

void RelationPanel::showOfficer(int officer)
{
    setOfficer(officer);
    refresh();
}

void RelationPanel::setOfficer(int officer)
{
    // Anything out of range becomes -1; for example kGeneralCount itself gives -1.
    m_officer = officer >= 0 && officer < kGeneralCount ? officer : -1;
}

void RelationPanel::refresh()
{
    // Disabled first so the early return leaves export off; it is enabled again only after a
    // picture is set.
    m_btnExport->setEnabled(false);
    if (!m_s || !m_names || !m_s->isOpen() || m_officer < 0) {
        m_graph = {};
        m_lblTitle->setText(tr("在武将列表中选择一名武将。"));
        m_view->setPicture({});
        return;
    }
    m_graph = relationGraph(*m_s, *m_names, m_officer);
    const QString name = officerName(*m_names, m_officer);
    const QString title = tr("%1：%2 的人物关系").arg(m_officer).arg(name);
    m_lblTitle->setText(title);
    m_view->setPicture(drawRelations(m_graph, layoutRelations(m_graph), title));
    m_btnExport->setEnabled(true);
}

} // namespace trell
