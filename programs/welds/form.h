#pragma once
// The main form of the weld tension program: general data, the grid MSHWelds of the three specimens (one column
// each) with its floating editor and the pick list on the welding and failure rows, "Calculate", the file panel,
// the one-page report in the preview.
#include "frame/entry/celleditor.h"
#include "frame/entry/picklist.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/welds/report.h"

#include <QPointer>
#include <memory>

class QPushButton;

namespace gv {

class ReadingsGrid;

class WeldsForm : public TestForm {
    Q_OBJECT
public:
    explicit WeldsForm(QWidget *parent = nullptr);
    ~WeldsForm() override;

    // Ends any entry, clears the grid and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": the area and tensile strength of every specimen; one message names what is left blank.
    void CalculateWeldStrength();
    // Works every computed cell out from the cells as they stand and shows it; the notes, unsaid.
    QStringList workOutCells();
    // Toolbar save: the general data and the three specimens as one transaction; refused whole, saying why.
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    bool SaveTestData() override;
    // "Print Preview": opens the preview window ("Page", "Print", "Close"), or brings the open one up.
    void ShowPreview();
    // The preview's "Print": the page as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The grid's cells as they stand (kWeldGridRows x kWeldGridCols).
    TextTable weldCells() const;
    WeldReportData reportData() const;
    // The preview page, reading the form each time it is drawn.
    PreviewWindow::PageRoutine previewPage();
    ReadingsGrid *grid() const { return m_grid; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    void LayoutGrid();
    PickListStep pickStep(int key, int fromRow, int fromCol, int row, int col) const;

    GridEntryFlags m_flags;
    ReadingsGrid *m_grid = nullptr;
    std::unique_ptr<GridCellEditor> m_editor;
    GridPickList *m_pick = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

// Every result the form shows, with its quantity.
ResultPlaces weldsResultPlaces();

} // namespace gv
