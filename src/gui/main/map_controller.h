#pragma once
// The pictures of the main window: the dock "势力地图" (the city map) and the dock "人物关系"
// (the officer in front), both under the View menu. While shown they follow every command,
// undo, redo and newly opened scenario; a click on a city selects it in the city list, a
// double-click opens its editor, a legend entry selects its cities; a click on an officer moves
// the relation picture and the officer list to him. Dragged city positions are kept per scenario
// in a small file beside the settings.

#include <QObject>
#include <QPointF>
#include <QString>

#include <vector>

class QDockWidget;

namespace trell {

class TfrmMain;
class CityMapPanel;
class RelationPanel;
struct DocChange;

class MapController : public QObject {
    Q_OBJECT
public:
    explicit MapController(TfrmMain& main);

    CityMapPanel* mapPanel() const { return m_map; }
    RelationPanel* relationPanel() const { return m_rel; }
    QDockWidget* mapDock() const { return m_mapDock; }
    QDockWidget* relationDock() const { return m_relDock; }

    // The file that keeps the positions, and the key of the open scenario in it.
    QString positionsFile() const;
    QString scenarioKey() const;
    // Exports a panel's picture to `path` (.svg or .png); false after telling the user why.
    bool exportPicture(bool map, const QString& path);

private:
    void buildDocks();
    void followOpen();
    void followChange(const DocChange& change);
    void refreshShown();
    void selectCities(const std::vector<int>& cities, bool edit);
    void showOfficer(int officer, bool selectInList);
    void askExport(bool map);
    void loadPositions();
    void savePositions(bool forget);

    TfrmMain& m_main;
    QDockWidget* m_mapDock = nullptr;
    QDockWidget* m_relDock = nullptr;
    CityMapPanel* m_map = nullptr;
    RelationPanel* m_rel = nullptr;
    bool m_mapStale = false, m_relStale = false;
};

} // namespace trell
