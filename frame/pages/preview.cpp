#include "frame/pages/preview.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/form/formbuild.h"
#include "frame/project/projectheader.h"
#include "frame/project/writeguard.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "platform/textnum.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace gv {

namespace {

const QString kUpdateFailed = QStringLiteral("Can't update this file.");

// A brand choice the project file did not take, in one sentence for the reason and one for the outcome.
QString brandNotStored(const QString &name, QString cause)
{
    if (!cause.isEmpty())
        cause[0] = cause[0].toLower();
    if (cause.endsWith(u'.'))
        cause.chop(1);
    return QStringLiteral("The brand \"%1\" could not be stored: %2. Nothing was saved.").arg(name, cause);
}

// A screen picture whose page and scale are the printer's, so page coordinates mean the same place as on paper.
class PreviewSurface : public PainterSurface {
public:
    PreviewSurface(QImage *image, const PageMetrics &page) : PainterSurface(image), m_page(page) {}

protected:
    PageMetrics metrics() const override { return m_page; }

private:
    PageMetrics m_page;
};

int toPixels(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

// A read-only borderless box on the button face, as the window's labels are.
QLineEdit *placeCaption(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    auto *box = new QLineEdit(text, parent);
    box->setGeometry(twipsRect(x, y, w, h));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    box->setPalette(p);
    box->setCursorPosition(0);
    return box;
}

} // namespace

std::unique_ptr<Surface> makePreviewSurface(QImage *image, const PageMetrics &page)
{
    return std::make_unique<PreviewSurface>(image, page);
}

PreviewWindow::PreviewWindow(Database &project, const QList<PreviewButton> &buttons, PageRoutine firstPage,
                             const QString &caption, const PageMetrics &page, QWidget *parent)
    : QMainWindow(parent),
      m_project(project),
      m_firstPage(std::move(firstPage)),
      m_page(page.width > 0 ? page : defaultPageMetrics())
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Whole twips, as the picture takes the printer's Width and Height.
    m_page.width = double(qint64(m_page.width));
    m_page.height = double(qint64(m_page.height));
    m_shown = m_page;

    auto *central = new QWidget(this);
    setCentralWidget(central);
    central->setMinimumSize(twipsRect(0, 0, 11400, 8400).size());
    buildToolbar(buttons);

