#pragma once
// The force colour editor, and the colour swatch it shares with the force editor.

#include "gui/base/edit_scheme.h"

#include <QColor>
#include <QFrame>

class QLineEdit;
class QPushButton;

namespace trell {

// A small square filled with one colour; a click on it is reported.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);
    void setColor(const QColor& c);
    QColor color() const { return m_color; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_color;
};

// The colour a force colour record draws with: its red, green and blue bytes.
QColor powColor(const TS13PowColor& c);

class TfrmPowColor : public EditorDialog {
    Q_OBJECT
public:
    TfrmPowColor(EditorContext ctx, QWidget* parent = nullptr);

    void GetColor(int index) { Get(index); }
    void SetColor(int index) { Set(index); }
    void SetColorArr() { SetArr(); }

    QLineEdit* edtR = nullptr;
    QLineEdit* edtG = nullptr;
    QLineEdit* edtB = nullptr;
    ColorSwatch* shpColor = nullptr;
    QPushButton* btnColor = nullptr;

    // The colour the three edits spell; a text that is empty or no component counts as 255.
    QColor editedColor() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pickColor();
};

} // namespace trell
