/*
 * Builds the launcher's frame around a QMdiArea whose permanent child, the laboratory window, does
 * the project work; most File menu entries only pass a command on to it. Activation reaches
 * labActivated() by two routes, the area's signal and a zero timer started in showEvent(), and
 * m_labActivated tells the first start from a later return. Once the installation is found
 * incomplete, m_ending blocks that activation and the header reread while the program exits. The
 * brand list and the About box are made on demand and held in QPointers, which turn null when the
 * window is deleted. Every close passes through closeEvent(), where the laboratory window can
 * refuse it.
 */
#include "launcher/mainwindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "frame/project/connections.h"
#include "frame/form/formbuild.h"
#include "frame/form/helpwindow.h"
#include "launcher/brandeditor.h"
#include "launcher/filemanager.h"
#include "launcher/labwindow.h"
#include "platform/colors.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace gv {

namespace {
// Drawn at 65 x 65 pixels to match the label that shows it: 975 twips at 15 to the pixel is 65, so
// the label's scaling leaves the drawing as it is.
QPixmap suiteIcon()
{
    QPixmap pixmap(65, 65);
    pixmap.fill(QColor(0, 96, 0));
    QPainter p(&pixmap);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("G"));
    return pixmap;
}

// Uses the full primary screen, not the one the launcher is on, and needs the widget's final size.
// On a 1920 x 1080 screen the 382 x 237 About box goes to (769, 421). Without a screen the widget
// stays where it is.
void centre(QWidget *w)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        w->move((screen->geometry().width() - w->width()) / 2, (screen->geometry().height() - w->height()) / 2);
}
} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Graventa"));
    // OK and the close button both delete the box, which empties m_about in the main window;
    // showAbout() relies on that to know when to build a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsRect(0, 0, 5730, 3555).size());
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(twipsRect(240, 240, 975, 975));
    icon->setScaledContents(true);
    icon->setPixmap(suiteIcon());
    QLabel *title = placeLabel(this, QStringLiteral("Graventa"), 1400, 240, 3900, 330);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    title->setFont(bold);
    setColors(title, QColor(), bgr(0x00800080));
    QLabel *version = placeLabel(this, QStringLiteral("Version 1.0.0"), 1400, 600, 3900, 255);
    version->setObjectName(QStringLiteral("lblVersion"));
    setColors(version, QColor(), bgr(0x00C00000));
    QLabel *description = placeLabel(this, QStringLiteral("This product consist of :"), 1400, 900, 3900, 255);
    description->setObjectName(QStringLiteral("lblDescription"));
    auto *parts = new QTextEdit(this);
    parts->setObjectName(QStringLiteral("txtDescription"));
    parts->setGeometry(twipsRect(1400, 1170, 4080, 780));
    parts->setReadOnly(true);
    setColors(parts, Qt::white, bgr(0x00C00000));
    parts->setPlainText(QStringLiteral("   - Soil Machanics Laboratory\r\n   - Materials Testing Laboratory\r\n"
                                       "   - Internet Help System"));
    // Two frames make one engraved line: grey is 1 pixel high at y 136 (2040 / 15), and white
    // follows directly below at 137, 2 pixels high.
    auto *grey = new QFrame(this);
    grey->setGeometry(twipsRect(120, 2040, 5450, 15));
    grey->setStyleSheet(QStringLiteral("background: #808080"));
    auto *white = new QFrame(this);
    white->setGeometry(twipsRect(120, 2055, 5450, 30));
    white->setStyleSheet(QStringLiteral("background: #FFFFFF"));
    QLabel *warning =
        placeLabel(this,
                   QStringLiteral("Warning : The main objective of this computer program is to develop for "
                                  "acadamy. If anyone used to the other objective, we don't reponsibility "
                                  "of result from this program."),
                   240, 2160, 3800, 1200);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setWordWrap(true);
    setColors(warning, QColor(), bgr(0x00000080));
    QPushButton *ok = placeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 4200, 2300, 1260, 345);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton *info =
        placeButton(this, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."), 4200, 2800, 1260, 345);
    connect(info, &QPushButton::clicked, this, &AboutBox::StartSysInfo);
    centre(this);
}

