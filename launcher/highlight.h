#pragma once
// The graphical buttons of the launcher: light green, green under the mouse until the pointer crosses a
// reset area (the window's background), several possibly green at once.
#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

namespace gv {

class ButtonHighlighter : public QObject {
    Q_OBJECT
public:
    explicit ButtonHighlighter(QObject *parent = nullptr);
    // Gives the button the base colour and turns it green when the mouse moves over it.
    void addButton(QPushButton *button);
    // Moving the mouse over this widget's own area sets every button back to the base colour.
    void addResetArea(QWidget *area);
    // Sets all buttons back to the base colour.
    void ResetButtonHighlights();
    // The back colour a button shows now.
    static QColor backColor(const QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPushButton *> m_buttons;
    QList<QWidget *> m_areas;
};

// Base and highlight colours of the graphical buttons.
QColor buttonBaseColor();
QColor buttonHoverColor();

} // namespace gv
