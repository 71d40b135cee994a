/*
 * Keeps each table list's column order and visibility in the settings file and lets the user
 * change them from the header menu. The constructor sets the frozen column count, connects both
 * header menus to headerMenu, applies the saved layout and then saves after every section move.
 * setColumnShown and restoreDefault change the header and then save. columnsText and
 * applyColumnsText convert between the header state and the settings text. m_loading stops saves
 * while a layout is being applied, because moveSection emits sectionMoved.
 */
#include "gui/main/columns_controller.h"

#include "gui/base/table_view.h"
#include "gui/main/main_lists.h"
#include "gui/main/uMain.h"
#include "settings/ini_file.h"
#include "text/list_desc.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStatusBar>

namespace trell {

namespace {

// Settings section with one key per list, named by the list's desc name.
const char* const kSection = "ListColumns";

} // namespace

ColumnsController::ColumnsController(TfrmMain& main)
    : QObject(&main)
    , m_main(main)
{
    for (TableListView* v : m_main.lists().views()) {
        // When the name column is column 1, columns 0 and 1 are frozen; otherwise only column 0
        // is.
        v->setFrozenColumns(v->desc().nameColumn == 1 ? 2 : 1);
        QHeaderView* h = v->horizontalHeader();
        h->setSectionsMovable(true);
        h->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(h, &QWidget::customContextMenuRequested, this,
                [this, v, h](const QPoint& pos) { headerMenu(v)->popup(h->mapToGlobal(pos)); });
        // The frozen part has a header of its own, so it needs its own menu connection; both menus
        // act on the main view v.
        if (QTableView* f = v->frozenView()) {
            QHeaderView* fh = f->horizontalHeader();
            fh->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(fh, &QWidget::customContextMenuRequested, this,
                    [this, v, fh](const QPoint& pos) { headerMenu(v)->popup(fh->mapToGlobal(pos)); });
        }
        // load runs before the sectionMoved connection exists, so the moves that apply the saved
        // text cause no save.
        load(v);
        // Only moves are saved here; hiding and showing save in setColumnShown.
        connect(h, &QHeaderView::sectionMoved, this, [this, v] { save(v); });
    }
}

QMenu* ColumnsController::headerMenu(TableListView* v)
{
    // The menu is owned by the view and deleted when it closes, so every popup is built again with
    // the current checks.
    auto* menu = new QMenu(v);
    menu->setObjectName(QStringLiteral("pmColumns"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QAbstractItemModel* m = v->model();
    QHeaderView* h = v->horizontalHeader();
    // Entries follow the visual order, so the menu matches the screen; c is the logical column
    // that is hidden or shown.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int c = h->logicalIndex(visual);
        QAction* a = menu->addAction(m->headerData(c, Qt::Horizontal).toString());
        a->setObjectName(QStringLiteral("mniColumn%1").arg(c));
        a->setCheckable(true);
        a->setChecked(!h->isSectionHidden(c));
        // Frozen columns appear checked but cannot be unchecked.
        a->setEnabled(c >= v->frozenColumns());
        connect(a, &QAction::toggled, this, [this, v, c](bool on) { setColumnShown(v, c, on); });
    }
    menu->addSeparator();
    QAction* reset = menu->addAction(tr("恢复默认列"));
    reset->setObjectName(QStringLiteral("mniColumnsDefault"));
    connect(reset, &QAction::triggered, this, [this, v] { restoreDefault(v); });
    return menu;
}

void ColumnsController::setColumnShown(TableListView* v, int column, bool shown)
{
    // Frozen columns and indices outside the model are ignored.
    if (column < v->frozenColumns() || column >= v->model()->columnCount())
        return;
    // At least one column besides the frozen ones stays.
    QHeaderView* h = v->horizontalHeader();
    // Refuses to hide when no more than frozen + 1 columns are shown. For example, with 2 frozen
    // columns and 3 shown, the last other column stays.
    if (!shown && h->count() - h->hiddenSectionCount() <= v->frozenColumns() + 1)
        return;
    v->setColumnHidden(column, !shown);
    // A column that comes back with almost no width gets 80 pixels so it can be seen.
    if (shown && v->columnWidth(column) < 20)
        v->setColumnWidth(column, 80);
    save(v);
}

void ColumnsController::restoreDefault(TableListView* v)
{
    // Suppresses the sectionMoved saves from the moves below; a single save follows at the end.
    m_loading = true;
    QHeaderView* h = v->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) {
        // Columns are put back in ascending order: once column c is at visual c, later moves only
        // shift sections to its right, so it stays in place.
        if (h->visualIndex(c) != c)
            h->moveSection(h->visualIndex(c), c);
        v->setColumnHidden(c, false);
    }
    m_loading = false;
    v->fitColumns();
    // The default layout gives empty text, so this save removes the list's key.
    save(v);
}

QString ColumnsController::columnsText(const TableListView* v)
{
    const QHeaderView* h = v->horizontalHeader();
    QStringList parts;
    bool isDefault = true;
    // Text is the count, a colon, then logical indices in visual order, with hidden ones prefixed
    // "-". Example: with visual order 0, 2, 1 and 1 hidden, the text is "3:0,2,-1".
    for (int visual = 0; visual < h->count(); ++visual) {
        const int c = h->logicalIndex(visual);
        const bool hidden = h->isSectionHidden(c);
        // Stays true only while every column sits at its own position and is shown.
        isDefault = isDefault && c == visual && !hidden;
        parts << (hidden ? QStringLiteral("-") : QString()) + QString::number(c);
    }
    if (isDefault)
        return {};
    return QString::number(h->count()) + QLatin1Char(':') + parts.join(QLatin1Char(','));
}

bool ColumnsController::applyColumnsText(TableListView* v, const QString& text)
{
    QHeaderView* h = v->horizontalHeader();
    const int colon = text.indexOf(QLatin1Char(':'));
    // Text written for another column count is rejected whole, and the header is left as it is.
    if (colon < 0 || text.left(colon).toInt() != h->count())
        return false;
    const QStringList parts = text.mid(colon + 1).split(QLatin1Char(','));
    if (parts.size() != h->count())
        return false;
    std::vector<int> order;
    std::vector<bool> hidden(std::size_t(h->count()), false), seen(std::size_t(h->count()), false);
    for (const QString& p : parts) {
        bool ok = false;
        const bool off = p.startsWith(QLatin1Char('-'));
        const int c = (off ? p.mid(1) : p).toInt(&ok);
        // An unparsable, out-of-range or repeated index rejects the text before anything moves.
        if (!ok || c < 0 || c >= h->count() || seen[std::size_t(c)])
            return false;
        seen[std::size_t(c)] = true;
        // The frozen columns stay first and shown.
        if (c < v->frozenColumns() && (int(order.size()) != c || off))
            return false;
        hidden[std::size_t(c)] = off;
        order.push_back(c);
    }
    // Changes start only after every part is valid. Moving in ascending visual order keeps the
    // positions already set.
    for (int visual = 0; visual < int(order.size()); ++visual)
        h->moveSection(h->visualIndex(order[std::size_t(visual)]), visual);
    for (int c = 0; c < h->count(); ++c)
        v->setColumnHidden(c, hidden[std::size_t(c)]);
    return true;
}

void ColumnsController::load(TableListView* v)
{
    IniFile ini;
    // Without a readable settings file, the layout stays as built.
    if (!ini.load(m_main.ini().IniFile))
        return;
    const QString text = ini.readString(QString::fromLatin1(kSection), v->desc().name, QString());
    if (text.isEmpty())
        return;
    m_loading = true;
    // The result is ignored. Text that does not fit leaves the built layout, and its key stays
    // until the next save.
    applyColumnsText(v, text);
    m_loading = false;
}

void ColumnsController::save(TableListView* v)
{
    // No save while a layout is being applied, and none when no settings file path is set.
    if (m_loading || m_main.ini().IniFile.isEmpty())
        return;
    IniFile ini;
    QString error;
    // If loading fails, the error shows in the status bar for 8 seconds and nothing is written.
    if (!ini.load(m_main.ini().IniFile, &error)) {
        m_main.statusBar()->showMessage(error, 8000);
        return;
    }
    const QString text = columnsText(v);
    const QString section = QString::fromLatin1(kSection);
    if (text.isEmpty()) {
        // When removeKey returns false, the file is not written.
        if (!ini.removeKey(section, v->desc().name))
            return;
    } else {
        // Unchanged text skips the write.
        if (ini.readString(section, v->desc().name, QString()) == text)
            return;
        ini.writeString(section, v->desc().name, text);
    }
    if (!ini.save(&error))
        m_main.statusBar()->showMessage(tr("列的设置没有保存：%1").arg(error), 8000);
}

} // namespace trell
