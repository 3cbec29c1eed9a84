/*
 * Keeps the list of brands in an SQLite table and their logos in a folder under the program
 * folder, edited through one window. FillBrandGrid reads the table into the grid and remembers
 * each row's id and texts; a grid click copies a row into the boxes and selects it. Save works
 * from the boxes, Delete from the selection and Edit from both. Each of them first asks fileAsRead
 * whether the file changed under the window, and Edit and Delete also match the row against the
 * texts the list showed, so that another program's change is noticed before it is overwritten.
 */
#include "launcher/brandeditor.h"

#include "frame/project/brands.h"
#include "frame/project/connections.h"
#include "frame/project/writeguard.h"
#include "frame/form/formbuild.h"
#include "launcher/highlight.h"
#include "launcher/projectfiles.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace gv {

namespace {
const QString kWarning = QStringLiteral("Warning");
// The row of a brand as the list showed it: its id, and its key, name and logo unchanged.
const QString kRowAsShown = QStringLiteral("rowid = CAST(? AS INTEGER) AND IFNULL(Key_ID, '') = ? AND "
                                           "IFNULL(Name, '') = ? AND IFNULL(BrandPath, '') = ?");
} // namespace

// Turns the engine's error text into advice for the user. The order of the tests counts: damage,
// then a lock, then a value too wide for its column, and plainFailure takes what is left. The
// phrases are looked for anywhere in the text, in upper or lower case.
QString brandListFailure(const QString &engineText, const QString &shown)
{
    const auto says = [&](const char *words) { return engineText.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (says("not a database") || says("malformed") || says("no such table") || says("no such column") ||
        says("has no column"))
        return QStringLiteral("The brand list file \"%1\" is damaged: it is not a brand list. Move it out of the "
                              "program folder (an empty brand list is then made) or put a sound copy in its place.")
            .arg(shown);
    // Every reading and writing of the brand list waits only briefly for another program that holds it.
    if (heldLocked(engineText))
        return QStringLiteral("The brand list file \"%1\" is in use by another program: close the brand list and "
                              "open it again in a moment.")
            .arg(shown);
    // Holds the column's name and its width. The name is lowered because it is compared with
    // lower-case words below; the logo has its own message, since the user chose a picture there
    // and did not type into a box.
    if (const auto wide = tooWideColumn(engineText)) {
        const QString column = wide->first.toLower();
        if (column == QStringLiteral("brandpath"))
            return QStringLiteral("The file name of the logo is longer than the %1 characters the brand list \"%2\" "
                                  "keeps for it: choose a picture with a shorter file name.")
                .arg(wide->second)
                .arg(shown);
        return QStringLiteral("The box \"%1\" holds more than the %2 characters the brand list \"%3\" keeps for it: "
                              "shorten it, then try again.")
            .arg(column == QStringLiteral("key_id") ? QStringLiteral("Key") : QStringLiteral("Name of Brand"))
            .arg(wide->second)
            .arg(shown);
    }
    return plainFailure(engineText, shown);
}

// Builds the controls in twips, then opens the brand list and fills the grid. The database comes
// last because FillBrandGrid writes to the grid and the boxes, and a failure to open is shown as a
// message over this window.
BrandListWindow::BrandListWindow(QWidget *parent)
    : QWidget(parent),
      m_name(nullptr),
      m_key(nullptr),
      m_symbol(nullptr),
      m_picture(nullptr),
      m_grid(nullptr),
      m_highlight(new ButtonHighlighter(this))
{
    setObjectName(QStringLiteral("frmBrandList"));
    setWindowTitle(QStringLiteral("Brand List"));
    // The window's places were laid out for this face: in it the labels fit beside their boxes.
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(twipsRect(0, 0, 9600, 6600).size());

    QGroupBox *boxes = placeFrame(this, QString(), 120, 60, 7500, 1800);
    placeLabel(boxes, QStringLiteral("Name of Brand"), 120, 240, 1900);
    m_name = placeBox(boxes, QStringLiteral("txtName"), 2100, 210, 3900, 315);
    placeLabel(boxes, QStringLiteral("Key"), 120, 660, 1900);
    m_key = placeBox(boxes, QStringLiteral("txtKey"), 2100, 630, 1500, 315);
    placeLabel(boxes, QStringLiteral("Path of Symbol of Name"), 120, 1080, 1900);
    m_symbol = placeBox(boxes, QStringLiteral("txtSymbol"), 2100, 1050, 3900, 315);
    // What fits the boxes fits BrandList1's Name text(100) and Key_ID text(10) (the key stored without its blanks).
    fitBoxToColumn(m_name, 100);
    fitBoxToColumn(m_key, 10, {}, BoxWidth::Trimmed);
    QPushButton *open = placeButton(boxes, QStringLiteral("cmdOpen"), QStringLiteral("..."), 6060, 1050, 375, 315);
    connect(open, &QPushButton::clicked, this, &BrandListWindow::chooseLogo);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgBrand"));
    m_picture->setGeometry(twipsRect(7800, 120, 1215, 1215));
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);

    QGroupBox *list = placeFrame(this, QString(), 120, 1980, 7500, 4400);
    m_grid = new ReadingsGrid(list);
    m_grid->setObjectName(QStringLiteral("MSHBrandList"));
    m_grid->setGeometry(twipsRect(120, 240, 7260, 4040));
    m_grid->setFixedCols(0);
    // The handler gets the grid's own row number, in which the heading is row 0.
    connect(m_grid, &ReadingsGrid::clicked, this, [this] { gridClick(m_grid->row()); });

    // One table keeps name, caption and handler of each button together. The buttons stand 600
    // twips apart, at y 1500, 2100, 2700 and 3300.
    const struct {
        const char *name, *caption;
        void (BrandListWindow::*handler)();
    } buttons[] = {{"cmdSave", "Save", &BrandListWindow::saveBrand},
                   {"cmdEdit", "Edit", &BrandListWindow::editBrand},
                   {"cmdDelete", "Delete", &BrandListWindow::deleteBrand},
                   {"cmdClose", "Close", &BrandListWindow::closeWindow}};
    int y = 1500;
    for (const auto &b : buttons) {
        QPushButton *button =
            placeButton(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), 7800, y, 1215, 495);
        connect(button, &QPushButton::clicked, this, b.handler);
        m_highlight->addButton(button);
        y += 600;
    }
    m_highlight->addResetArea(this);

    const QString folder = ProgramFolder();
    // A missing list is made empty. Every reading and write here is one the user asked for: another program holding
    // the file is heard of within a second.
    const QString created = ensureBrandDatabase(folder);
    // Set before the list is opened, so that the short wait already holds for the first reading.
    m_connection.setBusyWait(kUserWriteBusyWait);
    // The list is opened only when it was there or could be made; otherwise the error of making it
    // is the one shown.
    if (!created.isEmpty() || !OpenBrandDatabase(m_connection, folder))
        showEngineError(created.isEmpty() ? m_connection.lastError() : created);
    // Runs after a failed opening too: the grid then has its headings and one blank row.
    FillBrandGrid();
}

