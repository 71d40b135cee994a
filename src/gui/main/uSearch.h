#pragma once
// The search dialog "查找": a category (column), the text to find and whether to match fuzzily.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QCheckBox;
class QPushButton;

namespace trell {

// The last search, kept for the whole run.
struct TSearchRule {
    int AIndex = 0;
    QString Str;
    bool FindType = true; // 模糊查找
};

class TfrmSearch : public QDialog {
    Q_OBJECT
public:
    // Offers `categories`, selects the second one, and shows the rule's text and fuzzy flag.
    TfrmSearch(const QStringList& categories, const TSearchRule& rule, QWidget* parent = nullptr);

    // The rule as the user left it (valid after OK).
    TSearchRule rule() const;

    QComboBox* cbb1;
    QLineEdit* edtText;
    QCheckBox* chk1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace trell
