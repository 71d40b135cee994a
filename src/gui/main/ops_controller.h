#pragma once
// The cross-reference operations of the main window: the affinity panels of the officer lists and
// the current officer they show (CurGenRal), the affinity and relation dialogs, the officer and
// city swaps with their batch list, history and detail list (lvRep), and "所选初始化". The panels
// and dialogs only collect input; the work is done by the functions of core/ops, after which the
// lists are repainted and Save is enabled.

#include "model/sec_types.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

namespace trell {

class TfrmMain;
class TableListView;
class AffinityPanel;
class RepListView;
struct RepRunResult;
struct EditSelection;
struct DocChange;

class OpsController : public QObject {
    Q_OBJECT
public:
    explicit OpsController(TfrmMain& main);

    // The officer whose affinity entries the panels show; −1 until one is chosen. It is kept across
    // scenario loads.
    int CurGenRal() const { return m_curGenRal; }
    // The log lines of the last swap run (RepLogLst).
    const QStringList& RepLogLst() const { return m_repLog; }
    RepListView* lvRep() const { return m_lvRep; }
    QMenu* pmGenRal() const { return m_pmGenRal; }
    QMenu* pmRe() const { return m_pmRe; }
    QMenu* pmlvRe() const { return m_pmlvRe; }
    QAction* item(const QString& objectName) const;

    // ---- 亲近感
    // Makes `id` the current officer and rebuilds the affinity panel of the mode for it.
    void chooseGenRal(int id);
    // GetGenRalToLst: rebuilds the affinity panel of the mode's officer list for CurGenRal; does
    // nothing while the officer list is empty or no officer was chosen.
    void GetGenRalToLst();
    // The affinity dialog TfrmGenRal on the selected entries (double-click, Enter, "多选修改").
    void editAffinity();
    // "清除当前武将所选亲近感信息".
    void clearAffinityEntries();
    // "清除所选武将亲近感" on an officer list.
    void Gen_ClearRal(TableListView* v);
    // "人物关系" on lvGeneral: the relation dialog TfrmGen_Nexus.
    void openRelations(TableListView* v);

    // ---- 武将对换 and 城市对调
    void btnGenRepClick();
    void btnAddClick();
    void btnBatClick();
    void btnCityRepClick();

    // ---- "所选初始化" on lvTactic, lvCorps or lvPower.
    void initialiseSelected(TableListView* v);

private:
    // The officer list and affinity panel of the scenario mode shown.
    TableListView* modeOfficers() const;
    AffinityPanel* modeAffinity() const;
    QString modeOfficerList() const;
    bool swapAllowed() const;
    // Puts the chosen affinity entries into the current selection.
    EditSelection& selectEntries(const std::vector<int>& entries);
    // After a command, an undo or a redo: the affinity panel and the swap history follow.
    void followChange(const DocChange& change);
    void showDetails(bool clearFirst);
    void buildMenus();
    void wire();

    TfrmMain& m_main;
    int m_curGenRal = -1;
    QStringList m_repLog;
    RepListView* m_lvRep = nullptr;
    QMenu* m_pmGenRal = nullptr;
    QMenu* m_pmRe = nullptr;
    QMenu* m_pmlvRe = nullptr;
};

} // namespace trell
