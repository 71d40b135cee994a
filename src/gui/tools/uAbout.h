#pragma once
// "关于": the program's icon and title, its version and the versions of the game (PK edition)
// whose files it reads and writes.

#include <QDialog>

class QLabel;
class QPushButton;

namespace trell {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // The versions of the game's PK edition the program supports.
    static QString supportedGameVersions();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblGameVersions;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace trell
