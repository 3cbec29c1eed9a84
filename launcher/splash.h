#pragma once
// The launcher's splash window: borderless, centred, for 3000 ms or until a key is pressed.
#include <QTimer>
#include <QWidget>

namespace gv {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);
    // Ends the splash (once): it closes and finished() is emitted.
    void finish();
    QTimer *timer() { return &m_timer; }

signals:
    void finished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTimer m_timer;
    bool m_finished = false;
};

} // namespace gv