BrandListWindow::~BrandListWindow() = default;

// Looks the button up by its object name, such as cmdSave; a name that no button has gives null.
QPushButton *BrandListWindow::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void BrandListWindow::showError(const QString &text)
{
    Messages::show(this, kWarning, text, Messages::Icon::Information);
}

void BrandListWindow::showEngineError(const QString &text)
{
    // The engine's words never reach the user: the brand list file is named with what to do.
    showError(brandListFailure(text, QDir::toNativeSeparators(brandDatabasePath(ProgramFolder()))));
}

// Ends in a slash so that callers can append a bare file name, and relies on ProgramFolder ending
// in one as well.
QString BrandListWindow::logoFolder() const
{
    return ProgramFolder() + QStringLiteral("BrandList/");
}

// Reads the table again and rebuilds the grid together with m_rowIds and m_rowsShown. All three
// are filled in the same order, so grid row n belongs to index n - 1 of both lists. The boxes and
// the selection are emptied; a caller that must keep them uses rereadKeepingTyped.
void BrandListWindow::FillBrandGrid()
{
    m_grid->setRedraw(false);
    m_grid->clear();
    m_grid->setCols(3);
    m_grid->setFixedCols(0);
    for (int c = 0; c < 3; ++c)
        m_grid->setColAlignment(c, GridAlign::CenterCenter);
    m_grid->setFormatString(QStringLiteral("<Key|<Name|<Address"));
    m_grid->setColWidth(0, 1000);
    m_grid->setColWidth(1, 100);
    m_grid->setColWidth(2, 100);
    // The heading and the first brand. The loop below adds a row from the second brand on, so
    // three brands end with 4 rows and an empty list keeps one blank row.
    m_grid->setRows(2);
    // The brands and their rows in one reading, in table order, so a click names one brand even where two share a
    // key, and Edit and Delete know the brand as it was shown.
    const auto rows = m_connection.isOpen()
                          ? m_connection.query(QStringLiteral("SELECT rowid, IFNULL(Key_ID, ''), IFNULL(Name, ''), "
                                                              "IFNULL(BrandPath, '') FROM BrandList1 ORDER BY rowid"))
                          : std::nullopt;
    // A connection that is not open was already reported by the constructor, so only a failed
    // reading is told here.
    if (m_connection.isOpen() && !rows)
        showEngineError(m_connection.lastError());
    // The list shows the file as it stands now: a write checks it against this reading.
    if (rows)
        m_connection.acceptFileAsIs();
    // Both lists are emptied even when the reading failed, so a click cannot pick an id from an
    // earlier reading.
    m_rowIds.clear();
    m_rowsShown.clear();
    QList<BrandRecord> brands;
    for (const QStringList &r : rows ? rows->values : QList<QStringList>()) {
        m_rowIds << r.value(0).toLongLong();
        // Key, name and logo in the order in which kRowAsShown compares them. IFNULL stands in
        // both places, so a null still matches the empty text kept here.
        m_rowsShown << r.mid(1, 3);
        brands.append({r.value(1), r.value(2), r.value(3)});
    }
    const QFontMetrics metrics(m_grid->font());
    // Column widths only grow: 1.5 times the printed width of the widest text, in twips.
    auto widen = [&](int col, const QString &text) {
        // At 15 twips to the pixel, a text 120 pixels wide asks for 120 * 15 * 1.5 = 2700 twips.
        const int wanted = qRound(metrics.horizontalAdvance(text) * double(ReadingsGrid::TwipsPerPixel) * 1.5);
        if (wanted >= m_grid->colWidth(col))
            m_grid->setColWidth(col, wanted);
    };
    int row = 0;
    for (const BrandRecord &b : brands) {
        ++row;
        if (row > 1)
            m_grid->setRows(m_grid->rows() + 1);
        // The table holds the file name alone while the grid shows the whole path, so a click puts
        // a path into the logo box that CopyBrandPicture can find again.
        const QString address = logoFolder() + b.brandPath;
        widen(1, b.name);
        widen(2, address);
        m_grid->setTextMatrix(row, 0, b.keyId);
        m_grid->setTextMatrix(row, 1, b.name);
        m_grid->setTextMatrix(row, 2, address);
    }
    m_grid->setRedraw(true);
    m_selected.reset();
    m_key->clear();
    m_name->clear();
    m_symbol->clear();
}

