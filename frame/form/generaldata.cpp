/*
 * Turns a list of box descriptions into labelled widgets and moves a project's header row into
 * them and back. The layout functions build the lists and take each box's length limit from the
 * column widths of the header layout. The panel's constructor makes a widget per entry and files
 * it under its object name; showHeader and generalData then walk the same stored list, so one
 * entry ties a widget to its column in both directions. The date picker is kept apart with its own
 * column, and its value goes through parseDate and storedDate instead of passing as plain text.
 */
#include "frame/form/generaldata.h"

#include "frame/form/formbuild.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/textnum.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace gv {

namespace {

// boundBox compares with this exactly, case included, so a layout must spell the column in lower
// case to get a date picker.
const QString kDateColumn = QStringLiteral("project_date");

// A box bound to a column of `head`, taking no more than the column holds.
GeneralDataBox boundBox(HeadLayout head, const char *caption, const char *name, const char *column, int labelX,
                        int boxX, int y, int width)
{
    // Filled by position, so the order must follow the fields of GeneralDataBox; the fields after
    // `width` keep their defaults here.
    GeneralDataBox b{
        QString::fromLatin1(caption), QString::fromLatin1(name), QString::fromLatin1(column), labelX, boxX, y, width};
    // The limit comes from the header layout, so the same object name can differ by form:
    // txtSample takes 10 characters in the soil layout and 100 in the investigation one. A column
    // the layout lacks leaves maxLength at 0.
    for (const HeadColumn &c : headColumns(head))
        if (c.name.compare(b.column, Qt::CaseInsensitive) == 0)
            b.maxLength = c.width;
    // Only the date kind follows from the column; a combo box is marked by the caller afterwards.
    if (b.column == kDateColumn)
        b.kind = GeneralDataBox::Kind::Date;
    return b;
}

// Nine boxes in three columns of three rows, listed column by column: {caption, object name, HEAD column}.
GeneralDataLayout threeByThree(HeadLayout head, const GeneralDataColumns &at, const char *const (&boxes)[9][3])
{
    // Rows stand 360 twips apart and boxes are 315 high, which leaves 45 between them.
    const int rowY[3] = {240, 600, 960};
    GeneralDataLayout layout;
    for (int i = 0; i < 9; ++i) {
        // The quotient picks the column and the remainder the row: entry 5 goes to column 1, row
        // 2, so "Checked by" stands at y 960 in the middle column.
        const int c = i / 3;
        layout << boundBox(head, boxes[i][0], boxes[i][1], boxes[i][2], at.labelX[c], at.boxX[c], rowY[i % 3],
                           at.boxWidth[c]);
    }
    return layout;
}

} // namespace

GeneralDataLayout soilGeneralLayout(const GeneralDataColumns &columns)
{
    static const char *const boxes[9][3] = {
        {"Project Name", "txtProject", "project_name"}, {"Location", "txtLocation", "project_location"},
        {"Soil Sample", "txtSoil", "project_soil"},     {"Date of Test", "DTPDate", "project_date"},
        {"Tested by", "txtTest", "project_test"},       {"Checked by", "txtCheck", "project_check"},
        {"Sample No.", "txtSample", "project_sample"},  {"Boring No.", "txtBoring", "project_boring"},
        {"Depth (m)", "txtDepth", "project_depth"}};
    return threeByThree(HeadLayout::SoilHeadLayout, columns, boxes);
}

GeneralDataLayout investigationGeneralLayout(const GeneralDataColumns &columns)
{
    // The object names are those of the soil boxes, so the panel's soil(), test() and sample()
    // give the "Test by", "Water Table" and "Job No." boxes here.
    static const char *const boxes[9][3] = {
        {"Project Name", "txtProject", "project_name"}, {"Location", "txtLocation", "project_location"},
        {"Test by", "txtSoil", "project_test"},         {"Date of Test", "DTPDate", "project_date"},
        {"Water Table", "txtTest", "project_job"},      {"Checked by", "txtCheck", "project_check"},
        {"Job No.", "txtSample", "project_wtable"},     {"Boring No.", "txtBoring", "project_boring"},
        {"Depth (m)", "txtDepth", "project_depth"}};
    return threeByThree(HeadLayout::InvestigationHeadLayout, columns, boxes);
}

