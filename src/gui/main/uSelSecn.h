#pragma once
// "选择剧本": the built-in and DLC scenarios of the game, each item carrying its scenario id.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace trell {

class TfrmSelSecn : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelSecn(QWidget* parent = nullptr);

    int chosenId() const;
    QString chosenName() const;

    QComboBox* cbbSec;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* e) override;
};

// The scenario ids the dialog offers, in its order: 0 to 10, 30 to 35, 100 to 102.
QList<int> selectableScenarioIds();

} // namespace trell
