#pragma once
// The main form of the light dynamic probing program: general data, the blow-count grid under its header grid
// with its floating editor, the probing log (header strip over the scrolled log picture), the results grid, the
// average box, "Graphic", "Calculate", "Print Preview", the project file panel and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/form/resultplaces.h"
#include "frame/pages/preview.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/zobrintal/report.h"
#include "programs/zobrintal/tables.h"

#include <QPointer>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace gv {

class LogPicture;
class ReadingsGrid;

// Every result the form shows, with the quantity each is: the layers' depths, counts and capacities, the averages;
// the heading grids' rows under their captions, which show none.
ResultPlaces zobrintalResultPlaces();

class ZobrintalForm : public TestForm {
    Q_OBJECT
public:
    explicit ZobrintalForm(QWidget *parent = nullptr);
    ~ZobrintalForm() override;

    // Ends entry, empties the pictures, results and average boxes and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: the nine general-data boxes and the 30 grid rows as one transaction.
    bool SaveTestData() override;
    // "Graphic": draws the log from the grid as it stands now and enables "Calculate".
    void DrawPenetrationLog();
    // "Calculate": the results grid and the averages; enables "Print Preview".
    void CalculateBearingCapacity();
    // "Print Preview": opens the preview window on page 1, or brings the open one forward unchanged.
    void ShowPreview();
    // The preview's "Print": both pages as one document, as the inputs shown give them (their results worked out
    // first when anything changed).
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The count and description columns as the grid holds them, and what the pages read.
    ProbingData testData() const;
    ProbingReportData reportData() const;
    ReadingsGrid *dataGrid() const { return m_data; }
    ReadingsGrid *resultGrid() const { return m_result; }
    GridCellEditor *editor() const { return m_editor.get(); }
    const GridEntryFlags &entryFlags() const { return m_flags; }
    LogPicture *logPicture() const { return m_logPicture; }
    // What "Graphic" last drew from; none since the load.
    const std::optional<ProbingData> &drawnLog() const { return m_log; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

private:
    void buildDataPage();
    void buildLogPage();
    void buildResultPage();
    void buildSideFrames();
    void LayoutGrids();
    void showLog();
    // The results grid and the averages from the counts, descriptions and depths shown; the messages of "Calculate".
    QStringList calculate();
    // Shown results and a drawn log follow the inputs as they stand, quietly.
    void followInputs();

    GridEntryFlags m_flags;
    ReadingsGrid *m_head1 = nullptr, *m_data = nullptr, *m_head = nullptr, *m_result = nullptr;
    std::unique_ptr<GridCellEditor> m_editor;
    LogPicture *m_logPicture = nullptr;
    std::optional<ProbingData> m_log;
    QLineEdit *m_start = nullptr, *m_end = nullptr, *m_sand = nullptr, *m_clay = nullptr;
    QPushButton *m_graphic = nullptr, *m_calculate = nullptr, *m_preview = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