// Refills the list without losing what the user typed: the boxes are saved first because
// FillBrandGrid clears them. The selection comes back only when its row id is still in the table,
// so an empty m_selected afterwards tells the caller that the brand is gone.
void BrandListWindow::rereadKeepingTyped()
{
    const QString key = m_key->text(), name = m_name->text(), symbol = m_symbol->text();
    const std::optional<qint64> selected = m_selected;
    const QPixmap picture = m_picture->pixmap();
    FillBrandGrid();
    if (selected && m_rowIds.contains(*selected))
        m_selected = selected;
    m_key->setText(key);
    m_name->setText(name);
    m_symbol->setText(symbol);
    m_picture->setPixmap(picture);
}

void BrandListWindow::chooseLogo()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("Picture(*.bmp *.ico *.jpg *.gif *.png)"));
    // A cancelled dialog returns an empty name, and the box and picture then stay as they were.
    if (!file.isEmpty())
        setLogoFile(file);
}

// Only shows the choice; the file is copied when Save or Edit calls CopyBrandPicture. A file that
// Qt cannot read as a picture gives an empty pixmap.
void BrandListWindow::setLogoFile(const QString &path)
{
    m_symbol->setText(path);
    m_picture->setPixmap(QPixmap(path));
}

void BrandListWindow::gridClick(int row)
{
    if (row < 1 || row >= m_grid->rows())
        return;
    // The blank row of an empty list has no id, so clicking it clears the selection.
    m_selected = row - 1 < m_rowIds.size() ? std::optional<qint64>(m_rowIds[row - 1]) : std::nullopt;
    m_key->setText(m_grid->textMatrix(row, 0));
    m_name->setText(m_grid->textMatrix(row, 1));
    m_symbol->setText(m_grid->textMatrix(row, 2));
    m_picture->setPixmap(m_symbol->text().isEmpty() ? QPixmap() : QPixmap(m_symbol->text()));
}

