#pragma once
// The brand list editor: the laboratory names and logos printed on the reports, kept in "BrandList.mdb"
// (table BrandList1) with their logo files in the "BrandList" folder of the program folder.
#include "platform/database.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

class ButtonHighlighter;
class ReadingsGrid;

// The engine's failure on the brand list file `shown` in a sentence: a file that is no brand list is said damaged,
// a value too wide for its column names the box by its label.
QString brandListFailure(const QString &engineText, const QString &shown);

class BrandListWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the brand database of the program folder (creating it with its table when missing) and fills the grid.
    explicit BrandListWindow(QWidget *parent = nullptr);
    ~BrandListWindow() override;

    // Reloads the grid from BrandList1 and empties the three boxes.
    void FillBrandGrid();
    // "...": lets the user choose a picture; fills the path box and the picture.
    void chooseLogo();
    // The chosen picture file (what "..." does after the dialog): path box and picture.
    void setLogoFile(const QString &path);
    // A click on a grid row: that brand is selected, its key, name and full logo path into the boxes, its logo
    // into the picture.
    void gridClick(int row);
    // "Save": adds a brand from the boxes, with its logo copied into "BrandList"; its key must be new and not empty.
    void saveBrand();
    // "Edit": changes the selected brand (its key may change to one no other brand has).
    void editBrand();
    // "Delete": asks, then deletes the selected brand and its logo file when no other brand uses it.
    void deleteBrand();
    // "Close": closes the brand database and the window.
    void closeWindow();

    // Copies the picture of the path box into "BrandList" and returns its file name; no value (and a message
    // shown) when it cannot, or would replace the logo of another brand than the one of row `forRow`.
    std::optional<QString> CopyBrandPicture(std::optional<qint64> forRow = std::nullopt);

    QLineEdit *keyBox() const { return m_key; }
    QLineEdit *nameBox() const { return m_name; }
    QLineEdit *symbolBox() const { return m_symbol; }
    QLabel *picture() const { return m_picture; }
    ReadingsGrid *grid() const { return m_grid; }
    QPushButton *button(const QString &name) const;
    bool isConnected() const { return m_connection.isOpen(); }

signals:
    // "Close" was pressed: the window is done.
    void closed();

private:
    void showError(const QString &text);
    // A failure the database engine reported, said in a sentence naming the brand list file.
    void showEngineError(const QString &text);
    QString logoFolder() const;
    // Keys of the brands (other than the one of row exceptRow) whose logo is this file name.
    QStringList usersOfLogo(const QString &fileName, const std::optional<qint64> &exceptRow);
    // The name of a brand (other than the one of row exceptRow) with this key, blanks and case aside; no value when
    // the key is free.
    std::optional<QString> keyHolder(const QString &key, const std::optional<qint64> &exceptRow);
    // The key typed is not empty and no other brand's (the brand of exceptRow may keep its own); a message says why
    // when it is refused.
    bool keyAccepted(const std::optional<qint64> &exceptRow);
    // The selected brand's row; a message when none is selected.
    std::optional<qint64> selectedRow();
    // The brand of this row as the list showed it (key, name, logo file name).
    QStringList shownBrand(qint64 row) const;
    // Reads the list again, the boxes keeping what they hold and the selected brand staying selected while listed.
    void rereadKeepingTyped();
    // True when the brand of the row still holds what the list showed; else says so in a sentence (nothing was
    // `done`), reads the list again (the boxes keeping what they hold with `keepTyping`) and false.
    bool brandAsShown(qint64 row, const QString &done, bool keepTyping = false);
    // What every write does first: true when the brand list file is the one this window read, unchanged since, or
    // the user chose to go on with it as it is now. A file gone, replaced or held by another program is said in a
    // sentence naming it (nothing was `done`); one another program changed asks Yes (go on) / No (show it as it is
    // now) / Cancel. `retry` is the button pressed.
    bool fileAsRead(const QString &done, const QString &retry);
    Database m_connection;
    QList<qint64> m_rowIds;           // the table row of each grid row after the header
    QList<QStringList> m_rowsShown;   // the key, name and logo of each of those rows as read
    std::optional<qint64> m_selected; // the brand clicked in the grid
    QLineEdit *m_name;
    QLineEdit *m_key;
    QLineEdit *m_symbol;
    QLabel *m_picture;
    ReadingsGrid *m_grid;
    ButtonHighlighter *m_highlight;
};

} // namespace gv
