#pragma once
// The panel "势力地图": the city map of the open scenario with its choosers (colour by force,
// province or region; node size by a city field), "重新布局" and "导出…". It draws what it is
// given and reports what the user does; the main window's controller wires it to the lists, the
// document and the positions file.

#include "render/city_map.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace trell {

class PictureView;

class CityMapPanel : public QWidget {
    Q_OBJECT
public:
    explicit CityMapPanel(QWidget* parent = nullptr);

    // The scenario to draw (null: nothing open); it is coloured by force, a shared scenario (whose
    // cities belong to no force) by province. Positions are kept until relayout().
    void setSource(const Scenario* s, const RefLists* names);
    // Draws the tables anew (after a command, undo or redo), the cities where they are.
    void refresh();
    // Lays the cities out anew.
    void relayout();
    // The positions by city id; setPositions takes a saved set (60 finite points) or returns false.
    const std::vector<QPointF>& positions() const { return m_pos; }
    bool setPositions(const std::vector<QPointF>& pos);
    // Moves a city (as a drag does) and reports positionsChanged.
    void moveCity(int city, QPointF pos);

    const CityMapInput& input() const { return m_in; }
    const Picture& picture() const;
    PictureView* view() const { return m_view; }
    MapColouring colouring() const;
    QString sizeField() const;
    // The cities a legend entry stands for (by its tag).
    std::vector<int> citiesOfLegend(int tag) const;

Q_SIGNALS:
    void citySelected(int city);
    void cityActivated(int city);
    void legendChosen(int tag);
    void positionsChanged();
    void relayoutRequested();
    void exportRequested();

private:
    void redraw();

    const Scenario* m_s = nullptr;
    const RefLists* m_names = nullptr;
    CityMapInput m_in;
    std::vector<QPointF> m_pos;
    PictureView* m_view = nullptr;
    QComboBox* m_cbbColour = nullptr;
    QComboBox* m_cbbSize = nullptr;
    QPushButton* m_btnRelayout = nullptr;
    QPushButton* m_btnExport = nullptr;
};

} // namespace trell
