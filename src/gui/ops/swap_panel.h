#pragma once
// The group "批量武将对换": officer swap (single and batch), the batch list, the swap history, the
// city membership swap and the explanation texts. One panel serves both officer lists: the main
// window moves it into the side panel of the officer list of the mode shown.

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QPlainTextEdit;
class QTabWidget;
class QGroupBox;

namespace trell {

struct RepBatchRow;

class SwapPanel : public QWidget {
    Q_OBJECT
public:
    explicit SwapPanel(QWidget* parent = nullptr);

    // The city choosers: the first 60 city names, then "无", which is selected.
    void fillCityChoosers(const QStringList& cityNames);

    // The batch list lvRepBat: its rows as typed ("源", "目标"), a new row numbered by the rows
    // before it, and "删除所选" (the rows left keep their numbers).
    std::vector<RepBatchRow> batchRows() const;
    void addBatchRow(const QString& source, const QString& sourceName, const QString& target,
                     const QString& targetName);
    void removeSelectedBatchRows();
    // Lines appended to the history memo mmoReInfo.
    void appendHistory(const QStringList& lines);

    QGroupBox* grpSwap;
    QLineEdit* edtInitS;
    QLineEdit* edtInitD;
    QPushButton* btnGenRep;
    QPushButton* btnAdd;
    QPushButton* btnBat;
    QTabWidget* tabsBatch;
    QTreeWidget* lvRepBat;
    QPlainTextEdit* mmoReInfo;
    QGroupBox* grpCity;
    QComboBox* cbbCityS;
    QComboBox* cbbCityD;
    QPushButton* btnCityRep;
    QGroupBox* grpNotes;
};

} // namespace trell