void AboutBox::StartSysInfo()
{
    Messages::show(this, QString(), QStringLiteral("System information is unavailable at this time."));
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent),
      m_area(new QMdiArea(this)),
      m_lab(new LabListWindow),
      m_labSub(nullptr),
      m_fileMenu(nullptr),
      m_helpMenu(nullptr)
{
    setObjectName(QStringLiteral("MDIFrmMain"));
    setWindowTitle(QStringLiteral("Graventa V 1.0.0"));
    m_area->setBackground(QApplication::palette().color(QPalette::Dark));
    setCentralWidget(m_area);
    // The brand list opens in its own size over the maximised laboratory window.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // The menus must exist before the laboratory window can ask for the File menu, since
    // m_fileMenu is null until this call.
    buildMenus();
    // Always maximised inside the frame: no title bar of its own, nor window buttons in the menu bar.
    m_labSub = m_area->addSubWindow(m_lab, Qt::FramelessWindowHint);
    m_labSub->setWindowTitle(m_lab->windowTitle());
    m_labSub->showMaximized();
    // The laboratory window's activation runs when it becomes the active child after another one (or first).
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        // Qt passes null when no child is active any more. m_lastActive is left alone then, so
        // laboratory, null, laboratory is no new activation, while laboratory, brand list,
        // laboratory is one. A deleted brand list turns m_lastActive null, which also differs from
        // the laboratory window.
        if (!w)
            return;
        const bool fromOther = m_lastActive != w;
        m_lastActive = w;
        if (w == m_labSub && fromOther)
            labActivated();
    });
    // popup() takes screen coordinates, so the signal has to carry a global point.
    connect(m_lab, &LabListWindow::fileMenuRequested, this, [this](const QPoint &at) { m_fileMenu->popup(at); });
    connect(m_lab, &LabListWindow::installationIncomplete, this, [this] {
        // The launcher ends at once: every window closes and no further handler runs.
        m_ending = true;
        // The zero timer lets the signal's sender and its callers return before the event loop
        // ends. exit() sends no close event, so closeEvent() asks nothing, and the 1 becomes the
        // return value of app.exec() in main().
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    m_fileMenu->setObjectName(QStringLiteral("mnFile"));
    // The object name identifies an entry independently of its caption; the tests find entries by
    // it. The context object ends the connection when it is destroyed, so a handler cannot run on
    // a deleted window.
    auto add = [](QMenu *menu, const char *name, const QString &caption, auto handler, QObject *context) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, context, handler);
        return a;
    };
    add(
        m_fileMenu, "mnNew", QStringLiteral("&New Project"), [this] { m_lab->newProject(); }, this);
    m_fileMenu->addSeparator();
    using Mode = ProjectFileManager::Mode;
    add(
        m_fileMenu, "mnRen", QStringLiteral("&Rename Project"), [this] { m_lab->showFileManager(Mode::Rename); }, this);
    add(
        m_fileMenu, "mnSaveAs", QStringLiteral("Save Project &As"), [this] { m_lab->showFileManager(Mode::SaveAs); },
        this);
    add(
        m_fileMenu, "mnDelete", QStringLiteral("&Delete Project"), [this] { m_lab->showFileManager(Mode::Delete); },
        this);
    m_fileMenu->addSeparator();
    add(
        m_fileMenu, "mnBrand", QStringLiteral("Brand List"), [this] { showBrandList(); }, this);
    m_fileMenu->addSeparator();
    // Exit closes the window first, so unsaved general data is asked about as on the window's own close.
    add(
        m_fileMenu, "mnExit", QStringLiteral("E&xit"),
        [this] {
            // close() returns false when closeEvent() ignores the event, so answering Cancel
            // leaves both the window and the program running.
            if (close())
                QCoreApplication::quit();
        },
        this);

    m_helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    m_helpMenu->setObjectName(QStringLiteral("mnHelp"));
    add(
        m_helpMenu, "mnOnline", QStringLiteral("Instruction Online"), [this] { showInstructions(); }, this);
    add(
        m_helpMenu, "mncontact", QStringLiteral("Contact Us"), [this] { showContact(); }, this);
    m_helpMenu->addSeparator();
    add(
        m_helpMenu, "mnAbout", QStringLiteral("About Graventa"), [this] { showAbout(); }, this);
}

// Show events can come more than once, for instance after the frame was minimised, so the timer
// checks m_labActivated when it fires. It also does nothing if the area's signal got there first.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The laboratory window is active from the start: its activation runs once the frame shows.
    QTimer::singleShot(0, this, [this] {
        if (!m_labActivated)
            labActivated();
    });
}

