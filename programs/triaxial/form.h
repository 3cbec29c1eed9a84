#pragma once
// The main form of the triaxial program: general data, three specimens with their readings grids,
// results, graphs, the project file panel and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/form/helpwindow.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "frame/project/projectheader.h"
#include "platform/database.h"
#include "programs/triaxial/calculation.h"
#include "programs/triaxial/report.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace gv {

class PictureBox;
class GeneralDataPanel;
class ProgramStatusBar;
class ProjectFilePanel;
class ReadingsGrid;

// Every result the form shows, with the quantity each is: the computed columns of the three specimens' readings, the
// summary of each specimen and the strength parameters.
ResultPlaces triaxialResultPlaces();

class TriaxialForm : public TestForm {
    Q_OBJECT
public:
    explicit TriaxialForm(QWidget *parent = nullptr);
    ~TriaxialForm() override;

    // Resets the form and loads the project named in "FileRecent.txt"; safe to run again on a loaded form.
    void Form_Load() override;
    // "Calculate": the computed columns of the three readings grids.
    void CalculateClick();
    // "Graphic": failure analysis, result boxes and the three graphs.
    void GraphicClick();
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data, parameters and readings, as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on page 1, or brings it up when open.
    void ShowPreview();
    // Prints the whole report as the inputs shown give it (their results worked out first when anything changed);
    // the hidden "Print Report" button adds the brand name under each sheet's header.
    bool PrintReport(bool brandBlock = false);
    // The boxes, grids and results the report pages read, as they stand now.
    TriaxialReportData reportData() const;
    PreviewWindow *previewWindow() const { return m_previewWindow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Specimen {
        std::array<QLineEdit *, 9> parameters{}; // txtType .. txtInvol, in the order of the Enter walk
        ReadingsGrid *head = nullptr;
        ReadingsGrid *grid = nullptr;
        std::unique_ptr<GridCellEditor> editor;
        QLineEdit *boxE = nullptr, *boxM = nullptr, *boxS = nullptr;
        // What the boxes and grid show once the page is built, while it is not.
        TriaxialSpecimenParameters shownParameters;
        TextTable shownReadings;
    };

    void buildSpecimenPage(int j, QWidget *page);
    void buildSummaryPage(QWidget *page);
    void buildMohrPage(QWidget *page);
    void ensureResultPages();
    void resetForm();
    void showTestData();
    void clearGraphs();
    // The computed columns of the three grids from their parameters and readings; the messages of "Calculate".
    // `said` gets what the lines say of each specimen.
    QStringList calculate(std::array<TriaxialCalcSaid, kTriaxialSpecimens> *said = nullptr);
    // The failure analysis of the readings as they stand, shown where the result pages are built; its messages.
    // With `said`, the lines follow Calculate's in one box (AnalyseFailure).
    QStringList analyse(const std::array<TriaxialCalcSaid, kTriaxialSpecimens> &said = {});
    // The last analysis in the result boxes and graphs (the empty frames when none), once their pages are built.
    void showAnalysis();
    // After a reading of specimen j is stored or one of its boxes is left: its computed columns as Calculate gives
    // them, and the analysis shown worked out again, without their messages (those wait for the buttons).
    void followInputs(int j);
    // A specimen's parameters and readings as its page shows them (or will, when built).
    TriaxialSpecimenParameters parametersOf(int j) const;
    TextTable readingsOf(int j) const;
    void showParameters(int j, const TriaxialSpecimenParameters &p);
    // Fills specimen j's grid; `mark` colours the computed columns as a load does.
    void showReadings(int j, const TextTable &readings, bool mark);

    GridEntryFlags m_flags;
    std::array<Specimen, kTriaxialSpecimens> m_specimens;
    std::optional<TriaxialAnalysis> m_analysis;
    TriaxialReadings m_analysedReadings; // the readings m_analysis was worked out from

    QPushButton *m_calculate = nullptr, *m_graphic = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QLineEdit *m_a = nullptr, *m_alpha = nullptr, *m_c = nullptr, *m_phi = nullptr;
    std::array<PictureBox *, 3> m_graphs{}; // picGraph, picgraph2, picGraph4
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