GeneralDataLayout compactionGeneralLayout()
{
    const HeadLayout head = HeadLayout::CompactionHeadLayout;
    // Label places, box places and widths are set so that each column ends before the next label:
    // 4260 + 1695 = 5955 against 6060, and 6960 + 600 = 7560 against the mold labels at 7680.
    GeneralDataLayout layout = threeByThree(head, {{120, 3240, 6060}, {1080, 4260, 6960}, {2040, 1695, 600}},
                                            {{"Project Name", "txtProject", "project_name"},
                                             {"Location", "txtLocation", "project_location"},
                                             {"Soil Sample", "txtSoil", "project_soil"},
                                             {"Date of Test", "DTPDate", "project_date"},
                                             {"Tested by", "txtTest", "project_test"},
                                             {"Checked by", "txtCheck", "project_check"},
                                             {"Sample No.", "txtSample", "project_sample"},
                                             {"Boring No.", "txtBoring", "project_boring"},
                                             {"Depth (m)", "txtDepth", "project_depth"}});
    GeneralDataBox height = boundBox(head, "Ht. of Mold (cm)", "txtHeight", "project_height", 7680, 9060, 240, 600);
    GeneralDataBox dia = boundBox(head, "Dia. of Mold (cm)", "txtDia", "project_dia", 7680, 9060, 600, 600);
    // The flag works in both directions: " 11.64  " is shown as "11.64" and given back in that
    // form.
    height.trimOnLoad = dia.trimOnLoad = true;
    GeneralDataBox blow = boundBox(head, "Blows/Layer", "cboBlow", "project_blow", 9780, 10860, 240, 840);
    GeneralDataBox layer = boundBox(head, "No.Layers", "cboLayer", "project_layer", 9780, 10860, 600, 840);
    GeneralDataBox wt = boundBox(head, "Wt. of Hammer", "cboWt", "project_wt", 9780, 10860, 960, 840);
    blow.kind = layer.kind = wt.kind = GeneralDataBox::Kind::Combo;
    // These are only suggestions, as any text may be typed. The chosen text is what gets saved, so
    // the hammer's unit is part of its value.
    blow.items = {QStringLiteral("25"), QStringLiteral("56")};
    layer.items = {QStringLiteral("3"), QStringLiteral("5")};
    wt.items = {QStringLiteral("2.5 kg"), QStringLiteral("4.5 kg")};
    return layout << height << dia << blow << layer << wt;
}

GeneralDataLayout materialsGeneralLayout()
{
    // Each label stands 1080 left of its box, as the soil panel's first column does.
    const HeadLayout head = HeadLayout::MaterialHeadLayout;
    // The wide boxes and the date box share a right edge: 1440 + 9975 = 9480 + 1935 = 11415.
    return {boundBox(head, "Project Name", "txtProject", "project_name", 360, 1440, 240, 9975),
            boundBox(head, "Location", "txtLocation", "project_location", 360, 1440, 600, 9975),
            boundBox(head, "Tested by", "txtTest", "project_test", 360, 1440, 960, 2775),
            boundBox(head, "Checked by", "txtCheck", "project_check", 4320, 5400, 960, 2775),
            boundBox(head, "Date of Test", "DTPDate", "project_date", 8400, 9480, 960, 1935)};
}

