/*
 * Lays out nine fields in three columns of three rows and moves their contents to and from a
 * header record keyed by column name. showHeader and generalData have to use the same nine keys,
 * or a field would be shown but not saved. The date alone is converted on the way, by parseDate
 * going in and storedDate coming out, so its text can come back in another form than it was read.
 */
#include "frame/generaldata.h"

#include "frame/formbuild.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/textnum.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace gv {

GeneralDataPanel::GeneralDataPanel(const GeneralDataLayout &layout, int x, int y, int width, int height,
                                   QWidget *parent)
    : QGroupBox(QStringLiteral("General Data"), parent)
{
    setObjectName(QStringLiteral("fraGeneral"));
    setGeometry(twipsRect(x, y, width, height));
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Child widgets inherit the font of their parent, so each label and field below is given this
    // one explicitly instead of taking the frame's.
    const QFont plain = makeFont(QStringLiteral("MS Sans Serif"), 8.25);
    const int rowY[3] = {240, 600, 960};
    auto label = [&](const char *caption, int column, int row) {
        // The label stands 30 twips lower than the box of its row: in the second row the box is at
        // 600 and the label at 630.
        QLabel *l = placeLabel(this, QString::fromLatin1(caption), layout.labelX[column], rowY[row] + 30);
        setColors(l, QColor(), bgr(0x00FF0000));
        l->setFont(plain);
    };
    auto box = [&](const char *name, int column, int row) {
        QLineEdit *b = placeBox(this, QString::fromLatin1(name), layout.boxX[column], rowY[row],
                                layout.boxWidth[column], 315);
        b->setFont(plain);
        return b;
    };
    label("Project Name", 0, 0);
    m_project = box("txtProject", 0, 0);
    label("Location", 0, 1);
    m_location = box("txtLocation", 0, 1);
    label("Soil Sample", 0, 2);
    m_soil = box("txtSoil", 0, 2);
    label("Date of Test", 1, 0);
    // The panel is the parent, so Qt deletes the date field along with it.
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DTPDate"));
    m_date->setGeometry(twipsRect(layout.boxX[1], rowY[0], layout.boxWidth[1], 315));
    m_date->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // The format spells out the month, and the fixed locale keeps that name English whatever the
    // system language is, as in "3 July 2025".
    m_date->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_date->setCalendarPopup(true);
    m_date->setFont(plain);
    label("Tested by", 1, 1);
    m_test = box("txtTest", 1, 1);
    label("Checked by", 1, 2);
    m_check = box("txtCheck", 1, 2);
    label("Sample No.", 2, 0);
    m_sample = box("txtSample", 2, 0);
    label("Boring No.", 2, 1);
    m_boring = box("txtBoring", 2, 1);
    label("Depth (m)", 2, 2);
    m_depth = box("txtDepth", 2, 2);
}

void GeneralDataPanel::clear()
{
    for (QLineEdit *b : {m_project, m_location, m_soil, m_test, m_check, m_sample, m_boring, m_depth})
        b->clear();
    // A date field holds some date at all times, so today's stands in for empty.
    m_date->setDate(QDate::currentDate());
}

bool GeneralDataPanel::showHeader(const ProjectHeaderRecord &head)
{
    m_project->setText(head.value(QStringLiteral("project_name")));
    m_soil->setText(head.value(QStringLiteral("project_soil")));
    m_location->setText(head.value(QStringLiteral("project_location")));
    m_sample->setText(head.value(QStringLiteral("project_sample")));
    m_boring->setText(head.value(QStringLiteral("project_boring")));
    m_test->setText(head.value(QStringLiteral("project_test")));
    m_check->setText(head.value(QStringLiteral("project_check")));
    m_depth->setText(head.value(QStringLiteral("project_depth")));
    const QDate date = parseDate(head.value(QStringLiteral("project_date")));
    // setDate ignores an invalid date, which would leave the previous project's date standing,
    // hence the explicit fallback. Afterwards the field looks the same either way, and only the
    // return value tells the caller.
    m_date->setDate(date.isValid() ? date : QDate::currentDate());
    return date.isValid();
}

ProjectHeaderRecord GeneralDataPanel::generalData() const
{
    ProjectHeaderRecord r;
    r.setValue(QStringLiteral("project_name"), m_project->text());
    // After showHeader has returned false, this is today's date unless the user has picked
    // another; the unreadable text is not kept.
    r.setValue(QStringLiteral("project_date"), storedDate(m_date->date()));
    r.setValue(QStringLiteral("project_soil"), m_soil->text());
    r.setValue(QStringLiteral("project_location"), m_location->text());
    r.setValue(QStringLiteral("project_sample"), m_sample->text());
    r.setValue(QStringLiteral("project_boring"), m_boring->text());
    r.setValue(QStringLiteral("project_test"), m_test->text());
    r.setValue(QStringLiteral("project_check"), m_check->text());
    r.setValue(QStringLiteral("project_depth"), m_depth->text());
    return r;
}

} // namespace gv
