#pragma once
// The panel "人物关系": the relation picture of one officer (parents and grandparents, children
// and grandchildren, spouses, sworn siblings, bonds, the sworn enemy, the force and its ruler).
// A click on another officer reports him, so that the picture and the officer list move to him.

#include "render/relation_picture.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace trell {

class PictureView;

class RelationPanel : public QWidget {
    Q_OBJECT
public:
    explicit RelationPanel(QWidget* parent = nullptr);

    void setSource(const Scenario* s, const RefLists* names);
    // Draws the officer's picture (−1: none).
    void showOfficer(int officer);
    // Takes the officer without drawing (the panel is hidden); refresh() draws him.
    void setOfficer(int officer);
    int officer() const { return m_officer; }
    // Draws the present officer anew from the tables.
    void refresh();

    const RelationGraph& graph() const { return m_graph; }
    const Picture& picture() const;
    PictureView* view() const { return m_view; }

Q_SIGNALS:
    void officerChosen(int officer);
    void exportRequested();

private:
    const Scenario* m_s = nullptr;
    const RefLists* m_names = nullptr;
    int m_officer = -1;
    RelationGraph m_graph;
    QLabel* m_lblTitle = nullptr;
    PictureView* m_view = nullptr;
    QPushButton* m_btnExport = nullptr;
};

} // namespace trell