GeneralDataPanel::GeneralDataPanel(const GeneralDataLayout &layout, int x, int y, int width, int height,
                                   QWidget *parent)
    : QGroupBox(QStringLiteral("General Data"), parent), m_layout(layout)
{
    setObjectName(QStringLiteral("fraGeneral"));
    setGeometry(twipsRect(x, y, width, height));
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Qt children inherit the frame's font, so each label and box is given the plain one itself.
    const QFont plain = makeFont(QStringLiteral("MS Sans Serif"), 8.25);
    for (const GeneralDataBox &b : layout) {
        QLabel *l = placeLabel(this, b.caption, b.labelX, b.y + 30);
        setColors(l, QColor(), bgr(0x00FF0000));
        l->setFont(plain);
        if (b.kind == GeneralDataBox::Kind::Date) {
            // There is one pointer and one column for the date, so a layout may hold at most one
            // date box.
            m_date = placeDateBox(this, b.objectName);
            m_date->setGeometry(twipsRect(b.boxX, b.y, b.width, 315));
            m_date->setFont(plain);
            m_dateColumn = b.column;
        } else if (b.kind == GeneralDataBox::Kind::Combo) {
            auto *combo = new QComboBox(this);
            combo->setObjectName(b.objectName);
            combo->setGeometry(twipsRect(b.boxX, b.y, b.width, 315));
            combo->setEditable(true);
            // Without this, pressing Enter would add the typed text to the offered list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(b.items);
            combo->setFont(plain);
            // Qt selects the first item when a list is added to an empty combo box; this must
            // follow addItems, or "25" would stand there as if entered.
            combo->setEditText(QString());
            fitBoxToColumn(combo->lineEdit(), b.maxLength);
            m_combos.insert(b.objectName, combo);
        } else {
            QLineEdit *box = placeBox(this, b.objectName, b.boxX, b.y, b.width, 315);
            box->setFont(plain);
            // What fits the box fits its column, so a save is never refused for a too-long entry.
            fitBoxToColumn(box, b.maxLength, {}, b.trimOnLoad ? BoxWidth::Trimmed : BoxWidth::AsTyped);
            m_boxes.insert(b.objectName, box);
        }
    }
}

void GeneralDataPanel::clear()
{
    for (QLineEdit *b : std::as_const(m_boxes))
        b->clear();
    // Empties the text only; the combo box's own clear() would also drop its offered items.
    for (QComboBox *c : std::as_const(m_combos))
        c->setEditText(QString());
    if (m_date)
        m_date->setDate(QDate::currentDate());
}

bool GeneralDataPanel::showHeader(const ProjectHeaderRecord &head)
{
    for (const GeneralDataBox &b : m_layout) {
        // An empty value in the row still overwrites its box; only a missing column leaves it
        // alone. The date is handled after the loop.
        if (b.kind == GeneralDataBox::Kind::Date || !head.has(b.column))
            continue;
        const QString value = b.trimOnLoad ? head.value(b.column).trimmed() : head.value(b.column);
        // A value longer than its box shows its start, as the user typed it, not its end.
        if (QLineEdit *box = m_boxes.value(b.objectName)) {
            box->setText(value);
            box->setCursorPosition(0);
        } else if (QComboBox *combo = m_combos.value(b.objectName)) {
            combo->setEditText(value);
            if (combo->lineEdit())
                combo->lineEdit()->setCursorPosition(0);
        }
    }
    // A layout without a date box has no date to reject.
    if (!m_date)
        return true;
    // The day comes first: "3/7/2025" shows 3 July, while "31/02/2024" shows today and returns
    // false. The other boxes are already filled by then.
    const QDate date = parseDate(head.value(m_dateColumn));
    m_date->setDate(date.isValid() ? date : QDate::currentDate());
    return date.isValid();
}

ProjectHeaderRecord GeneralDataPanel::generalData() const
{
    // Holds only columns named in the layout, so a materials panel gives no project_soil even if
    // the row it was filled from had one.
    ProjectHeaderRecord r;
    for (const GeneralDataBox &b : m_layout) {
        // Stored as the box shows it, its width the box's own limit on typing; a value shown without its outer blanks
        // when read back is stored so, the same text whether typed or read back.
        if (QLineEdit *box = m_boxes.value(b.objectName))
            r.setValue(b.column, b.trimOnLoad ? box->text().trimmed() : box->text());
        else if (QComboBox *combo = m_combos.value(b.objectName))
            r.setValue(b.column, combo->currentText());
    }
    // The loop passes over the date because its object name is in neither map.
    if (m_date)
        r.setValue(m_dateColumn, storedDate(m_date->date()));
    return r;
}

} // namespace gv
