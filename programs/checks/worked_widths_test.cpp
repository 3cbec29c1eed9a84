// Every value a program works out and stores fits its column, however many digits its inputs carry: each typed number
// of a program's large test is typed again with the digits of a weighing to the milligram (a seventh more or less of
// the last digit's place, as many digits as its width keeps), the program's own buttons work the test out, and the
// toolbar's save goes through, every worked box of the general data stored as the form shows it.
#include "frame/form/handclicks.h"
#include "platform/messages.h"
#include "platform/textnum.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/resultboundstesting.h"
#include "programs/checks/typedplacestesting.h"
#include "programs/checks/typingtesting.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace gv {
namespace {

// The typed number with many more digits, as a weighing to the milligram gives them: the value a seventh of a
// thousandth of itself up (odd places) or down (even ones), cut to the width; none for a whole number below 10 (a
// count, a trial or a mold), which stays as it is, or when no such text fits.
std::optional<QString> manyDigits(const QString &typed, int width, int place)
{
    const std::optional<double> v = strictNumber(typed);
    if (!v || *v == 0 || (std::abs(*v) < 10 && *v == std::floor(*v)))
        return std::nullopt;
    const double moved = *v * (1 + (place % 2 ? 1.0 : -1.0) / 7000);
    QString text = QString::number(moved, 'f', 9);
    if (width > 0)
        text = text.left(width);
    while (text.endsWith(u'0') && text.contains(u'.'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    const std::optional<double> back = strictNumber(text);
    if (!back || text == typed.trimmed() || (*back > 0) != (*v > 0))
        return std::nullopt;
    return text;
}

class WorkedWidths : public ProgramFolderTest {
protected:
    // The place's text typed over by hand, Enter, and "Stop" for a cell; what went wrong.
    QString typeOver(TestForm &form, const TypedPlace &p, const QString &text)
    {
        if (p.box) {
            handClickShown(p.box);
            QTest::keyClick(p.box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(p.box, text);
            QTest::keyClick(p.box, Qt::Key_Return);
            settleTyping();
            closeOtherWindows(&form);
            return {};
        }
        const TestForm::EntryButtons &b = form.entryButtons()[p.entry];
        showPageOf(b.input);
        if (const QString fault = reachCell(form, b, p.row, p.col); !fault.isEmpty())
            return fault;
        QTest::keyClick(b.editor->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b.editor->editor(), text);
        enterAndStop(form, b, p.row, p.col);
        return {};
    }
};

TEST_P(WorkedWidths, ValuesWorkedOutOfManyDigitsFitTheirColumnsAndSave)
{
    const ProgramEntry &p = GetParam();
    ASSERT_TRUE(p.makeLargeFixture);
    const QString path = dataFile(QStringLiteral("Digits.mdb"));
    ASSERT_TRUE(p.makeLargeFixture(ProgramFolder(), path));
    MessageCapture boxes;
    std::unique_ptr<TestForm> form;
    openShown(p, path, form);
    form->ensureAllPages();
    settleTyping();
    closeOtherWindows(form.get());

    QStringList faults;
    const QList<TypedPlace> places = oneCellOfEachField(typedPlaces(*form, p));
    int typed = 0;
    for (int at = 0; at < places.size(); ++at) {
        const TypedPlace &place = places[at];
        const QString now = place.box
                                ? place.box->text()
                                : form->entryButtons()[place.entry].editor->grid()->textMatrix(place.row, place.col);
        const std::optional<QString> text = manyDigits(now, place.width, at);
        if (!text)
            continue;
        if (const QString f = typeOver(*form, place, *text); !f.isEmpty())
            faults << place.name(*form) + QStringLiteral(": ") + f;
        ++typed;
    }
    EXPECT_GT(typed, 0) << p.name.toStdString() << ": no typed number to give more digits";
    pressTheChain(*form);
    closeOtherWindows(form.get());

    boxes.clear();
    clickToolbarKey(form.get(), QStringLiteral("tblMenuButton2"));
    closeOtherWindows(form.get());
    for (const QString &line : messageLines(boxes))
        if (line.contains(QLatin1String("Nothing was saved")) || line.contains(QLatin1String("too long")))
            faults << QStringLiteral("the save said: ") + line;

    // Each worked box of the general data is stored as the form shows it.
    const auto *panel = form->findChild<GeneralDataPanel *>();
    const QHash<QString, QString> general = panel ? generalColumns(*panel) : QHash<QString, QString>{};
    const QHash<QString, Rows> stored = storedContents(path);
    const Rows head = stored.value(QStringLiteral("HEAD"));
    for (QLineEdit *box : form->findChildren<QLineEdit *>()) {
        if (!box->isReadOnly() && box->isEnabled())
            continue;
        const QString column = general.value(box->objectName());
        if (column.isEmpty() || head.size() == 0 || head.column(column) < 0)
            continue;
        const QString kept = head.values[0].value(head.column(column));
        if (kept.trimmed() != box->text().trimmed())
            faults << QStringLiteral("%1 shows \"%2\" and HEAD.%3 holds \"%4\"")
                          .arg(box->objectName(), box->text(), column, kept);
    }
    for (const QString &f : faults)
        ADD_FAILURE() << p.name.toStdString() << ": " << f.toStdString();
    closeWithItsWindows(form);
}

INSTANTIATE_TEST_SUITE_P(Programs, WorkedWidths, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
