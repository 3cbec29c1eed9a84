#pragma once
// The main form of the soil investigation program: general data, the sample and layer grids under their header
// grids with their floating editors, the abbreviation list, the symbol legend, the boring log (title picture over
// a scrolled log picture), "Graphic", "Print Preview", the project file panel and the toolbar.
#include "frame/entry/celleditor.h"
#include "frame/pages/preview.h"
#include "frame/form/resultplaces.h"
#include "frame/form/testform.h"
#include "platform/printing.h"
#include "programs/investigation/boringlog.h"
#include "programs/investigation/report.h"
#include "programs/investigation/tables.h"

#include <QPointer>
#include <memory>
#include <optional>

class QListWidget;
class QPushButton;

namespace gv {

class LogPicture;
class ReadingsGrid;

// Every result the form shows: the boring log computes none, and its heading grids' row under the titles stays
// blank.
ResultPlaces investigationResultPlaces();

class InvestigationForm : public TestForm {
    Q_OBJECT
public:
    explicit InvestigationForm(QWidget *parent = nullptr);
    ~InvestigationForm() override;

    // Ends entry, empties the log pictures and loads the project named in "FileRecent.txt".
    void Form_Load() override;
    // Every step of the test worked out in order from the inputs shown, each with its messages.
    void computeResults() override;
    // Toolbar save: general data and both grids as one transaction.
    bool SaveTestData() override;
    // "Graphic": draws the boring log from the grids as they stand now.
    void DrawBoringLog();
    // "Delete Row": removes the layer grid's current row from the grid and from the project at once.
    void DeleteLayerRow();
    // "Print Preview": opens the preview window on page 1, or brings the open one forward unchanged.
    void ShowPreview();
    // The preview's "Print": the whole report as one document.
    bool PrintReport(PrintTo to = PrintTo::DefaultPrinter);

    // Both grids as the tables hold them, and what the pages read.
    InvestigationGrids testData() const;
    InvestigationReportData reportData() const;
    ReadingsGrid *sampleGrid() const { return m_samples; }
    ReadingsGrid *layerGrid() const { return m_layers; }
    LogPicture *logPicture() const { return m_logPicture; }
    // What "Graphic" last drew; none since the load.
    const std::optional<BoringLog> &drawnLog() const { return m_log; }
    QListWidget *methodList() const { return m_methods; }
    PreviewWindow *previewWindow() const { return m_previewWindow; }

private:
    void buildSamplePage();
    void buildLayerPage();
    void buildLogPage();
    void buildLegend();
    void LayoutGrids();
    // Each layer row as tall as the lines its wrapped description takes, at least the grid's own row height.
    void FitLayerRows();
    void showLog();

    GridEntryFlags m_flags;
    ReadingsGrid *m_sampleHead = nullptr, *m_samples = nullptr, *m_layerHead = nullptr, *m_layers = nullptr;
    std::unique_ptr<GridCellEditor> m_sampleEditor, m_layerEditor;
    QListWidget *m_methods = nullptr;
    LogPicture *m_logPicture = nullptr;
    std::optional<BoringLog> m_log;
    QPushButton *m_graphic = nullptr, *m_preview = nullptr, *m_deleteRow = nullptr;
    QPointer<PreviewWindow> m_previewWindow;
    int m_layerLineHeight = 0; // a layer row's height before any grew
};

} // namespace gv
