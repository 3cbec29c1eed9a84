#pragma once
// The "General Data" panel of a test form: labelled boxes, each bound to a column of the project's HEAD row, filled
// from it and saved back to it. The boxes are data, so the soil, investigation and materials layouts are lists.
#include "frame/project/projectheader.h"

#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace gv {

// One box of the panel: its label, its object name, the HEAD column it shows and saves, and its place in twips
// inside the frame (the label stands 30 below the box's top). A text box takes at most `maxLength` characters.
struct GeneralDataBox {
    // A date box is the date picker, shown as "d MMMM yyyy"; a combo box offers `items` and takes any typed text.
    enum class Kind { Text, Date, Combo };
    QString caption;
    QString objectName;
    QString column;
    int labelX = 0;
    int boxX = 0;
    int y = 0;
    int width = 0;
    int maxLength = 0;
    Kind kind = Kind::Text;
    QStringList items = {};  // a combo box's list
    bool trimOnLoad = false; // the stored value is shown without its outer blanks
};

using GeneralDataLayout = QList<GeneralDataBox>;

// Three columns of three boxes at rows 240, 600 and 960: where the labels and boxes stand and how wide the boxes are.
struct GeneralDataColumns {
    int labelX[3] = {360, 6600, 9960};
    int boxX[3] = {1440, 7560, 10920};
    int boxWidth[3] = {4695, 1935, 495};
};

// The soil forms' nine boxes: project, location, soil sample; date, tested by, checked by; sample, boring, depth.
GeneralDataLayout soilGeneralLayout(const GeneralDataColumns &columns = {});
// The investigation form's nine boxes in the soil places: "Test by" (txtSoil) saves project_test, "Water Table"
// (txtTest) project_job and "Job No." (txtSample) project_wtable, as the investigation header keeps them.
GeneralDataLayout investigationGeneralLayout(const GeneralDataColumns &columns = {{360, 6480, 9960}});
// The compaction form's fourteen boxes: the soil nine in narrower columns, then the mold's height and diameter
// (shown trimmed) and the combo boxes of blows per layer, layers and hammer weight, each bound to its HEAD column.
GeneralDataLayout compactionGeneralLayout();
// The materials forms' five boxes: project and location across the frame; tested by, checked by and date below.
GeneralDataLayout materialsGeneralLayout();

class GeneralDataPanel : public QGroupBox {
    Q_OBJECT
public:
    // The frame "General Data" at the given place (twips) with the layout's labels and boxes.
    GeneralDataPanel(const GeneralDataLayout &layout, int x, int y, int width, int height, QWidget *parent);

    // Empties every box and shows today's date.
    void clear();
    // Fills the boxes from the header row, each on its own: a box whose column the row lacks keeps its text. False
    // when its date is not a date (today's date is shown then).
    bool showHeader(const ProjectHeaderRecord &head);
    // The boxes as their HEAD columns (the date in its stored form).
    ProjectHeaderRecord generalData() const;

    // The text box of that object name; nullptr when the layout has none.
    QLineEdit *box(const QString &objectName) const { return m_boxes.value(objectName); }
    QLineEdit *project() const { return box(QStringLiteral("txtProject")); }
    QLineEdit *location() const { return box(QStringLiteral("txtLocation")); }
    QLineEdit *soil() const { return box(QStringLiteral("txtSoil")); }
    QLineEdit *test() const { return box(QStringLiteral("txtTest")); }
    QLineEdit *check() const { return box(QStringLiteral("txtCheck")); }
    QLineEdit *sample() const { return box(QStringLiteral("txtSample")); }
    QLineEdit *boring() const { return box(QStringLiteral("txtBoring")); }
    QLineEdit *depth() const { return box(QStringLiteral("txtDepth")); }
    // The combo box of that object name; nullptr when the layout has none.
    QComboBox *combo(const QString &objectName) const { return m_combos.value(objectName); }
    // The date picker; nullptr when the layout has none.
    QDateEdit *date() const { return m_date; }

private:
    GeneralDataLayout m_layout;
    QHash<QString, QLineEdit *> m_boxes;
    QHash<QString, QComboBox *> m_combos;
    QDateEdit *m_date = nullptr;
    QString m_dateColumn;
};

} // namespace gv
