#pragma once
// The main form of the wood moisture program: general data, the readings grid MSHMoisture with its floating editor,
// the results grid MSHCalculate, the project file panel on "Database of Files", "Calculate", "Print Preview" and
// the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/taviscot/report.h"
#include "programs/taviscot/tables.h"

#include <QPointer>
#include <memory>

class QPushButton;

namespace gv {

class ReadingsGrid;

// Every result the form shows, with the quantity each is.
ResultPlaces taviscotResultPlaces();

class TaviscotForm : public TestForm {
    Q_OBJECT
public:
    explicit TaviscotForm(QWidget *parent = nullptr);
    ~TaviscotForm() override;

    // Ends any entry, resets both grids and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": one result row per specimen; the rows whose after-drying value is missing are named.
    void CalculateShrinkageAndMoisture();
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data, DATA and RESULT as one transaction.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on the page, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the page as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The specimen rows of both grids, and what the page reads, as they stand now.
    MoistureTestData testData() const;
    MoistureReportData reportData() const;
    GridCellEditor *editor() const { return m_editor.get(); }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    void buildDataPage(QWidget *page);
    void buildResultPage(QWidget *page);
    void LayoutGrids();
    void showTestData(const MoistureTestData &data);
    void showResults(const TextTable &results);

    GridEntryFlags m_flags;
    ReadingsGrid *m_readings = nullptr, *m_results = nullptr;
    std::unique_ptr<GridCellEditor> m_editor;
    QPushButton *m_calculate = nullptr, *m_preview = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
