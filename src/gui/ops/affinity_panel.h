#pragma once
// The page "亲近感" of an officer list's side panel: the affinity entries of the current officer.

#include <QWidget>

class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace trell {

class AffinityPanel : public QWidget {
    Q_OBJECT
public:
    // listName: "lvGenRal" (PK shared) or "lvI_GenRal" (PK independent); hideName: "btnVisible" or "btn3".
    AffinityPanel(const QString& listName, const QString& hideName, QWidget* parent = nullptr);

    QGroupBox* group;
    QPushButton* btnHide;
    QTreeWidget* list;
};

} // namespace trell
