/*
 * Checks print jobs that end as PDF files, and what happens when the printer module cannot be
 * loaded. Tests draw a two-page report through a job's surface, then end, abort or drop the job
 * and judge the files left in a temporary folder; poppler tools read back text, page sizes and
 * word positions. The loaded module belongs to the whole process, so loading it from other folders
 * is tried in child processes. The print server is shared state too, and the test that changes it
 * sets it back.
 */
#include "platform/printing.h"

#include "platform/builtfoldertesting.h"
#include "platform/printermodule.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Runs a poppler tool on a file and returns its standard output ("" when it failed).
QString runTool(const QString &tool, QStringList args)
{
    QProcess p;
    p.start(tool, args);
    // A tool that cannot start, runs over 30 seconds or exits with an error gives an empty text,
    // so the caller's contains() checks then fail.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool haveTool(const QString &tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

void printThaiReport(gv::Surface &s)
{
    s.setFontName("DilleniaUPC");
    s.setFontSize(16);
    s.setCurrentX(1440);
    s.setCurrentY(2880);
    // LineEnd::Keep leaves the position behind the Thai word, and the next text begins with a
    // blank, so that pdftotext sees two words on one line.
    s.print(QString::fromUtf8("ทดสอบ"), gv::LineEnd::Keep);
    s.print(" Triaxial");
    s.line(500, 5000, 5000, 6000, std::nullopt, gv::LineMode::Box);
    s.newPage();
    s.setOrientation(gv::Orientation::Landscape);
    s.setCurrentX(500);
    s.setCurrentY(500);
    s.print(QString("Page : %1").arg(s.page()));
}

TEST(PrintJob, PdfCarriesThaiTextPagesAndPositions)
{
    if (!haveTool("pdftotext") || !haveTool("pdfinfo"))
        GTEST_SKIP() << "poppler tools are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("Project 1.pdf");
    {
        gv::PrintJob job(path, gv::PrintTo::Pdf);
        EXPECT_FALSE(job.toPrinter());
        EXPECT_EQ(job.destination(), path);
        printThaiReport(job.surface());
        EXPECT_DOUBLE_EQ(job.surface().width(), 16840); // page 2 is landscape
        EXPECT_TRUE(job.surface().endDoc()) << job.errorText().toStdString();
        EXPECT_TRUE(job.ok());
    }
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Project 1.pdf"}); // no temporary left

    const QString text = runTool("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.contains(QString::fromUtf8("ทดสอบ"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Triaxial"));
    EXPECT_TRUE(text.contains("Page : 2"));

    const QString info = runTool("pdfinfo", {"-f", "1", "-l", "2", path});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+2)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page\s+1 size:\s+595 x 842 )"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page\s+2 size:\s+842 x 595 )"))) << info.toStdString();

    // The Thai word's box starts at the print position (1440, 2880) twips plus the 12 pt margin, is one
    // 16 pt line high (1.18 x 320 twips) and ends where "Triaxial" (after a blank) begins.
    const QString bbox = runTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
    // The raw string needs the delimiter re because the pattern itself contains )" after each
    // number. Captures 1 to 4 are xMin, yMin, xMax and yMax, in points.
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re" +
                                  QRegularExpression::escape(QString::fromUtf8("ทดสอบ")));
    const auto m = word.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    // 1440 twips / 20 = 72 pt across and 2880 / 20 = 144 pt down, so with the margin the box
    // should start at 84 and 156.
    EXPECT_NEAR(m.captured(1).toDouble(), 12 + 72, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 12 + 144, 0.5);
    EXPECT_NEAR(m.captured(4).toDouble() - m.captured(2).toDouble(), 1.18 * 16, 0.3);
    const double thaiEnd = m.captured(3).toDouble();
    const QRegularExpression next(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="[\d.]+" yMax="[\d.]+">Triaxial)re");
    const auto n = next.match(bbox);
    ASSERT_TRUE(n.hasMatch()) << bbox.toStdString();
    // The gap is one blank: less than 2 pt would mean it was lost, more than 6 pt that the second
    // text did not continue the first.
    EXPECT_GT(n.captured(1).toDouble(), thaiEnd + 2);
    EXPECT_LT(n.captured(1).toDouble(), thaiEnd + 6);
}

