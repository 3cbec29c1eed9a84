#pragma once
// The main form of the water content program: general data, the water content grid MSHWt and the unit weight
// grid MSHWt1 with their floating editors on "Data Monitor Determination", the project file panel on
// "Database of Files", "Calculate", "Print Preview" and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/hollisand/calculation.h"
#include "programs/hollisand/report.h"
#include "programs/hollisand/tables.h"

#include <QPointer>
#include <memory>

class QPushButton;

namespace gv {

class ReadingsGrid;

// Every result the form shows, with the quantity a checking engineer bounds it by.
ResultPlaces hollisandResultPlaces();

class HollisandForm : public TestForm {
    Q_OBJECT
public:
    explicit HollisandForm(QWidget *parent = nullptr);
    ~HollisandForm() override;

    // Ends any entry, resets both grids and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": the computed rows of both grids; what could not be computed is named in one message.
    void CalculateWaterContent();
    // Works the computed cells out from the weighings shown and writes them; what is amiss, unsaid.
    WaterCalcStatus showWorkedCells();
    // Toolbar save: general data and both tables as one transaction.
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on the page, or brings it up when open.
    void ShowPreview();
    // The preview's "Print": the page as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The grids as the tables hold them, and what the page reads, as they stand now.
    WaterTestData testData() const;
    WaterReportData reportData() const;
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    void buildDataPage(QWidget *page);
    ReadingsGrid *makeGrid(QWidget *frame, const QString &name, int rows, int height);
    std::unique_ptr<GridCellEditor> makeEditor(ReadingsGrid *grid, const QString &name, int (*width)(int, int));
    void LayoutGrids();
    void LoadTestData();
    void showTestData(const WaterTestData &data);

    GridEntryFlags m_flags;
    ReadingsGrid *m_water = nullptr, *m_unit = nullptr;
    std::unique_ptr<GridCellEditor> m_waterEditor, m_unitEditor;
    QPushButton *m_calculate = nullptr, *m_preview = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
