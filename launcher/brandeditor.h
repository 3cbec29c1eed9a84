#pragma once
// The brand list editor: the laboratory names and logos printed on the reports, kept in "BrandList.mdb"
// (table BrandList1) with their logo files in the "BrandList" folder of the program folder.
#include "platform/database.h"

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

class ButtonHighlighter;
class ReadingsGrid;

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
    // A click on a grid row: its key, name and full logo path into the boxes, its logo into the picture.
    void gridClick(int row);
    // "Save": adds a brand from the boxes, with its logo copied into "BrandList".
    void saveBrand();
    // "Edit": changes the brand whose key is in the key box.
    void editBrand();
    // "Delete": asks, then deletes the brand of the key box and its logo file when no other brand uses it.
    void deleteBrand();
    // "Close": closes the brand database and the window.
    void closeWindow();

    // Copies the picture of the path box into "BrandList" and returns its file name; no value (and a message
    // shown) when it cannot, or would replace the logo of another brand than the one keyed.
    std::optional<QString> CopyBrandPicture();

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
    QString logoFolder() const;
    // Keys of the brands (other than the one keyed exceptKey) whose logo is this file name.
    QStringList usersOfLogo(const QString &fileName, const std::optional<QString> &exceptKey);
    Database m_connection;
    QLineEdit *m_name;
    QLineEdit *m_key;
    QLineEdit *m_symbol;
    QLabel *m_picture;
    ReadingsGrid *m_grid;
    ButtonHighlighter *m_highlight;
};

} // namespace gv
