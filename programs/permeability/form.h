#pragma once
// The main form of the permeability program: general data, the twelve sample boxes on "Soil Sample Data", the
// constant-head grid MSHChead and the falling-head grid MSHFhead with their floating editors, the burette line and
// the averages panels, the project file panel, "Calculate", "Print Preview" and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/permeability/calculation.h"
#include "programs/permeability/report.h"
#include "programs/permeability/tables.h"

#include <QPointer>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

class ReadingsGrid;

// The places of the form's results, each box and grid column or row with the quantity it shows.
ResultPlaces permeabilityResultPlaces();

class PermeabilityForm : public TestForm {
    Q_OBJECT
public:
    explicit PermeabilityForm(QWidget *parent = nullptr);
    ~PermeabilityForm() override;

    // Ends any entry, resets every box, label and grid and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": the derived sample boxes worked out again from the typed ones, then the coefficients of both
    // tests, the burette area and the averages; what could not be computed is named in a message.
    void CalculatePermeability();
    // Works the K cells and the derived sample boxes out from what is shown and writes them; what is amiss, unsaid.
    PermeabilityCalcStatus showWorkedCells();
    // Toolbar save: general data and the three tables as one transaction.
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    bool SaveTestData() override;
    // "Print Preview": opens the preview window on the page, or brings it up when open.
    void ShowPreview();
    // The preview's "Print" (brandAgain false) and the hidden "Print Report" (true): the page as one document.
    bool PrintReport(bool brandAgain = false, PrintTo to = PrintTo::DefaultPrinter);

    // What the tables hold and what the page reads, as the form shows it now.
    PermeabilityTestData testData() const;
    PermeabilityReportData reportData() const;
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSamplePage(QWidget *page);
    void buildConstantPage(QWidget *page);
    void buildFallingPage(QWidget *page);
    QLabel *averagesPanel(QWidget *page, const char *ktCaption, const char *k20Caption, int ktBox, int k20Box);
    ReadingsGrid *makeGrid(QWidget *frame, const QString &name, int rows, int fixedRows, int y, int height);
    std::unique_ptr<GridCellEditor> makeEditor(ReadingsGrid *grid, const QString &name, int firstRow, int lastRow,
                                               int parkRow, int parkCol, int (*width)(int, int));
    void LayoutGrids();
    void LoadTestData();
    SampleTexts sampleTexts() const;
    void showSampleTexts(const SampleTexts &texts);
    void SampleEnter(int box);
    // The derived sample boxes worked out from the typed ones as they stand; returns what is missing.
    QStringList workOutSampleBoxes();

    GridEntryFlags m_flags;
    ReadingsGrid *m_constant = nullptr, *m_falling = nullptr, *m_fallingHead = nullptr;
    std::unique_ptr<GridCellEditor> m_constantEditor, m_fallingEditor;
    std::array<QLineEdit *, kAverageBox> m_boxes{}; // sample boxes and the burette line, by SampleBox
    std::array<QLabel *, 4> m_averages{};           // lblKt, lblK20, lblFkt, lblFk20
    QPushButton *m_calculate = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
