#include "launcher/splash.h"

#include "frame/form/formbuild.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace gv {

SplashWindow::SplashWindow(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Loading....."));
    setFixedSize(twipsRect(0, 0, 7695, 5640).size());
    setFocusPolicy(Qt::StrongFocus);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
    m_timer.setSingleShot(true);
    m_timer.setInterval(3000);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::finish);
    m_timer.start();
}

void SplashWindow::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    // Hidden before the main window opens, so no message of its start-up is shown under the splash; closed after
    // it, so the program never sees itself without a window.
    hide();
    emit finished();
    close();
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    if (!event->text().isEmpty())
        finish();
    else
        QWidget::keyPressEvent(event);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activateWindow();
    setFocus();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect picture = twipsRect(120, 120, 7455, 5400);
    // The sky from dark to pale green, one solid row at a time (a gradient brush is filled on a pool of threads
    // that the first frame would wait to start).
    const QColor top(0, 96, 48), bottom(180, 220, 190);
    const int rows = qMax(1, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto mix = [&](int a, int b) { return a + (b - a) * y / rows; };
        p.fillRect(
            QRect(picture.left(), picture.top() + y, picture.width(), 1),
            QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue())));
    }
    const QRect logo = twipsRect(480, 360, 1095, 1095);
    p.fillRect(logo, Qt::white);
    p.setPen(QPen(QColor(0, 96, 48), 3));
    p.drawRect(logo.adjusted(2, 2, -2, -2));
    QFont font = p.font();
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.drawText(logo, Qt::AlignCenter, QStringLiteral("G"));
    p.setPen(Qt::white);
    p.drawText(picture.adjusted(0, 0, 0, -60), Qt::AlignCenter, QStringLiteral("Graventa"));
    font.setPixelSize(16);
    font.setBold(false);
    p.setFont(font);
    p.drawText(picture.adjusted(0, 70, 0, 0), Qt::AlignCenter,
               QStringLiteral("Soil mechanics and materials testing laboratories\nVersion 1.0.0"));
    p.drawText(picture.adjusted(0, 0, -12, -8), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Press any key to continue"));
}

} // namespace gv