// Collects the keys of the brands whose logo has this file name. exceptRow leaves out the brand
// being edited, so that its own row does not block its own logo.
QStringList BrandListWindow::usersOfLogo(const QString &fileName, const std::optional<qint64> &exceptRow)
{
    QStringList keys;
    const auto rows = m_connection.query(
        QStringLiteral("SELECT Key_ID, rowid FROM BrandList1 WHERE BrandPath = ? ORDER BY rowid"), {fileName});
    for (const QStringList &r : rows ? rows->values : QList<QStringList>())
        if (!exceptRow || r.value(1).toLongLong() != *exceptRow)
            keys << r.value(0);
    return keys;
}

// Returns the name of the first brand, by row id, that holds the key. Outer blanks and case are
// ignored, so " ab1 " and "AB1" are one key. A holder with an empty name still counts, because the
// optional is set.
std::optional<QString> BrandListWindow::keyHolder(const QString &key, const std::optional<qint64> &exceptRow)
{
    const auto rows = m_connection.query(
        QStringLiteral("SELECT Name, rowid FROM BrandList1 WHERE upper(trim(Key_ID)) = upper(?) ORDER BY rowid"),
        {key.trimmed()});
    for (const QStringList &r : rows ? rows->values : QList<QStringList>())
        if (!exceptRow || r.value(1).toLongLong() != *exceptRow)
            return r.value(0);
    return std::nullopt;
}

