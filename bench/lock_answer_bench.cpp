// The "in use" answer while another program holds the project file: from the user's press to the answer box, on the
// triaxial program's toolbar Save and its preview's brand choice, and on the launcher's Edit, each under a reader's
// lock (a transaction that has read the header) and a writer's (one that has written it, not yet committed).
// Prints the median and worst milliseconds of a few runs and whether the answer came within a second.
#include "bench/lockedroutes.h"
#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/projectheader.h"
#include "launcher/byhand.h"
#include "launcher/catalog.h"
#include "launcher/folderlists.h"
#include "launcher/labwindow.h"
#include "launcher/testfolder.h"
#include "launcher/mainwindow.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "programs/registry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace gv {
namespace {

constexpr int kRuns = 5;

void showWindow(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowExposed(window);
}

// The triaxial program on its fixture project: the toolbar's Save, then the preview's brand choice.
bool programRoutes(const QString &folder, AnswerClock &clock)
{
    const auto &entries = programEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [](const ProgramEntry &e) { return e.name == QStringLiteral("Triaxial"); });
    if (entry == entries.end())
        return false;
    const QString path = QDir(folder).filePath(entry->prefix + QStringLiteral("Locked.mdb"));
    if (!entry->makeFixture(folder, path))
        return false;
    std::unique_ptr<TestForm> form = entry->makeForm();
    form->Form_Load();
    if (form->projectPath() != path)
        return false;
    showWindow(form.get());

    auto *save = form->findChild<QToolButton *>(QStringLiteral("tblMenuButton2"));
    if (!save)
        return false;
    for (const HeldAs kind : {HeldAs::Reader, HeldAs::Writer})
        report("Triaxial: toolbar Save", kind,
               timeRoute(
                   clock, kind, path, kRuns, [] {}, [&] { byhand::press(save); }));

    QPushButton *previewButton = nullptr;
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text().remove(u'&') == QLatin1String("Print Preview"))
            previewButton = b;
    if (!previewButton)
        return false;
    byhand::press(previewButton); // the preview opens as from its button; only the brand choice is timed
    PreviewWindow *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<PreviewWindow *>(w); p && p->isVisible())
            preview = p;
    auto *brands = preview ? preview->findChild<QComboBox *>(QStringLiteral("imgcbList")) : nullptr;
    if (!brands || brands->count() < 2)
        return false;
    showWindow(preview);
    for (const HeldAs kind : {HeldAs::Reader, HeldAs::Writer}) {
        const RouteTimes t = timeRoute(
            clock, kind, path, kRuns, [] {},
            [&] {
                brands->setFocus();
                // Another brand than the one shown, whether or not a refused choice goes back to the one before.
                QTest::keyClick(brands, brands->currentIndex() + 1 < brands->count() ? Qt::Key_Down : Qt::Key_Up);
                byhand::settle();
            });
        report("Triaxial: preview brand choice", kind, t);
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form.get() && w->isVisible())
            w->close();
    form.reset();
    return true;
}

// The launcher's laboratory window on the project: its entry chosen, a place typed, then "Edit".
bool launcherEdit(const QString &folder, AnswerClock &clock)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Sample/WATER_dam.mdb"));
    if (!makeLauncherProject(path))
        return false;
    MainWindow window;
    window.resize(1280, 960);
    window.show();
    window.showLabWindow();
    LabListWindow *lab = window.labWindow();
    if (!QTest::qWaitFor([&] { return !lab->pathText().isEmpty(); }, 2000))
        return false;
    byhand::settle();
    byhand::clickNode(lab->tree(), lab->node(QStringLiteral("wt")));
    if (!byhand::clickEntry(lab->fileList(), QStringLiteral("WATER_dam.mdb")))
        return false;
    QPushButton *edit = lab->button(QStringLiteral("cmdEdit"));
    QLineEdit *location = lab->box(QStringLiteral("txtLocation"));
    if (!edit || !location)
        return false;
    int typed = 0;
    for (const HeldAs kind : {HeldAs::Reader, HeldAs::Writer})
        // A place typed afresh before each run, so every press has a change to write.
        report("Launcher: Edit", kind,
               timeRoute(
                   clock, kind, path, kRuns,
                   [&] { byhand::type(location, QStringLiteral("Khon Kaen %1").arg(++typed)); },
                   [&] { byhand::press(edit); }));
    return true;
}

} // namespace
} // namespace gv

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gv::TestProgramFolder folder;
    const QString programFolder = folder.path();
    // Two brands, so the preview has another one to choose.
    if (!gv::ensureBrandDatabase(programFolder).isEmpty())
        return 0;
    {
        gv::Database brands;
        brands.open(gv::brandDatabasePath(programFolder));
        for (const QStringList &b : {QStringList{"G1", "Geo Lab", "geo.png"}, QStringList{"B2", "Beta", "beta.png"}}) {
            QImage logo(8, 8, QImage::Format_RGB32);
            logo.fill(Qt::green);
            logo.save(programFolder + QStringLiteral("BrandList/") + b[2]);
            brands.exec(QStringLiteral("INSERT INTO BrandList1 (Key_ID, Name, BrandPath) VALUES (?, ?, ?)"), b);
        }
    }
    gv::AnswerClock clock;
    std::printf("the \"in use\" answer, from the press to the box (%d runs each):\n", gv::kRuns);
    if (!gv::programRoutes(programFolder, clock))
        std::printf("lock_answer_bench: the triaxial program's routes could not be worked\n");
    if (!gv::launcherEdit(programFolder, clock))
        std::printf("lock_answer_bench: the launcher's Edit could not be worked\n");
    return 0;
}
