#pragma once
// The print-preview window: the page drawn at printer size, shown at full size or scaled to 10-75 %, scrolled in
// a fixed viewport, with the brand list whose choice is stored in HEAD. Pages and toolbar keys are the program's.
#include "frame/pages/pageframe.h"
#include "platform/database.h"
#include "platform/surface.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QScrollBar;
class QWidget;

namespace gv {

// One toolbar button: caption, key and its drop-down entries (caption, key), if any.
struct PreviewButton {
    QString caption;
    QString key;
    QList<QPair<QString, QString>> menu;
};

// The preview picture's surface: a screen image (15 twips per pixel) with the printer's page and scale.
std::unique_ptr<Surface> makePreviewSurface(QImage *image, const PageMetrics &page);

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    // Draws one page on the prepared picture with the brand read for it.
    using PageRoutine = std::function<void(Surface &, const PageBrand &)>;

    // The viewport (Picture1) in twips.
    static constexpr double kViewportWidth = 10455;
    static constexpr double kViewportHeight = 6975;
    // One arrow key or scroll-bar arrow moves the page 20 pixels; a page key or trough click a viewport.
    static constexpr int kScrollLine = 300;

    // `firstPage` is drawn at load and after a brand choice; `page` is the printer's page (default printer).
    PreviewWindow(Database &project, const QList<PreviewButton> &buttons, PageRoutine firstPage,
                  const QString &caption = QStringLiteral("Print Preview"), const PageMetrics &page = PageMetrics(),
                  QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Picks the page drawn when the window opens: an empty routine draws nothing. Unset, page 1 is drawn.
    using OpeningRule = std::function<PageRoutine()>;
    void setOpeningRule(OpeningRule rule) { m_openingRule = std::move(rule); }
    // On: every page drawn, and the page shown drawn again, shows from its top-left corner with the scroll bars at
    // their start. Off: it keeps the scroll position the user left.
    void setShowsFromCorner(bool on) { m_fromCorner = on; }
    // The window's load: scroll ranges, brand database and list (no brand selected), then the opening page.
    void LoadPreviewBrands();
    // Lists the brands of the open brand list in the box, the one shown kept; the engine's error when it cannot.
    QString listPreviewBrands();
    // Draws a page at full size: picView shown, scale text emptied, picture cleared, scroll maxima set. A turned
    // page is drawn on the printer's page laid on its side (landscape on an upright printer).
    void showPage(const PageRoutine &page, bool turned = false);
    // Redraws page 1 (DrawPreviewPage1).
    void showFirstPage() { showPage(m_firstPage); }
    // Draws the page shown again from what its routine reads now, at the scale and scroll position the user left
    // (from its corner when the window shows every page so).
    void refreshShownPage();
    // The scaled copy of the full-size page at list entry `index` ("10%", "25%", "50%", "75%").
    void ZoomPreview(int index);
    // Stores the brand of list entry `index` in HEAD and redraws page 1; a failure shows "Can't update this file.".
    void SelectReportBrand(int index);

    // State, for the program and its tests.
    QString scaleText() const;
    bool isFullSize() const;
    // The page picture as shown now: the printer's page, or that page turned.
    PageMetrics shownMetrics() const { return m_shown; }
    QImage pageImage() const { return m_view; }
    QImage scaledImage() const { return m_scaled; }
    // Place and size of the shown picture inside the viewport, in twips.
    QRectF shownPicture() const;
    int horizontalMaximum() const;
    int verticalMaximum() const;
    void setScroll(int horizontal, int vertical);
    QStringList brandNames() const;
    // Why the page was drawn without its brand (empty when it was not).
    QString brandProblem() const { return m_brandProblem; }

protected:
    // Arrows, PgUp/PgDn and Home/End scroll the page unless a list box has the focus.
    void keyPressEvent(QKeyEvent *event) override;
    // The wheel scrolls the page (across with Shift or a sideways wheel) wherever it is turned in the window.
    void wheelEvent(QWheelEvent *event) override;
    // The wheel over the page scrolls it; a list box changes with the wheel only when it has the focus, otherwise
    // the wheel scrolls the page.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A toolbar button or one of its drop-down entries was clicked; the program acts on the key.
    void buttonClicked(const QString &key);
    void menuClicked(const QString &key);

private:
    void buildToolbar(const QList<PreviewButton> &buttons);
    // Moves the shown picture to (left, top) in twips; a NaN keeps that coordinate.
    void placeShown(double left, double top);
    void hScrolled(int value);
    void vScrolled(int value);
    // The brand box shows the brand the pages carry (blank when none or when it is not in the list).
    void showBrandInForce(const BrandLookup &brand);

    Database &m_project;
    Database m_brands;
    PageRoutine m_firstPage;
    PageRoutine m_shownPage; // the routine of the page shown, and whether it is turned
    bool m_shownTurned = false;
    bool m_fromCorner = false;
    OpeningRule m_openingRule;
    PageMetrics m_page;
    PageMetrics m_shown;
    QString m_folder;
    QString m_brandProblem;
    QString m_brandInForce; // the name of the brand the pages carry; empty: none
    bool m_brandProjectUnread = false;
    std::optional<PageBrand> m_brandDrawn; // the brand the page shown carries, once one was drawn
    QImage m_view;
    QImage m_scaled;
    QSizeF m_scaledTwips;

    QComboBox *m_scale = nullptr;
    QComboBox *m_brandList = nullptr;
    QWidget *m_viewport = nullptr;
    QLabel *m_picView = nullptr;
    QLabel *m_picPreview = nullptr;
    QScrollBar *m_hScroll = nullptr;
    QScrollBar *m_vScroll = nullptr;
};

} // namespace gv
