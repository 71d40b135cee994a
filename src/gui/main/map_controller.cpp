/*
 * Owns two right-side docks, the city map and the relation picture, tabbed together and toggled
 * from the view menu. Scenario changes only mark the pictures stale; a picture is redrawn when its
 * dock is visible, when it is shown, or before an export. Clicks on the map select cities in the
 * city list. An officer chosen in either officer list moves the relation picture, and one chosen
 * in the relation panel also selects that officer in the list. City positions are stored per
 * scenario in a JSON file beside the settings file.
 */
#include "gui/main/map_controller.h"

#include "doc/scenario_doc.h"
#include "gui/base/busy.h"
#include "gui/base/messages.h"
#include "gui/base/prompter.h"
#include "gui/base/table_view.h"
#include "gui/main/uMain.h"
#include "gui/tools/city_map_panel.h"
#include "gui/tools/relation_panel.h"
#include "util/file_io.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>

namespace trell {

namespace {

// A larger positions file is neither read nor merged.
constexpr qint64 kPositionsFileCap = 4 * 1024 * 1024; // far beyond any number of scenarios

QString officerList(const Scenario& s)
{
    // The PK mode uses lvI_General; every other mode uses lvGeneral.
    return s.mode() == stSecPK ? QStringLiteral("lvI_General") : QStringLiteral("lvGeneral");
}

} // namespace

MapController::MapController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    setObjectName(QStringLiteral("mapController"));
    buildDocks();
    connect(&m_main, &TfrmMain::scenarioShown, this, &MapController::followOpen);
    connect(&m_main.doc(), &ScenarioDoc::changed, this, &MapController::followChange);
    // The relation picture follows the officer in front of either officer list.
    for (const QString& name : {QStringLiteral("lvGeneral"), QStringLiteral("lvI_General")}) {
        if (TableListView* v = m_main.list(name))
            connect(v, &TableListView::recordChosen, this, [this](int r) { showOfficer(r, false); });
    }

    connect(m_map, &CityMapPanel::citySelected, this, [this](int c) { selectCities({c}, false); });
    connect(m_map, &CityMapPanel::cityActivated, this, [this](int c) { selectCities({c}, true); });
    connect(m_map, &CityMapPanel::legendChosen, this,
            [this](int tag) { selectCities(m_map->citiesOfLegend(tag), false); });
    // A drag saves the positions; a relayout saves with forget, which removes this scenario's
    // stored positions.
    connect(m_map, &CityMapPanel::positionsChanged, this, [this] { savePositions(false); });
    connect(m_map, &CityMapPanel::relayoutRequested, this, [this] {
        m_map->relayout();
        savePositions(true);
    });
    connect(m_map, &CityMapPanel::exportRequested, this, [this] { askExport(true); });
    connect(m_rel, &RelationPanel::officerChosen, this, [this](int o) { showOfficer(o, true); });
    connect(m_rel, &RelationPanel::exportRequested, this, [this] { askExport(false); });
}

