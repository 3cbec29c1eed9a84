#pragma once
// The main form of the field density program: general data, the mold boxes, the six readings grids with their
// floating editors on three pages, the project file panel on "Database of Files", "Calculate", "Print Preview",
// the hidden "Print Report" and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/marrowick/report.h"
#include "programs/marrowick/tables.h"

#include <QPointer>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace gv {

class ReadingsGrid;

// The places of the form's results, each box and grid column or row with the quantity it shows.
ResultPlaces marrowickResultPlaces();

class MarrowickForm : public TestForm {
    Q_OBJECT
public:
    explicit MarrowickForm(QWidget *parent = nullptr);
    ~MarrowickForm() override;

    // Ends any entry, resets the six grids and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": the computed rows of the six grids; one message with the mold warning, the typed values that are
    // blank or not a number and the results left blank.
    void CalculateFieldDensity();
    // Toolbar save: general data, mold boxes and the six tables as one transaction.
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on the page, or brings the open one forward unchanged.
    void ShowSizedPreview();
    // The preview's "Print" (and, with the brand once more, the hidden "Print Report"): the page as one document.
    bool PrintReport(bool repeatBrand = false, PrintTo to = PrintTo::DefaultPrinter);

    // The grids as the tables hold them, and what the page reads, as they stand now.
    FieldDensityGrids testData() const;
    FieldDensityReportData reportData() const;
    ReadingsGrid *grid(FieldGrid g) const { return m_grids[int(g)]; }
    GridCellEditor *editor(FieldGrid g) const { return m_editors[int(g)].get(); }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    // Fills every computed cell from the grids and the mold size as they stand; what could not be worked is returned.
    FieldDensityStatus workOutCells();
    void buildGrid(FieldGrid g);
    void buildMoldBoxes();
    void LayoutGrids();
    void LoadTestData();

    GridEntryFlags m_flags;
    std::array<ReadingsGrid *, kFieldGridCount> m_grids{};
    std::array<std::unique_ptr<GridCellEditor>, kFieldGridCount> m_editors;
    QLineEdit *m_diameter = nullptr, *m_height = nullptr;
    QPushButton *m_calculate = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