// Checks the boxes before a write: a key, a name, and a key that no other brand holds. Without
// exceptRow the brand is new and all rows are searched. Each refusal shows its own message, so
// callers just return.
bool BrandListWindow::keyAccepted(const std::optional<qint64> &exceptRow)
{
    const QString key = m_key->text().trimmed();
    if (key.isEmpty()) {
        showError(QStringLiteral("Please type the key of the brand before."));
        return false;
    }
    // A brand without a name would stand in the list and on every report as nothing at all.
    if (m_name->text().trimmed().isEmpty()) {
        showError(QStringLiteral("Please type the name of the brand before."));
        return false;
    }
    // A brand keeps its own key, even one an older list gave to two brands.
    if (exceptRow) {
        const auto own =
            m_connection.query(QStringLiteral("SELECT Key_ID FROM BrandList1 WHERE rowid = CAST(? AS INTEGER)"),
                               {QString::number(*exceptRow)});
        // Compared without blanks and case, as keyHolder does, so a change from ab1 to AB1 counts
        // as keeping the key.
        if (own && !own->isEmpty() && own->values.value(0).value(0).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (const auto holder = keyHolder(key, exceptRow)) {
        showError(QStringLiteral("The key \"%1\" is already the key of the brand \"%2\": please type another key.")
                      .arg(key, *holder));
        return false;
    }
    return true;
}

// Tells the user when nothing is selected, so callers only have to return on an empty result.
std::optional<qint64> BrandListWindow::selectedRow()
{
    if (!m_selected)
        showError(QStringLiteral("Please select the brand in the list before."));
    return m_selected;
}

QStringList BrandListWindow::shownBrand(qint64 row) const
{
    // A row that is no longer listed has index -1, for which value gives an empty list;
    // brandAsShown recognises that by the size.
    return m_rowsShown.value(m_rowIds.indexOf(row));
}

// Looks for a row with the same id and the same three texts as the list showed. No match means
// that another program changed or deleted it: the user is told, the list is read again and the
// caller must stop. The word in done completes the message.
bool BrandListWindow::brandAsShown(qint64 row, const QString &done, bool keepTyping)
{
    const QStringList shown = shownBrand(row);
    const auto rows = m_connection.query(QStringLiteral("SELECT rowid FROM BrandList1 WHERE ") + kRowAsShown,
                                         QStringList{QString::number(row)} + shown);
    if (!rows) {
        showEngineError(m_connection.lastError());
        return false;
    }
    if (shown.size() == 3 && !rows->isEmpty())
        return true;
    showError(QStringLiteral("The brand \"%1\" was changed or deleted by another program since the list showed it: "
                             "nothing was %2. The list now shows the brands as they are.")
                  .arg(shown.value(1), done));
    // What was typed for an Edit stays in the boxes, to be saved again or dropped by the user.
    if (keepTyping)
        rereadKeepingTyped();
    else
        FillBrandGrid();
    return false;
}

// Decides whether a write may go ahead. It tests in turn for a file that is gone, one held by
// another program, one without the brand columns and one changed since the last reading. Only the
// change is left to the user: Yes goes on, while No and Cancel both stop the write. The words in
// done and retry, such as "saved" and "Save", fill the messages.
bool BrandListWindow::fileAsRead(const QString &done, const QString &retry)
{
    if (!m_connection.isOpen())
        return true; // the failure to open it was said; the write says it again
    const QString file = QDir::toNativeSeparators(m_connection.path());
    if (!m_connection.fileGone().isEmpty()) {
        showError(QStringLiteral("The brand list file \"%1\" is no longer there (or was replaced): another program "
                                 "renamed, deleted or replaced it. Nothing was %2. Close the brand list and open it "
                                 "again to read the file now there.")
                      .arg(file, done));
        return false;
    }
    if (m_connection.busyElsewhere()) {
        showError(QStringLiteral("The brand list file \"%1\" is in use by another program: try %2 again in a "
                                 "moment. Nothing was %3.")
                      .arg(file, retry, done));
        return false;
    }
    // Another file's bytes copied over it in place keep its name and inode, but not its table.
    const QStringList have = m_connection.tableColumns(QStringLiteral("BrandList1"));
    // Stands before the question below, so the user is not asked to go on with a file that cannot
    // take the write.
    for (const char *column : {"Key_ID", "Name", "BrandPath"})
        if (!have.contains(QString::fromLatin1(column), Qt::CaseInsensitive)) {
            showError(QStringLiteral("The brand list file \"%1\" was replaced by another file that is no brand "
                                     "list: nothing was %2. Put the brand list back in its place.")
                          .arg(file, done));
            return false;
        }
    // The comparison is with the last acceptFileAsIs, made by a reading of the list or by an
    // earlier Yes.
    if (!m_connection.writtenElsewhere())
        return true;
    const Messages::Answer answer = Messages::show(
        this, QStringLiteral("Brand List"),
        QStringLiteral("The brand list file \"%1\" was changed by another program since this window read it.\n"
                       "Yes: go on with %2 on the brand list as it is now.\n"
                       "No: show the brands as they are now (what you typed is dropped).\n"
                       "Cancel: do neither for now.")
            .arg(file, retry),
        Messages::Icon::Question, Messages::Buttons::YesNoCancel);
    if (answer == Messages::Answer::Yes) {
        // Takes the file's present state as the known one; otherwise the same change would be
        // asked about again at the next write.
        m_connection.acceptFileAsIs();
        return true;
    }
    // No reads the list again, which also empties the boxes; Cancel leaves both list and boxes
    // untouched.
    if (answer == Messages::Answer::No)
        FillBrandGrid();
    return false;
}

// Puts the chosen picture into the logo folder and returns its bare file name for the table, or
// nothing once the reason was shown. forRow is the brand being edited, whose own logo of the same
// name may be replaced.
std::optional<QString> BrandListWindow::CopyBrandPicture(std::optional<qint64> forRow)
{
    const QString source = m_symbol->text().trimmed();
    const QFileInfo from(source);
    if (source.isEmpty() || !from.isFile()) {
        showError(QStringLiteral("Please choose the picture of the brand before."));
        return std::nullopt;
    }
    // Only the name is kept: a picture pics/lion.png is copied to BrandList/lion.png and stored as
    // lion.png.
    const QString fileName = from.fileName();
    const QString target = logoFolder() + fileName;
    const QFileInfo to(target);
    // The logo already in the folder (as after a grid click) is kept as it is.
    if (to.exists() && to.canonicalFilePath() == from.canonicalFilePath())
        return fileName;
    // All logos share one folder, so copying over a name that another brand uses would change that
    // brand's logo too.
    const QStringList others = usersOfLogo(fileName, forRow);
    if (!others.isEmpty()) {
        showError(QStringLiteral("The logo file \"%1\" is used by the brand with key \"%2\"; "
                                 "choose a picture with another file name.")
                      .arg(fileName, others.first()));
        return std::nullopt;
    }
    // The steps run from left to right and stop at the first failure. An old file of that name
    // must be removed first, because QFile::copy does not overwrite.
    if (!QDir().mkpath(logoFolder()) || (to.exists() && !QFile::remove(target)) || !QFile::copy(source, target)) {
        showError(QStringLiteral("The picture cannot be copied to \"%1\".").arg(target));
        return std::nullopt;
    }
    return fileName;
}

// Adds what the boxes hold as a new brand, whatever is selected in the list. The logo is copied
// before the row is written, because the row needs the file name that the copy returns.
void BrandListWindow::saveBrand()
{
    if (!fileAsRead(QStringLiteral("saved"), QStringLiteral("Save")) || !keyAccepted(std::nullopt))
        return;
    // Asked before the copy, since afterwards the file is there in either case. A logo that was
    // already in the folder must survive a refused insert.
    const bool existed = QFileInfo::exists(logoFolder() + QFileInfo(m_symbol->text().trimmed()).fileName());
    const auto fileName = CopyBrandPicture();
    if (!fileName)
        return;
    if (!m_connection.exec(QStringLiteral("INSERT INTO BrandList1 (Key_ID, Name, BrandPath) VALUES (?, ?, ?)"),
                           {m_key->text().trimmed(), m_name->text(), *fileName})) {
        // A logo copied only for this brand goes again when its row is refused.
        if (!existed)
            QFile::remove(logoFolder() + *fileName);
        showEngineError(m_connection.lastError());
        return;
    }
    // Besides showing the new brand, this empties the boxes and drops the selection.
    FillBrandGrid();
}

// Changes the selected brand into what the boxes hold. File, key, row and logo are checked in that
// order, each able to stop the change, and the UPDATE then tests the row once more.
void BrandListWindow::editBrand()
{
    const auto row = selectedRow();
    if (!row)
        return;
    // Told to go on with the brand list as another program left it, the brand is changed as it stands now into what
    // the boxes hold: the list is read again, the typing and the selected brand kept. A brand deleted meanwhile is
    // said, its typing kept.
    const QString shownName = shownBrand(*row).value(1);
    // Asked before fileAsRead, because a Yes there accepts the file and the change could no longer
    // be seen afterwards.
    const bool changedElsewhere = m_connection.isOpen() && m_connection.writtenElsewhere();
    if (!fileAsRead(QStringLiteral("changed"), QStringLiteral("Edit")))
        return;
    if (changedElsewhere) {
        // This also renews m_rowsShown, so the tests below compare with the row as it stands now
        // and not as it was first shown.
        rereadKeepingTyped();
        if (!m_selected) {
            showError(QStringLiteral("The brand \"%1\" was deleted by another program since the list showed it: "
                                     "nothing was changed. The list now shows the brands as they are; Save adds "
                                     "what the boxes hold as a new brand.")
                          .arg(shownName));
            return;
        }
    }
    // The row is passed along so that the brand is not refused for holding its own key.
    if (!keyAccepted(row))
        return;
    // Only the brand as the list showed it is changed, checked before its logo is copied.
    if (!brandAsShown(*row, QStringLiteral("changed"), true))
        return;
    const bool existed = QFileInfo::exists(logoFolder() + QFileInfo(m_symbol->text().trimmed()).fileName());
    const auto fileName = CopyBrandPicture(row);
    if (!fileName)
        return;
    const QStringList shown = shownBrand(*row);
    // The condition repeats the test of brandAsShown within the change itself, so a write by
    // another program during the logo copy is caught as well.
    const bool written = m_connection.exec(
        QStringLiteral("UPDATE BrandList1 SET Key_ID = ?, Name = ?, BrandPath = ? WHERE ") + kRowAsShown,
        QStringList{m_key->text().trimmed(), m_name->text(), *fileName, QString::number(*row)} + shown);
    // An UPDATE that matches no row is not an error in SQLite, so changes() has to tell whether
    // the row was written. It counts for the latest change on this connection and must therefore
    // be asked before any other write.
    const auto changes = written ? m_connection.query(QStringLiteral("SELECT changes()")) : std::nullopt;
    if (!written || !changes || changes->values.value(0).value(0) == QLatin1String("0")) {
        const QString error = m_connection.lastError();
        // A logo copied only for this change goes again when the change is refused.
        if (!existed)
            QFile::remove(logoFolder() + *fileName);
        // Both statements ran, so a count of 0 means the row no longer matched what was shown;
        // otherwise the engine's own error is reported.
        if (written && changes) {
            showError(QStringLiteral("The brand \"%1\" was changed or deleted by another program since the list "
                                     "showed it: nothing was changed. The list now shows the brands as they are.")
                          .arg(shown.value(1)));
            rereadKeepingTyped();
        } else {
            showEngineError(error);
        }
        return;
    }
    FillBrandGrid();
}

// Deletes the selected brand and then its logo. The row is checked before the user is asked, so
// the question is not put for a brand that has already changed or gone.
void BrandListWindow::deleteBrand()
{
    const auto row = selectedRow();
    if (!row || !fileAsRead(QStringLiteral("deleted"), QStringLiteral("Delete")) ||
        !brandAsShown(*row, QStringLiteral("deleted")))
        return;
    // Read before the DELETE, because the logo's name goes with the row.
    const auto rows =
        m_connection.query(QStringLiteral("SELECT BrandPath, Key_ID FROM BrandList1 WHERE rowid = CAST(? AS INTEGER)"),
                           {QString::number(*row)});
    if (!rows || rows->isEmpty()) {
        // A row that is gone and a reading that failed get different messages; the list is read
        // again after both.
        rows ? showError(QStringLiteral("The brand is no longer in the list."))
             : showEngineError(m_connection.lastError());
        FillBrandGrid();
        return;
    }
    const QString key = rows->values.value(0).value(1);
    if (Messages::show(this, QStringLiteral("Delete"),
                       QStringLiteral("Delete the brand with key \"%1\" and its logo?").arg(key),
                       Messages::Icon::Question, Messages::Buttons::YesNo) != Messages::Answer::Yes)
        return;
    QStringList logos;
    for (const QStringList &r : rows->values)
        logos << r.value(0);
    // The question may have stood open for a while, so the row is matched once more against the
    // texts that were shown.
    if (!m_connection.exec(QStringLiteral("DELETE FROM BrandList1 WHERE ") + kRowAsShown,
                           QStringList{QString::number(*row)} + shownBrand(*row))) {
        showEngineError(m_connection.lastError());
        return;
    }
    // Only a bare file name inside "BrandList" that no remaining brand uses is removed.
    for (const QString &logo : logos) {
        const QString path = logoFilePath(ProgramFolder(), logo);
        // The brand's own row is deleted by now, so no row has to be left out of the search; asked
        // before the DELETE, it would find the brand itself.
        if (!path.isEmpty() && usersOfLogo(logo, std::nullopt).isEmpty() && QFileInfo(path).isFile())
            QFile::remove(path);
    }
    // FillBrandGrid does not touch the picture, so the deleted brand's logo is cleared here.
    m_picture->clear();
    FillBrandGrid();
}

// The connection is closed before the signal, so whoever hears closed() finds the brand list
// released by this window.
void BrandListWindow::closeWindow()
{
    m_connection.close();
    emit closed();
    close();
}

} // namespace gv
