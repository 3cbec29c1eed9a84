#pragma once
// The one-grid specimen form of the brick and concrete specimen programs: general data, one readings grid of one
// row per specimen with its floating editor (and, where the program has one, the pick list beside it), "Input
// Data" and "Stop", the project file panel, "Calculate", "Print Preview" (the hidden "Print Report" as the other
// programs have it) and the toolbar. The program states its grid, table, calculation and page as data.
#include "frame/pages/bricksheet.h"
#include "frame/entry/celleditor.h"
#include "frame/entry/picklist.h"
#include "frame/pages/preview.h"
#include "frame/project/projecttables.h"
#include "frame/form/testform.h"
#include "platform/printing.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace gv {

class ReadingsGrid;

// What one specimen program puts into the form.
struct BrickFormPlan {
    TestFormPlan form;    // caption, file pattern, help code (the general data and tabs are set for it)
    QString frameCaption; // the grid's frame, "Compression Determination"
    QString gridName;     // "MSHCompress"
    QStringList captions; // the grid's header row, one per column
    // Twips; each column (what the grid holds beside its vertical bar / columns - 10) unless colWidths gives them.
    int gridWidth = 7935;
    QList<int> colWidths;
    QList<int> inputColumns; // the columns the keys walk (Right past the last appends a row at the end)
    // Whether cell (row, col) of an input column takes input as the grid's row stands; none: every one. A computed
    // column's cell that takes input shows the grid's own colour.
    std::function<bool(const ReadingsGrid &grid, int row, int col)> takesInput;
    // Run after the editor stored cell (row, col): the program keeps the row's other cells in step with it.
    std::function<void(ReadingsGrid &grid, int row, int col)> cellStored;
    QList<int> markedColumns; // computed columns, in the computed-cell colour on every row
    int headerRowHeight = 0;  // twips; 0: the grid's own row height
    bool cellHandlers = true; // entering and leaving a cell by mouse move the editor with it
    int mouseCells = 4;       // a press left of this many widths of the current cell opens the editor
    OffInputMove offInputMove = OffInputMove::OneColumn; // Left and Right from a computed cell reached by mouse
    // The pick list "lstSpecimen" on this column (-1: none), its entries by the row's first cell.
    int pickColumn = -1;
    std::function<QStringList(const QString &firstCell)> pickItems;
    bool pickAtEdge = false; // Up on the first row and Down on the last still open the list on the pick column
    int pickHeight = 645;    // twips
    // The table of one row per grid row, and how a refusal names its places.
    const ProjectTable *table = nullptr;
    QStringList columnCaptions; // the grid's columns as a refusal names them
    // "Calculate": fills the computed columns of the data rows; returns the lines of its one message (none: quiet).
    std::function<QStringList(TextTable &rows)> calculate;
    // The bricks of each type judged against each other, and each row's type and size, after `calculate` (none:
    // the rows are no bricks of two types).
    std::optional<BrickTypeJudging> typeJudging;
    // The report page on paper (false) or in the preview (true).
    std::function<void(Surface &, const BrickReportData &, const PageBrand &, bool preview)> drawPage;
    PageTitles titles; // Thai and English titles of the page
    // The preview shows its page from the top-left corner whenever it draws it; otherwise where the user scrolled.
    bool previewFromCorner = false;
    QString programName; // the executable, naming the PDF when no printer is installed
};

class BrickSpecimenForm : public TestForm {
    Q_OBJECT
public:
    explicit BrickSpecimenForm(BrickFormPlan plan, QWidget *parent = nullptr);
    ~BrickSpecimenForm() override;

    // Ends any entry, resets the grid to one blank row and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // "Calculate": the program's calculation over every data row; one message names what is left blank.
    void CalculateSpecimens();
    // Works every row's results out as "Calculate" does and shows them; its notes, unsaid.
    QStringList workOutSpecimens();
    // The one step of the test: "Calculate".
    void computeResults() override { CalculateSpecimens(); }
    // Toolbar save: the general data and the table as one transaction; refused whole, saying why.
    bool SaveTestData() override;
    // "Print Preview": opens the preview window ("Page", "Print", "Close"), or brings the open one up.
    void ShowPreview();
    // The preview's "Print": the page as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // The grid's data rows as they stand (header row left out).
    TextTable specimenRows() const;
    BrickReportData reportData() const;
    // The preview page, reading the form each time it is drawn.
    PreviewWindow::PageRoutine previewPage();
    ReadingsGrid *grid() const { return m_grid; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }
    const GridEntryFlags &entryFlags() const { return m_flags; }

private:
    void LayoutGrid();
    void showRows(const TextTable &rows);
    // Row `row`'s computed cells in the computed colour, but those that take typing as the row stands.
    void markRow(int row);
    PickListStep pickStep(int key, int fromRow, int fromCol, int row, int col) const;

    BrickFormPlan m_brick;
    GridEntryFlags m_flags;
    ReadingsGrid *m_grid = nullptr;
    std::unique_ptr<GridCellEditor> m_editor;
    GridPickList *m_pick = nullptr;
    QPushButton *m_calculate = nullptr, *m_preview = nullptr, *m_print = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
};

} // namespace gv
