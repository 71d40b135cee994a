/*
 * Builds the city map panel: a colouring chooser, a size-field chooser, and relayout and export
 * buttons above a PictureView. It turns the view's tag-based clicks, double-clicks and drags into
 * city and legend signals. setSource stores the scenario and name lists and drops the kept
 * positions. refresh rebuilds the map input from the choosers, laying the cities out anew only
 * when the node count no longer matches the positions, and redraw paints input and positions into
 * the view. A drag updates a position live; a drop goes through moveCity, which alone reports
 * positionsChanged.
 */
#include "gui/tools/city_map_panel.h"

#include "gui/tools/picture_view.h"
#include "text/shown_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace trell {

CityMapPanel::CityMapPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlCityMap"));
    auto* top = new QHBoxLayout;
    auto* lblColour = new QLabel(tr("着色："));
    m_cbbColour = new QComboBox;
    m_cbbColour->setObjectName(QStringLiteral("cbbMapColour"));
    // The item order is the MapColouring order: colouring() casts the current index to the enum
    // and setSource sets the index from the enum, so items must follow the enum's values.
    m_cbbColour->addItems({tr("势力"), tr("州"), tr("地方")});
    m_cbbColour->setAccessibleName(tr("着色"));
    lblColour->setBuddy(m_cbbColour);
    auto* lblSize = new QLabel(tr("大小："));
    m_cbbSize = new QComboBox;
    m_cbbSize->setObjectName(QStringLiteral("cbbMapSize"));
    m_cbbSize->setAccessibleName(tr("大小"));
    // The first entry carries an empty QString as data; every other entry carries its field name,
    // which sizeField() hands on to cityMapInput.
    m_cbbSize->addItem(tr("（相同）"), QString());
    for (const MapSizeField& f : mapSizeFields())
        m_cbbSize->addItem(shownText("CityMap", QString::fromUtf8(f.caption)), QString::fromLatin1(f.field));
    lblSize->setBuddy(m_cbbSize);
    m_btnRelayout = new QPushButton(tr("重新布局"));
    m_btnRelayout->setObjectName(QStringLiteral("btnMapRelayout"));
    m_btnRelayout->setAccessibleName(m_btnRelayout->text());
    m_btnExport = new QPushButton(tr("导出…"));
    m_btnExport->setObjectName(QStringLiteral("btnMapExport"));
    m_btnExport->setAccessibleName(tr("导出势力地图"));
    top->addWidget(lblColour);
    top->addWidget(m_cbbColour);
    top->addWidget(lblSize);
    top->addWidget(m_cbbSize);
    top->addStretch(1);
    top->addWidget(m_btnRelayout);
    top->addWidget(m_btnExport);

    m_view = new PictureView;
    m_view->setObjectName(QStringLiteral("viewCityMap"));
    m_view->setAccessibleName(tr("势力地图"));
    // Only tags below the city count can be dragged; legend tags above it only click.
    m_view->setDragLimit(kCityCount);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);

    // Changing either chooser keeps the node count, so refresh keeps the current positions.
    connect(m_cbbColour, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_cbbSize, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_btnRelayout, &QPushButton::clicked, this, &CityMapPanel::relayoutRequested);
    connect(m_btnExport, &QPushButton::clicked, this, &CityMapPanel::exportRequested);
    // Tags 0 to kCityCount-1 are cities and tags from kLegendNoForce up are legend entries; a tag
    // between the two ranges is ignored.
    connect(m_view, &PictureView::clicked, this, [this](int tag) {
        if (tag >= 0 && tag < kCityCount)
            Q_EMIT citySelected(tag);
        else if (tag >= kLegendNoForce)
            Q_EMIT legendChosen(tag);
    });
    connect(m_view, &PictureView::doubleClicked, this, [this](int tag) {
        if (tag >= 0 && tag < kCityCount)
            Q_EMIT cityActivated(tag);
    });
    connect(m_view, &PictureView::dragged, this, [this](int tag, QPointF at) {
        // Bounded by the positions held, not by kCityCount. A drag only redraws; positionsChanged
        // waits for the drop.
        if (tag >= 0 && tag < int(m_pos.size())) {
            m_pos[std::size_t(tag)] = at;
            redraw();
        }
    });
    connect(m_view, &PictureView::dropped, this, [this](int tag, QPointF at) { moveCity(tag, at); });
}

