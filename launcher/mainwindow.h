#pragma once
// The launcher's main window "Graventa V 1.0.0": the laboratory window inside, the File and Help menus,
// the brand list, the contact page and the About box.
#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include "frame/form/helpwindow.h"
#include "launcher/brandeditor.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace gv {

class BrandListWindow;
class HelpWindow;
class LabListWindow;

// The About box: the suite, its parts, the academic-use warning, "OK" and "System Info...".
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
    // "System Info...": there is no system information program here, so the box says so.
    void StartSysInfo();
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the menus and opens the laboratory window, maximised; activation runs when it first shows.
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    LabListWindow *labWindow() const { return m_lab; }
    QMdiArea *area() const { return m_area; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    BrandListWindow *brandWindow() const { return m_brands; }
    AboutBox *aboutBox() const { return m_about; }
    HelpWindow *contactWindow() const { return m_contact; }
    HelpWindow *instructionsWindow() const { return m_instructions; }

    // "Brand List": shows the brand list editor as a child window (loading it if needed).
    void showBrandList();
    // "Instruction Online": opens the instructions page in the desktop's browser.
    void showInstructions();
    // "Contact Us": the contact page in the help window.
    void showContact();
    // "About Graventa": the About box, not modal.
    void showAbout();
    // Brings the laboratory window to the front, which activates it (support folders, start folder).
    void showLabWindow();

signals:
    // The laboratory window was activated and is ready for the user.
    void labReady();

protected:
    void showEvent(QShowEvent *event) override;
    // General data typed and not saved asks before the launcher closes.
    void closeEvent(QCloseEvent *event) override;
    // Back at the launcher, the shown project's header is read again: a program may have saved it meanwhile.
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void labActivated();
    QMdiArea *m_area;
    LabListWindow *m_lab;
    QMdiSubWindow *m_labSub;
    QPointer<QMdiSubWindow> m_brandSub;
    QPointer<QMdiSubWindow> m_lastActive;
    QPointer<BrandListWindow> m_brands;
    QPointer<AboutBox> m_about;
    QPointer<HelpWindow> m_contact;
    QPointer<HelpWindow> m_instructions; // the instructions page, where no browser opens it
    QMenu *m_fileMenu;
    QMenu *m_helpMenu;
    bool m_ending = false;
    bool m_labActivated = false;
};

} // namespace gv