    placeCaption(central, QStringLiteral("Select Preview Scale "), 2880, 200, 1575, 375);
    m_scale = new QComboBox(central);
    m_scale->setObjectName(QStringLiteral("cboScale"));
    m_scale->setGeometry(twipsRect(4560, 135, 930, 315));
    m_scale->addItems({QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%")});
    m_scale->setCurrentIndex(-1);
    connect(m_scale, &QComboBox::activated, this, &PreviewWindow::ZoomPreview);

    placeCaption(central, QStringLiteral("Select Brand"), 5640, 200, 1095, 255);
    m_brandList = new QComboBox(central);
    m_brandList->setObjectName(QStringLiteral("imgcbList"));
    m_brandList->setGeometry(twipsRect(6720, 120, 3855, 330));
    m_brandList->setIconSize(QSize(16, 16));
    connect(m_brandList, &QComboBox::activated, this, &PreviewWindow::SelectReportBrand);

    m_viewport = new QWidget(central);
    m_viewport->setObjectName(QStringLiteral("Picture1"));
    m_viewport->setGeometry(twipsRect(600, 1080, int(kViewportWidth), int(kViewportHeight)));
    m_viewport->setAutoFillBackground(true);
    // The page takes the keys from the start, so arrows scroll it rather than change the scale.
    m_viewport->setFocusPolicy(Qt::StrongFocus);
    m_viewport->setFocus();
    m_picView = new QLabel(m_viewport);
    m_picView->setObjectName(QStringLiteral("picView"));
    m_picPreview = new QLabel(m_viewport);
    m_picPreview->setObjectName(QStringLiteral("picPreview"));
    m_picPreview->hide();

    m_hScroll = new QScrollBar(Qt::Horizontal, central);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setGeometry(twipsRect(600, 8040, 10455, 255));
    m_vScroll = new QScrollBar(Qt::Vertical, central);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setGeometry(twipsRect(11040, 1080, 255, 6975));
    for (QScrollBar *bar : {m_hScroll, m_vScroll})
        bar->setSingleStep(kScrollLine);
    m_hScroll->setPageStep(int(kViewportWidth));
    m_vScroll->setPageStep(int(kViewportHeight));
    for (QComboBox *box : {m_scale, m_brandList})
        box->setFocusPolicy(Qt::StrongFocus);
    for (QWidget *w : std::initializer_list<QWidget *>{m_scale, m_brandList, m_viewport, m_picView, m_picPreview})
        w->installEventFilter(this);
    // The tool row stays in front of the captions beside it.
    if (QWidget *bar = central->findChild<QWidget *>(QStringLiteral("Toolbar1")))
        bar->raise();
    connect(m_hScroll, &QScrollBar::valueChanged, this, &PreviewWindow::hScrolled);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &PreviewWindow::vScrolled);
    // The form that opened the preview comes in front of it when the user activates it: the preview is a window of
    // its own on the desktop, not one kept above the form (it still closes with the form).
    if (parent) {
        winId();
        if (QWindow *handle = windowHandle())
            handle->setTransientParent(nullptr);
    }
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::buildToolbar(const QList<PreviewButton> &buttons)
{
    auto *bar = new QWidget(centralWidget());
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setGeometry(twipsRect(480 + 165, 120 + 30, 2445, 540));
    int x = 0;
    for (const PreviewButton &b : buttons) {
        auto *button = new QToolButton(bar);
        button->setObjectName(b.key);
        button->setText(b.caption);
        button->setAutoRaise(true);
        const QString key = b.key;
        connect(button, &QToolButton::clicked, this, [this, key] { emit buttonClicked(key); });
        if (!b.menu.isEmpty()) {
            auto *menu = new QMenu(button);
            for (const auto &entry : b.menu) {
                QAction *action = menu->addAction(entry.first);
                action->setObjectName(entry.second);
                const QString entryKey = entry.second;
                connect(action, &QAction::triggered, this, [this, entryKey] { emit menuClicked(entryKey); });
            }
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        // Text buttons as narrow as their captions, so the four fit the toolbar's place.
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        const int width = button->fontMetrics().horizontalAdvance(b.caption) + (b.menu.isEmpty() ? 6 : 18);
        button->setGeometry(x, 0, width, 30);
        x += width;
    }
    bar->resize(qMax(bar->width(), x), bar->height());
}

void PreviewWindow::LoadPreviewBrands()
{
    m_picPreview->hide();
    m_hScroll->setMaximum(qMax(0, int(roundHalfEven(m_page.width - kViewportWidth))));
    m_vScroll->setMaximum(qMax(0, int(roundHalfEven(m_page.height - kViewportHeight))));
    m_folder = withTrailingSlash(ProgramFolder());

    // The window opens with whatever brands can be read; a missing brand list is created empty.
    m_brandList->clear();
    m_brandProblem.clear();
    // The user waits on every read of the brand list here: another program holding it is heard of at once.
    m_brands.setBusyWait(kUserWriteBusyWait);
    const QString created = ensureBrandDatabase(m_folder);
    QString unlisted = created;
    if (created.isEmpty() && !OpenBrandDatabase(m_brands, m_folder))
        unlisted = m_brands.lastError();
    if (unlisted.isEmpty())
        unlisted = listPreviewBrands();
    m_brandList->setCurrentIndex(-1);
    bool drawn = true;
    if (!m_openingRule) {
        showFirstPage();
    } else if (const PageRoutine opening = m_openingRule()) {
        showPage(opening);
    } else {
        drawn = false;
    }
    // A chosen brand that cannot be drawn is said once, as printing says it; the pages go without it.
    BrandLookup brand;
    if (drawn) {
        brand.error = m_brandProblem;
        brand.projectUnread = m_brandProjectUnread;
    } else {
        brand = lookupPageBrand(m_project, m_brands, m_folder, false);
        showBrandInForce(brand);
    }
    if (!brand.ok())
        Messages::show(this, QStringLiteral("Print"), brandLeftOffNotice(brand), Messages::Icon::Information);
    // A brand list another program holds is said, once, where its brands could not be listed.
    else if (heldLocked(unlisted))
        Messages::show(this, QStringLiteral("Print"),
                       QStringLiteral("The brand list file \"%1\" is in use by another program: its brands are not "
                                      "listed. Open the preview again in a moment to choose a brand.")
                           .arg(QDir::toNativeSeparators(brandDatabasePath(m_folder))),
                       Messages::Icon::Information);
}

QString PreviewWindow::listPreviewBrands()
{
    const auto brands = listBrands(m_brands);
    if (!brands)
        return m_brands.lastError();
    const QString shown = m_brandList->currentText();
    const int at = m_brandList->currentIndex();
    const QSignalBlocker quiet(m_brandList);
    m_brandList->clear();
    for (const BrandRecord &b : *brands) {
        const QImage logo = loadLogo(m_folder, b.brandPath);
        QPixmap icon(16, 16);
        icon.fill(Qt::white);
        if (!logo.isNull())
            icon = QPixmap::fromImage(logo.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_brandList->addItem(QIcon(icon), b.name);
    }
    m_brandList->setCurrentIndex(at < 0 ? -1 : m_brandList->findText(shown));
    return {};
}

void PreviewWindow::refreshShownPage()
{
    if (!m_shownPage || m_view.isNull())
        return;
    const int scale = m_scale->currentIndex();
    const int across = m_hScroll->value(), down = m_vScroll->value();
    showPage(m_shownPage, m_shownTurned);
    if (scale >= 0)
        ZoomPreview(scale);
    if (m_fromCorner)
        return;
    m_hScroll->setValue(across);
    m_vScroll->setValue(down);
}

void PreviewWindow::showPage(const PageRoutine &page, bool turned)
{
    m_shownPage = page;
    m_shownTurned = turned;
    m_picPreview->hide();
    m_picView->show();
    m_scale->setCurrentIndex(-1);

    // A turned page is the printer's page on its side: width and height, and the scale values, swapped.
    m_shown = turned ? m_page.turned() : m_page;
    m_view = QImage(toPixels(m_shown.width), toPixels(m_shown.height), QImage::Format_RGB32);
    m_view.fill(Qt::white);
    BrandLookup brand =
        lookupPageBrand(m_project, m_brands, m_folder.isEmpty() ? withTrailingSlash(ProgramFolder()) : m_folder, false);
    // A page drawn again while another program holds a file keeps the brand it carried.
    if (brand.inUse && m_brandDrawn)
        brand.brand = *m_brandDrawn;
    m_brandDrawn = brand.brand;
    m_brandProblem = brand.error;
    m_brandProjectUnread = brand.projectUnread;
    showBrandInForce(brand);
    {
        const auto surface = makePreviewSurface(&m_view, m_shown);
        if (page)
            page(*surface, brand.brand);
    }
    m_picView->setPixmap(QPixmap::fromImage(m_view));
    m_picView->resize(m_view.size());

    m_hScroll->setMaximum(qMax(0, int(roundHalfEven(m_shown.width - kViewportWidth))));
    m_vScroll->setMaximum(qMax(0, int(roundHalfEven(m_shown.height - kViewportHeight))));
    if (m_fromCorner) {
        // The bars go back to their start with the page, so the next move of either scrolls from the corner.
        const QSignalBlocker h(m_hScroll), v(m_vScroll);
        m_hScroll->setValue(0);
        m_vScroll->setValue(0);
    }
    placeShown(-m_hScroll->value(), -m_vScroll->value());
}

void PreviewWindow::ZoomPreview(int index)
{
    if (index < 0 || index >= m_scale->count() || m_view.isNull())
        return;
    m_picView->hide();
    {
        const QSignalBlocker h(m_hScroll), v(m_vScroll);
        m_hScroll->setValue(0);
        m_vScroll->setValue(0);
    }
    m_picPreview->show();

    const QString entry = m_scale->itemText(index);
    const double p = Val(entry.left(2));
    // Landscape is judged by the picture shown, so a turned page is scaled as one.
    const bool wide = m_shown.width >= m_shown.height;
    const double w = double(roundHalfEven((wide ? m_page.height : m_page.width) * p / 100));
    const double h = double(roundHalfEven((wide ? m_page.width : m_page.height) * p / 100));
    m_scaledTwips = QSizeF(w, h);
    m_scaled = m_view.scaled(toPixels(w), toPixels(h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picPreview->setPixmap(QPixmap::fromImage(m_scaled));
    m_picPreview->resize(m_scaled.size());

    const double W = kViewportWidth, H = kViewportHeight;
    if (w < W && h < H) {
        placeShown((W - w) / 2, (H - h) / 2);
        m_hScroll->setMaximum(0);
        m_vScroll->setMaximum(0);
    } else if (w > W && h > H) {
        placeShown(0, 0);
        m_hScroll->setMaximum(int(roundHalfEven(w - W)));
        m_vScroll->setMaximum(int(roundHalfEven(h - H)));
    } else if (h > H && w < W) {
        placeShown((W - w) / 2, 0);
        m_vScroll->setMaximum(int(roundHalfEven(h - H)));
        m_hScroll->setMaximum(0);
    } else if (w >= W && h <= H) {
        // Wider than the viewport but not taller: at the left, centred down, scrolling across only.
        placeShown(0, qMax(0.0, (H - h) / 2));
        m_hScroll->setMaximum(int(roundHalfEven(w - W)));
        m_vScroll->setMaximum(0);
    } else {
        // Exactly as wide as the viewport and taller: at the top, scrolling down only.
        placeShown(0, 0);
        m_hScroll->setMaximum(0);
        m_vScroll->setMaximum(int(roundHalfEven(h - H)));
    }
    m_scale->setCurrentIndex(index);
}

void PreviewWindow::placeShown(double left, double top)
{
    QLabel *shown = m_picPreview->isVisibleTo(m_viewport) ? m_picPreview : m_picView;
    if (!std::isnan(left)) {
        shown->setProperty("twipsLeft", left);
    }
    if (!std::isnan(top)) {
        shown->setProperty("twipsTop", top);
    }
    shown->move(toPixels(shown->property("twipsLeft").toDouble()), toPixels(shown->property("twipsTop").toDouble()));
}

void PreviewWindow::hScrolled(int value)
{
    placeShown(-value, std::nan(""));
}

void PreviewWindow::vScrolled(int value)
{
    placeShown(std::nan(""), -value);
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    const auto act = [event](QScrollBar *bar, QAbstractSlider::SliderAction action) {
        bar->triggerAction(action);
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Up:
        return act(m_vScroll, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Down:
        return act(m_vScroll, QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Left:
        return act(m_hScroll, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right:
        return act(m_hScroll, QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_PageUp:
        return act(m_vScroll, QAbstractSlider::SliderPageStepSub);
    case Qt::Key_PageDown:
        return act(m_vScroll, QAbstractSlider::SliderPageStepAdd);
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier)
            m_hScroll->triggerAction(QAbstractSlider::SliderToMinimum);
        return act(m_vScroll, QAbstractSlider::SliderToMinimum);
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier)
            m_hScroll->triggerAction(QAbstractSlider::SliderToMaximum);
        return act(m_vScroll, QAbstractSlider::SliderToMaximum);
    case Qt::Key_Escape:
        event->accept();
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, as Space does.
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()); button && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
        QMainWindow::keyPressEvent(event);
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void PreviewWindow::wheelEvent(QWheelEvent *event)
{
    QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ShiftModifier)
        delta = QPoint(delta.y(), delta.x());
    // One notch (120) scrolls the desktop's number of lines; finer wheels scroll a share of it.
    const double lines = QApplication::wheelScrollLines() * double(kScrollLine) / 120.0;
    if (delta.x() != 0)
        m_hScroll->setValue(m_hScroll->value() - int(std::lround(delta.x() * lines)));
    if (delta.y() != 0)
        m_vScroll->setValue(m_vScroll->value() - int(std::lround(delta.y() * lines)));
    event->accept();
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool listBox = watched == m_scale || watched == m_brandList;
    // The brand list is read again as the user comes to it, so brands added since the preview opened are offered; a
    // list another program holds now keeps the brands it shows.
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool opens =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn ||
        (key && (key->key() == Qt::Key_F4 ||
                 ((key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))));
    if (watched == m_brandList && m_brands.isOpen() && opens)
        listPreviewBrands();
    if (event->type() == QEvent::Wheel && !(listBox && static_cast<QWidget *>(watched)->hasFocus())) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void PreviewWindow::showBrandInForce(const BrandLookup &brand)
{
    m_brandInForce = brand.brand.isSet() ? brand.brand.name : QString();
    m_brandList->setCurrentIndex(m_brandInForce.isEmpty() ? -1 : m_brandList->findText(m_brandInForce));
}

void PreviewWindow::SelectReportBrand(int index)
{
    if (index < 0 || index >= m_brandList->count())
        return;
    const QString name = m_brandList->itemText(index);
    // A refused choice leaves the box on the brand the pages still carry.
    const auto refuse = [this](const QString &why) {
        m_brandList->setCurrentIndex(m_brandInForce.isEmpty() ? -1 : m_brandList->findText(m_brandInForce));
        Messages::show(this, kUpdateFailed, why, Messages::Icon::Information);
    };
    const auto brand = brandByName(m_brands, name);
    if (!brand && heldLocked(m_brands.lastError())) {
        refuse(QStringLiteral("The brand list file \"%1\" is in use by another program: try the choice again in a "
                              "moment. Nothing was saved.")
                   .arg(QDir::toNativeSeparators(brandDatabasePath(m_folder))));
        return;
    }
    if (!brand) {
        refuse(m_brands.lastError());
        return;
    }
    QString error;
    if (loadLogo(m_folder, brand->brandPath, &error).isNull()) {
        refuse(error);
        return;
    }
    // The choice is written as a save is: through the checks of the form that owns the project, when there is one.
    QString cause;
    ProjectWriter *writer = projectWriterOf(parentWidget());
    const QString part = QStringLiteral("the brand \"%1\"").arg(name);
    const WriteClearance clearance =
        writer ? writer->clearWrite(this, QStringLiteral("the choice"), &cause, part)
               : clearProjectWrite(this, m_project, {}, windowTitle(), QStringLiteral("the choice"), &cause, part);
    if (clearance == WriteClearance::Refused) {
        refuse(brandNotStored(name, cause));
        return;
    }
    if (clearance != WriteClearance::Write) {
        m_brandList->setCurrentIndex(m_brandInForce.isEmpty() ? -1 : m_brandList->findText(m_brandInForce));
        return;
    }
    if (!withShortBusyWait(m_project, [&] { return storeBrand(m_project, brand->brandPath); })) {
        refuse(brandNotStored(name, m_project.lastError()));
        return;
    }
    showFirstPage();
    if (!m_brandProblem.isEmpty())
        Messages::show(this, kUpdateFailed, m_brandProblem, Messages::Icon::Information);
}

QString PreviewWindow::scaleText() const
{
    return m_scale->currentIndex() < 0 ? QString() : m_scale->currentText();
}

bool PreviewWindow::isFullSize() const
{
    return m_scale->currentIndex() < 0;
}

QRectF PreviewWindow::shownPicture() const
{
    const QLabel *shown = m_picView->isVisibleTo(m_viewport) ? m_picView : m_picPreview;
    const QSizeF size = shown == m_picView ? QSizeF(m_shown.width, m_shown.height) : m_scaledTwips;
    return QRectF(QPointF(shown->property("twipsLeft").toDouble(), shown->property("twipsTop").toDouble()), size);
}

int PreviewWindow::horizontalMaximum() const
{
    return m_hScroll->maximum();
}

int PreviewWindow::verticalMaximum() const
{
    return m_vScroll->maximum();
}

void PreviewWindow::setScroll(int horizontal, int vertical)
{
    m_hScroll->setValue(horizontal);
    m_vScroll->setValue(vertical);
}

QStringList PreviewWindow::brandNames() const
{
    QStringList names;
    for (int i = 0; i < m_brandList->count(); ++i)
        names << m_brandList->itemText(i);
    return names;
}

} // namespace gv