MapColouring CityMapPanel::colouring() const
{
    // The clamp maps an empty chooser (index -1) to the first colouring.
    return MapColouring(std::clamp(m_cbbColour->currentIndex(), 0, 2));
}

QString CityMapPanel::sizeField() const
{
    return m_cbbSize->currentData().toString();
}

const Picture& CityMapPanel::picture() const
{
    return m_view->picture();
}

void CityMapPanel::setSource(const Scenario* s, const RefLists* names)
{
    m_s = s;
    m_names = names;
    // Emptying the positions makes refresh lay the cities out anew.
    m_pos.clear();
    // A PK shared scenario stores no corps, so none of its cities belongs to a force: its map is
    // coloured by province unless the user picks otherwise.
    if (s && s->isOpen()) {
        // The blocker stops the index change from calling refresh, so the map is built once, by
        // the call below.
        const QSignalBlocker block(m_cbbColour);
        m_cbbColour->setCurrentIndex(int(s->mode() == stSharePK ? MapColouring::Province : MapColouring::Force));
    }
    refresh();
}

void CityMapPanel::refresh()
{
    // With nothing open, the input and picture are emptied, but the positions are left as they
    // are.
    if (!m_s || !m_names || !m_s->isOpen()) {
        m_in = {};
        m_view->setPicture({});
        return;
    }
    CityMapOptions o;
    o.colouring = colouring();
    o.sizeField = sizeField();
    m_in = cityMapInput(*m_s, *m_names, o);
    // For example, after setSource the 0 positions differ from the nodes' count and a layout runs;
    // after an edit that keeps the count, cities stay where they were.
    if (m_pos.size() != m_in.graph.nodes.size())
        m_pos = layoutCityMap(m_in.graph);
    redraw();
}

void CityMapPanel::relayout()
{
    m_pos.clear();
    refresh();
}

bool CityMapPanel::setPositions(const std::vector<QPointF>& pos)
{
    // Exactly kCityCount points are needed, each coordinate finite and within ±1e5; a rejected set
    // leaves the current positions untouched.
    if (pos.size() != std::size_t(kCityCount))
        return false;
    for (const QPointF& p : pos) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::abs(p.x()) > 1e5 || std::abs(p.y()) > 1e5)
            return false;
    }
    m_pos = pos;
    redraw();
    return true;
}

void CityMapPanel::moveCity(int city, QPointF pos)
{
    // Ignores ids outside the positions held; nothing is redrawn or reported.
    if (city < 0 || city >= int(m_pos.size()))
        return;
    m_pos[std::size_t(city)] = pos;
    redraw();
    Q_EMIT positionsChanged();
}

void CityMapPanel::redraw()
{
    // With no nodes, the view keeps its picture; refresh clears it itself when nothing is open.
    if (m_in.graph.nodes.empty())
        return;
    m_view->setPicture(drawCityMap(m_in, m_pos));
}

std::vector<int> CityMapPanel::citiesOfLegend(int tag) const
{
    std::vector<int> out;
    const MapColouring c = colouring();
    for (const CityNode& n : m_in.graph.nodes) {
        // The key follows the current colouring, and a legend tag is kLegendTag plus that key; for
        // example, province 3 has tag kLegendTag+3. kLegendNoForce gathers every node whose key is
        // negative.
        const int key = c == MapColouring::Force ? n.force : c == MapColouring::Province ? n.province : n.region;
        if ((tag == kLegendNoForce && key < 0) || (tag >= kLegendTag && key == tag - kLegendTag))
            out.push_back(n.id);
    }
    return out;
}

} // namespace trell
