#pragma once
// The "General Data" panel of a soil test form: project, location, soil sample, date, tested and checked by,
// sample and boring numbers and depth, filled from the project's HEAD row and saved back to it.
#include "frame/projectheader.h"

#include <QGroupBox>
#include <QString>

class QDateEdit;
class QLineEdit;

namespace gv {

// The three columns of the panel, in twips inside the frame: where the labels and boxes stand and how wide
// the boxes are (rows at 240, 600 and 960).
struct GeneralDataLayout {
    int labelX[3] = {360, 6600, 9960};
    int boxX[3] = {1440, 7560, 10920};
    int boxWidth[3] = {4695, 1935, 495};
};

class GeneralDataPanel : public QGroupBox {
    Q_OBJECT
public:
    // The frame "General Data" at the given place (twips) with its labels and boxes.
    GeneralDataPanel(const GeneralDataLayout &layout, int x, int y, int width, int height, QWidget *parent);

    // Empties every box and shows today's date.
    void clear();
    // Fills the boxes from the header row; false when its date is not a date (today's date is shown then).
    bool showHeader(const ProjectHeaderRecord &head);
    // The boxes as the general-data columns of HEAD (the date in its stored form).
    ProjectHeaderRecord generalData() const;

    QLineEdit *project() const { return m_project; }
    QLineEdit *location() const { return m_location; }
    QLineEdit *soil() const { return m_soil; }
    QLineEdit *test() const { return m_test; }
    QLineEdit *check() const { return m_check; }
    QLineEdit *sample() const { return m_sample; }
    QLineEdit *boring() const { return m_boring; }
    QLineEdit *depth() const { return m_depth; }
    QDateEdit *date() const { return m_date; }

private:
    QLineEdit *m_project, *m_location, *m_soil, *m_test, *m_check, *m_sample, *m_boring, *m_depth;
    QDateEdit *m_date;
};

} // namespace gv