void MapController::buildDocks()
{
    auto dock = [this](const char* name, const QString& title, QWidget* panel, const char* action,
                       const QKeySequence& key) {
        auto* d = new QDockWidget(title, &m_main);
        d->setObjectName(QString::fromLatin1(name));
        d->setAccessibleName(title);
        d->setWidget(panel);
        m_main.addDockWidget(Qt::RightDockWidgetArea, d);
        // Each dock starts hidden; its toggle action carries the shortcut and goes into the view
        // menu when that menu exists.
        d->hide();
        QAction* toggle = d->toggleViewAction();
        toggle->setObjectName(QString::fromLatin1(action));
        toggle->setShortcut(key);
        if (auto* view = m_main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuView")))
            view->addAction(toggle);
        connect(d, &QDockWidget::visibilityChanged, this, [this, d](bool shown) {
            if (!shown)
                return;
            // The first time, the picture takes a readable share of the window; later the
            // user's size stays.
            if (!d->property("trellSized").toBool() && !d->isFloating()) {
                d->setProperty("trellSized", true);
                // The width is at least 560 pixels: a window 1200 wide gives 720, while one 800
                // wide gives 480 and so 560.
                m_main.resizeDocks({d}, {std::max(560, m_main.width() * 3 / 5)}, Qt::Horizontal);
            }
            refreshShown();
        });
        return d;
    };
    m_map = new CityMapPanel;
    m_mapDock = dock("dockCityMap", tr("势力地图"), m_map, "mniCityMap", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    m_rel = new RelationPanel;
    m_relDock = dock("dockRelations", tr("人物关系"), m_rel, "mniRelations",
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // Tabifying puts the relation dock in the same area as the map, so the two share one place and
    // one is in front at a time.
    m_main.tabifyDockWidget(m_mapDock, m_relDock);
}

void MapController::followOpen()
{
    m_map->setSource(&m_main.scenario(), &m_main.names());
    loadPositions();
    m_rel->setSource(&m_main.scenario(), &m_main.names());
    // Both pictures now match the opened scenario.
    m_mapStale = m_relStale = false;
}

void MapController::followChange(const DocChange&)
{
    // Both pictures are quick to draw; hidden ones wait until they are shown.
    m_mapStale = m_relStale = true;
    refreshShown();
}

void MapController::refreshShown()
{
    if (m_mapStale && m_mapDock->isVisible()) {
        m_map->refresh();
        m_mapStale = false;
    }
    if (m_relStale && m_relDock->isVisible()) {
        m_rel->refresh();
        m_relStale = false;
    }
}

void MapController::selectCities(const std::vector<int>& cities, bool edit)
{
    const QString list = QStringLiteral("lvCity");
    TableListView* v = m_main.list(list);
    // showList must bring the city list to the front, otherwise nothing is selected.
    if (!v || cities.empty() || !m_main.showList(list))
        return;
    v->selectRecords(cities);
    if (edit)
        m_main.openEditor(v);
}

void MapController::showOfficer(int officer, bool selectInList)
{
    // A hidden panel only remembers the officer; the stale mark makes refreshShown draw it when
    // the dock is shown.
    if (!m_relDock->isVisible()) {
        // Drawn when the panel is shown.
        m_rel->setOfficer(officer);
        m_relStale = true;
    } else if (m_rel->officer() != officer || m_relStale) {
        m_rel->showOfficer(officer);
        m_relStale = false;
    }
    if (!selectInList)
        return;
    const QString list = officerList(m_main.scenario());
    TableListView* v = m_main.list(list);
    // The officer is selected only when its row is shown in the list.
    if (v && m_main.showList(list) && v->rowOfRecord(officer) >= 0)
        v->selectRecords({officer});
}

void MapController::askExport(bool map)
{
    const Scenario& s = m_main.scenario();
    if (!s.isOpen())
        return;
    QString proposed = map ? tr("势力地图") : tr("人物关系");
    if (!map && m_rel->officer() >= 0)
        proposed += QStringLiteral("-%1").arg(m_rel->officer());
    const QString path = m_main.prompter().saveFileName(&m_main, map ? tr("导出势力地图") : tr("导出人物关系图"),
                                                        proposed + QStringLiteral(".svg"),
                                                        tr("SVG 图片 (*.svg);;PNG 图片 (*.png)"));
    if (path.isEmpty())
        return;
    // A name typed without an extension is saved as SVG.
    exportPicture(map, QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".svg") : path);
}

bool MapController::exportPicture(bool map, const QString& path)
{
    if (map && m_mapStale)
        m_map->refresh();
    if (!map && m_relStale)
        m_rel->refresh();
    // Only the flag of the picture just drawn is cleared; the other picture keeps its state.
    m_mapStale = m_mapStale && !map;
    m_relStale = m_relStale && map;
    const Picture& pic = map ? m_map->picture() : m_rel->picture();
    QString error;
    // The format check comes first, so a wrong extension is reported even for an empty picture.
    if (pictureFormat(path).isEmpty()) {
        error = tr("图片只能存为 .svg 或 .png。");
    } else if (pic.items.empty()) {
        error = tr("没有可导出的图。");
    } else {
        BusyScope busy(&m_main, tr("导出图片"));
        if (writePicture(pic, path, &error))
            return true;
    }
    m_main.prompter().inform(&m_main, Prompter::Critical, msg::titleError(),
                             tr("无法导出图片“%1”：%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

// ---- positions beside the settings

QString MapController::positionsFile() const
{
    // The file lives in the settings file's directory, so the layouts of all scenarios share one
    // file.
    return QFileInfo(m_main.ini().IniFile).absoluteDir().filePath(QStringLiteral("Trellmoor-map.json"));
}

QString MapController::scenarioKey() const
{
    const TKT_SecInfo& i = m_main.scenario().SecInfo;
    // The key joins the file type, the scenario id and the absolute file name, so the same
    // scenario opened from another place gets its own layout.
    return QStringLiteral("%1|%2|%3").arg(int(i.S_FType)).arg(i.S_ID).arg(QFileInfo(i.S_FileName).absoluteFilePath());
}

void MapController::loadPositions()
{
    QFile f(positionsFile());
    // A missing file has size 0 and then fails to open, which leaves the computed layout.
    if (!m_main.scenario().isOpen() || f.size() > kPositionsFileCap || !f.open(QIODevice::ReadOnly))
        return;
    // A damaged or foreign file only means the layout is computed; it is not touched until the
    // next drag writes it anew.
    const QJsonObject all = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray saved = all.value(QStringLiteral("scenarios")).toObject().value(scenarioKey()).toArray();
    // Exactly one point per city is needed; any other count, or any entry that is not a pair of
    // numbers, leaves the computed layout.
    if (saved.size() != kCityCount)
        return;
    std::vector<QPointF> pos;
    for (const QJsonValue& v : saved) {
        const QJsonArray xy = v.toArray();
        if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
            return;
        pos.emplace_back(xy[0].toDouble(), xy[1].toDouble());
    }
    m_map->setPositions(pos);
}

void MapController::savePositions(bool forget)
{
    if (!m_main.scenario().isOpen())
        return;
    const QString path = positionsFile();
    QJsonObject all;
    QFile f(path);
    // Reading the file first keeps the other scenarios' entries; an unreadable or oversized file
    // starts a new object.
    if (f.size() <= kPositionsFileCap && f.open(QIODevice::ReadOnly))
        all = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    QJsonObject scenarios = all.value(QStringLiteral("scenarios")).toObject();
    if (forget) {
        // Forgetting a layout that was never stored writes nothing.
        if (!scenarios.contains(scenarioKey()))
            return;
        scenarios.remove(scenarioKey());
    } else {
        QJsonArray list;
        for (const QPointF& p : m_map->positions())
            list.append(QJsonArray{p.x(), p.y()});
        scenarios.insert(scenarioKey(), list);
    }
    all.insert(QStringLiteral("version"), 1);
    all.insert(QStringLiteral("scenarios"), scenarios);
    QString error;
    // A failed write is only reported in status panel 1; the map keeps its positions.
    if (!writeFileAtomic(path, {QJsonDocument(all).toJson(QJsonDocument::Indented)}, &error))
        m_main.setStatus(1, tr("无法保存城市位置：%1").arg(error));
}

} // namespace trell