TEST(PrintJob, AbortedOrUnfinishedDocumentsLeaveNothingBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("aborted.pdf");
    {
        gv::PrintJob job(path, gv::PrintTo::Pdf);
        printThaiReport(job.surface());
        job.surface().abortDoc();
        EXPECT_FALSE(job.ok());
        EXPECT_FALSE(job.errorText().isEmpty());
    }
    {
        gv::PrintJob job(path, gv::PrintTo::Pdf);
        printThaiReport(job.surface()); // dropped without endDoc
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // An earlier PDF of the same name stays as it was when the new document is aborted.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous report");
    old.close();
    {
        gv::PrintJob job(path, gv::PrintTo::Pdf);
        printThaiReport(job.surface());
        job.surface().abortDoc();
        // endDoc() after an abort must fail and commit nothing. The old file survives because
        // QSaveFile writes to a temporary and replaces the target only at commit().
        EXPECT_FALSE(job.surface().endDoc());
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("previous report"));
}

TEST(PrintJob, UnwritableTargetAndEmptyDocumentReportErrors)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("notafolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath("notafolder/report.pdf"); // its folder is a file
    // The constructor does not open the file, so the job starts without error; the failure comes
    // from beginPage() once drawing starts, and its text carries the path.
    gv::PrintJob job(path, gv::PrintTo::Pdf);
    printThaiReport(job.surface());
    EXPECT_FALSE(job.surface().endDoc());
    EXPECT_FALSE(job.ok());
    EXPECT_TRUE(job.errorText().contains("report.pdf")) << job.errorText().toStdString();
    EXPECT_FALSE(QFile::exists(path));

    gv::PrintJob empty(dir.filePath("empty.pdf"), gv::PrintTo::Pdf);
    EXPECT_FALSE(empty.surface().endDoc());
    EXPECT_FALSE(empty.errorText().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.pdf")));
}

TEST(PrintJob, PdfPageMetricsAreA4WithPrintableArea)
{
    QTemporaryDir dir;
    gv::PrintJob job(dir.filePath("m.pdf"), gv::PrintTo::Pdf);
    const gv::Surface &s = job.surface();
    // A4 as whole points (595 x 842 pt), 12 pt margins: twips are points x 20.
    EXPECT_DOUBLE_EQ(s.width(), 595 * 20);
    EXPECT_DOUBLE_EQ(s.height(), 842 * 20);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), (595 - 24) * 20);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), (842 - 24) * 20);
    // With a default printer defaultPageMetrics() gives that printer's page, so the A4 numbers are
    // checked only without one: (595 - 24) x 20 = 11420.
    if (!gv::hasDefaultPrinter()) {
        const gv::PageMetrics m = gv::defaultPageMetrics();
        EXPECT_DOUBLE_EQ(m.width, 11900);
        EXPECT_DOUBLE_EQ(m.scaleWidth, 11420);
    }
}

TEST(PrintJob, WithoutAPrintServiceTheReportIsWrittenAsAPdfThatSaysWhy)
{
    QTemporaryDir dir;
    gv::setPrintServer(dir.filePath("no-scheduler.sock")); // nothing listens there
    const QString path = dir.filePath("Project 2.pdf");
    {
        // Also false when the module cannot be loaded; the pdfReason() check below tells the two
        // apart, since a failed load leaves the reason at Asked.
        EXPECT_FALSE(gv::printServiceRunning());
        gv::PrintJob job(path);
        EXPECT_FALSE(job.toPrinter());
        EXPECT_EQ(job.pdfReason(), gv::PdfReason::NoPrintService);
        printThaiReport(job.surface());
        EXPECT_TRUE(job.surface().endDoc()) << job.errorText().toStdString();
        EXPECT_EQ(job.jobId(), 0);
    }
    gv::setPrintServer({});
    EXPECT_TRUE(QFile::exists(path));
    gv::PrintJob asked(path, gv::PrintTo::Pdf);
    EXPECT_EQ(asked.pdfReason(), gv::PdfReason::Asked);
}

// In a fresh process (the module is loaded once a process): the printer module looked for only in `folder`, which
// holds `content` as the module file ("" for none). Exits 0 when printing behaves as `loads` says, else 1 with why.
[[noreturn]] void printWithModuleIn(const QString &folder, const QByteArray &content, bool loads)
{
    qunsetenv("GV_PROGRAM_FOLDER"); // the test executable's own folder has no module
    const QString module = folder + "/" + gv::kPrinterModuleFile;
    if (!content.isEmpty()) {
        QFile f(module);
        // Exit code 2 marks a module file that could not be written, 1 a wrong behaviour; the
        // death test accepts only 0.
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            std::_Exit(2);
    }
    // Set before the first call that needs the module: once a back end is loaded, printerBackend()
    // returns it without looking at the folder again.
    gv::setPrinterModuleFolder(folder);
    const QString error = gv::printerModuleError();
    bool as = error.isEmpty() == loads;
    if (!loads) {
        gv::PrintJob job(folder + "/report.pdf");
        printThaiReport(job.surface());
        as = as && !job.ok() && !job.surface().endDoc() && job.errorText() == error &&
             error.contains("printer support") && !QFile::exists(folder + "/report.pdf") && !gv::hasDefaultPrinter() &&
             !gv::printServiceRunning();
        gv::setPrintServer({}); // harmless without the module
    }
    // Printed on success too, with an empty reason, since EXPECT_EXIT looks for "error: " on
    // standard error in each case.
    std::fprintf(stderr, "error: %s\n", qPrintable(error));
    std::_Exit(as ? 0 : 1);
}

TEST(PrintJobDeathTest, WithoutAWorkingPrinterModuleNothingIsPrintedAndTheErrorSaysWhy)
{
    // The threadsafe style runs the test program anew for each child. A plain fork would inherit a
    // back end that earlier tests loaded, and the folder would not be searched at all.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(gv::builtProgramFolderKnown());
    QFile built(qEnvironmentVariable("GV_PROGRAM_FOLDER") + "/" + gv::kPrinterModuleFile);
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << "the printer module is not in the program folder";
    const QByteArray real = built.readAll();
    struct Case {
        const char *name;
        QByteArray content;
        bool loads;
    };
    // The first case stops at the isFile() check, the second at resolve(); both messages contain
    // "printer support", which the child looks for. The third shows that a copied module loads
    // from another folder.
    const Case cases[] = {
        {"missing", {}, false}, {"not a library", "not a shared object", false}, {"copied", real, true}};
    for (const Case &c : cases) {
        QTemporaryDir dir;
        EXPECT_EXIT(printWithModuleIn(dir.path(), c.content, c.loads), ::testing::ExitedWithCode(0), "error: ")
            << c.name;
    }
}

} // namespace