void MainWindow::labActivated()
{
    if (m_ending)
        return;
    // Only the first activation starts afresh; a return (from the brand list) keeps the test, data and project.
    const bool returning = m_labActivated;
    // Set before activate() runs: should an event loop turn inside that call, the timer from
    // showEvent() finds the flag set and does not begin a second first activation.
    m_labActivated = true;
    // A false result keeps labReady from being emitted, so listeners hear only of activations that
    // succeeded.
    if (m_lab->activate(returning))
        emit labReady();
}

void MainWindow::showLabWindow()
{
    m_area->setActiveSubWindow(m_labSub);
}

void MainWindow::showBrandList()
{
    if (!m_brandSub) {
        m_brands = new BrandListWindow;
        // Read before the window joins the area, because the sub-window's layout resizes its
        // content from then on.
        const QSize own = m_brands->size();
        m_brandSub = m_area->addSubWindow(m_brands);
        // Closing deletes the sub-window together with the editor it owns. Both QPointers then
        // turn null, and the next call builds a fresh editor.
        m_brandSub->setAttribute(Qt::WA_DeleteOnClose);
        m_brandSub->setWindowTitle(m_brands->windowTitle());
        connect(m_brands, &BrandListWindow::closed, m_brandSub, &QMdiSubWindow::close);
        // Shown before measuring, since the border and title size below is the difference between
        // the laid-out sub-window and its content.
        m_brandSub->showNormal();
        // Its own size where the frame has room, centred in the frame, never partly outside it.
        const QRect room = m_area->viewport()->rect();
        const QSize frame = m_brandSub->size() - m_brandSub->widget()->size(); // the child window's border and title
        // Example: a 640 x 440 editor with 8 x 34 of border and title needs 648 x 474, and in a
        // 1280 x 800 room it sits at (316, 163). A 552 x 330 room cuts it to 552 x 330 at (0, 0).
        const QSize size = (own + frame).boundedTo(room.size());
        m_brandSub->setGeometry(
            QRect(QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size));
    }
    // For an editor already open, this undoes a minimised or maximised state before it is brought
    // forward.
    m_brandSub->showNormal();
    m_area->setActiveSubWindow(m_brandSub);
}

void MainWindow::showInstructions()
{
    // The folder is joined without a separator, so ProgramFolder() has to end in a slash. The file
    // is checked first because a true result from openUrl() only means the request was handed to
    // the desktop.
    const QString page = ProgramFolder() + QStringLiteral("TextEdition/instructions.htm");
    if (!QFileInfo(page).isFile()) {
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The instructions page \"%1\" was not found.").arg(page),
                       Messages::Icon::Critical);
        return;
    }
    // Without a browser the page shows in the window the help pages show in.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        showHelpWindow(m_instructions, QStringLiteral("Instruction Online"), page, this);
}

void MainWindow::showContact()
{
    const QString page = ProgramFolder() + QStringLiteral("TextEdition/contactus.htm");
    if (!QFileInfo(page).isFile()) {
        Messages::show(this, QStringLiteral("Warning"),
                       QStringLiteral("The contact page \"%1\" was not found.").arg(page), Messages::Icon::Critical);
        return;
    }
    // Unlike the instructions, this page goes straight to the help window without trying the
    // browser.
    showHelpWindow(m_contact, QStringLiteral("Contact Us"), page, this);
}

void MainWindow::showAbout()
{
    // While the box is open, a second call only raises the same one.
    if (!m_about)
        m_about = new AboutBox(this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange comes on losing activation as well as gaining it, and isActiveWindow()
    // keeps only the gain. Closing a message box also gives activation back, so rereadHeader()
    // must not raise the same message on each call. Before the first activation there is no header
    // to read again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_lab && m_labActivated && !m_ending)
        m_lab->rereadHeader();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The order matters: changes belonging to a project file are asked about first, and a Cancel
    // there skips the second question. The second covers typing that is in no file; its argument
    // completes the sentence "No: drop it and close the program.", and Yes there keeps the typing
    // and the launcher open.
    if (m_lab &&
        (!m_lab->confirmUnsavedGeneralData() || !m_lab->confirmDropTyping(QStringLiteral("close the program")))) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace gv
