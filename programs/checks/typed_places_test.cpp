// Every place a user types into, in every program: each is in the inventory of typed places with the width its
// column keeps, and each refuses a character past that width aloud, as the user types it, with what it kept saved by
// the toolbar's own save into its table, column and row.
#include "frame/form/handclicks.h"
#include "platform/messages.h"
#include "programs/checks/programfoldertesting.h"
#include "programs/checks/typedplacestesting.h"
#include "programs/checks/typingtesting.h"
#include "programs/checks/walkshardtesting.h"

#include <QLabel>
#include <QSet>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace gv {
namespace {

// Places stored nowhere, by caption and why: no column keeps them, so they have no width to refuse past. The
// specimen selector of every program takes the specimen numbers through a digit validator of its own; each program's
// entry states its others (Zobrintal's "From" and "To" only choose the depths its averages are worked over).
const QString kSpecimenNumber = QStringLiteral("Specimen number");

bool storedNowhere(const ProgramEntry &p, const QString &caption)
{
    const QList<StoredNowhere> places = p.checks.storedNowhere.value_or(QList<StoredNowhere>{});
    return caption == kSpecimenNumber ||
           std::any_of(places.begin(), places.end(), [&](const StoredNowhere &f) { return f.place == caption; });
}

// The refusal note on the screen: the top-level label the form shows at a box; none when it is not shown.
QLabel *shownNote()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *label = qobject_cast<QLabel *>(w);
            label && label->objectName() == QLatin1String("gvInputNote") && label->isVisible())
            return label;
    return nullptr;
}

// Windows a step left standing (a message box, a preview) are closed; the note is one of them.
void closeOthers(QWidget *form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && !w->inherits("QMenu"))
            w->close();
    settleTyping();
}

// A text of digits `length` long that differs from the texts of the seeds before it, even a few characters long:
// the seed's digits lowest first, then a run of digits.
QString distinctText(int length, int seed)
{
    QString text;
    for (int n = seed; n > 0; n /= 10)
        text += QChar(u'0' + n % 10);
    for (int i = 0; text.size() < length; ++i)
        text += QChar(u'1' + (i * 7 + seed) % 9);
    return text.left(length);
}

// The checks themselves, on a cell described as row 2 of TEST1.data_deform: a value saved into another column or
// row, one swapped with its neighbour's or cut is a fault; so is a place the description does not cover or one
// wider or narrower than its column.
TEST(TypedPlacesCheck, FindsAValueOutOfItsPlace)
{
    TypedPlace p;
    p.width = 10;
    p.table = QStringLiteral("TEST1");
    p.column = QStringLiteral("TEST1.data_deform");
    p.storedRow = 2;
    p.storedWidth = 10;
    const QString deform = QStringLiteral("TEST1.data_deform"), reading = QStringLiteral("TEST1.data_reading");
    const QString kept = QStringLiteral("1234567890");
    const struct {
        const char *what;
        QList<StoredChange> changes;
        bool fault;
    } cases[] = {
        {"in its column and row", {{reading, 2, QStringLiteral("55")}, {deform, 2, kept}}, false},
        {"with outer blanks", {{deform, 2, QStringLiteral(" 1234567890 ")}}, false},
        {"in another column", {{reading, 2, kept}}, true},
        {"in another row", {{deform, 3, kept}}, true},
        {"swapped", {{deform, 2, QStringLiteral("9876543210")}, {reading, 2, kept}}, true},
        {"cut", {{deform, 2, QStringLiteral("123456789")}}, true},
        {"nowhere", {}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!storedFault(p, c.changes, kept).isEmpty(), c.fault) << c.what;

    EXPECT_TRUE(inventoryFault(p).isEmpty());
    TypedPlace uncovered = p;
    uncovered.table.clear();
    EXPECT_FALSE(inventoryFault(uncovered).isEmpty());
    for (int width : {9, 11}) {
        TypedPlace other = p;
        other.width = width;
        EXPECT_FALSE(inventoryFault(other).isEmpty()) << width;
    }
}

class TypedPlaces : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(GetParam().checks.storedNowhere) << statesNo(GetParam().name, "places stored nowhere");
        openFixture(GetParam().makeFixture, QStringLiteral("Places.mdb"));
    }
    // A new form opened as the program opens it on a project `make` writes.
    void openFixture(const std::function<bool(const QString &, const QString &)> &make, const QString &name)
    {
        if (m_form)
            closeOthers(m_form.get());
        m_path = dataFile(name);
        ASSERT_TRUE(make(ProgramFolder(), m_path));
        m_form = GetParam().makeForm();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        m_form->Form_Load();
        m_form->ensureAllPages();
        settleTyping();
        ASSERT_EQ(m_form->projectPath(), m_path);
    }
    void TearDown() override
    {
        if (m_form)
            closeOthers(m_form.get());
    }
    void expectEveryPlaceRefusesPastItsWidthAloud();

    // The text typed into the place, one character past its width, as the user types it; what went wrong.
    QString typeInto(const TypedPlace &p, const QString &typed)
    {
        if (p.box) {
            handClickShown(p.box);
            QTest::keyClick(p.box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(p.box, typed);
            settleTyping();
            return {};
        }
        const TestForm::EntryButtons &b = m_form->entryButtons()[p.entry];
        showPageOf(b.input);
        if (const QString fault = reachCell(*m_form, b, p.row, p.col); !fault.isEmpty())
            return fault;
        QTest::keyClicks(b.editor->editor(), typed);
        settleTyping();
        return {};
    }
    QLineEdit *typedBox(const TypedPlace &p) const
    {
        return p.box ? p.box : m_form->entryButtons()[p.entry].editor->editor();
    }
    // Enter on the place; for a cell, "Stop" after it. What the place holds after Enter.
    QString enter(const TypedPlace &p)
    {
        if (p.box) {
            QTest::keyClick(p.box, Qt::Key_Return);
            settleTyping();
            return p.box->text();
        }
        const TestForm::EntryButtons &b = m_form->entryButtons()[p.entry];
        QTest::keyClick(b.editor->editor(), Qt::Key_Return);
        settleTyping();
        const QString holds = b.editor->grid()->textMatrix(p.row, p.col);
        handClickShown(b.stop);
        settleTyping();
        return holds;
    }
    // The toolbar's save pressed by hand; the cells of the file it changed.
    QList<StoredChange> saveByHand()
    {
        m_boxes.clear();
        const QHash<QString, Rows> before = storedContents(m_path);
        closeOthers(m_form.get());
        clickToolbarKey(m_form.get(), QStringLiteral("tblMenuButton2"));
        closeOthers(m_form.get());
        return storedChanges(before, storedContents(m_path));
    }
    // What the boxes shown by the save said, after a fault.
    QString saidBySave() const
    {
        const QStringList lines = messageLines(m_boxes);
        return lines.isEmpty() ? QString() : QStringLiteral(" (the save said: %1)").arg(lines.join(u' '));
    }

    QString m_path;
    MessageCapture m_boxes;
    std::unique_ptr<TestForm> m_form;
};

// Every box the user can type into and every input cell the "Input Data" editor's arrows reach is in the inventory
// with a width, and the program's description of its stored places gives it a column of that width.
TEST_P(TypedPlaces, EveryPlaceTypedIntoIsInTheInventoryWithItsWidth)
{
    if (!walkShard().first())
        GTEST_SKIP() << "checked in the first share of the walk";
    const QString program = GetParam().name;
    const QList<TypedPlace> places = typedPlaces(*m_form, GetParam());
    ASSERT_FALSE(places.isEmpty()) << program.toStdString();

    for (QLineEdit *box : typeableBoxes(*m_form)) {
        if (picksRatherThanStores(box)) {
            // Its own validator holds it to a digit; it is bound to no column, so it reports no width (a place listed
            // as stored nowhere is left unchecked).
            if (!storedNowhere(GetParam(), boxCaption(box))) {
                EXPECT_EQ(boxLengthLimit(box), 0) << program.toStdString() << ": the specimen selector reports a width";
            }
            continue;
        }
        const auto it = std::find_if(places.begin(), places.end(), [&](const TypedPlace &p) { return p.box == box; });
        const QString caption = boxCaption(box);
        if (storedNowhere(GetParam(), caption))
            continue;
        EXPECT_TRUE(it != places.end() && it->width > 0)
            << program.toStdString() << ": box " << box->objectName().toStdString() << " (\"" << caption.toStdString()
            << "\") takes typing but has no width";
    }

    for (int e = 0; e < m_form->entryButtons().size(); ++e) {
        const TestForm::EntryButtons &b = m_form->entryButtons()[e];
        ReadingsGrid *grid = b.editor->grid();
        QLineEdit *editor = b.editor->editor();
        const int rows = grid->rows();
        showPageOf(b.input);
        handClickShown(b.input);
        closeOthers(m_form.get());
        QSet<QPair<int, int>> visited;
        // Right walks every input cell, row after row; the walk ends where it comes back or would append a row.
        for (int step = 0; step < 4000 && !editor->isHidden() && grid->rows() == rows; ++step) {
            const QPair<int, int> at(grid->row(), grid->col());
            if (visited.contains(at))
                break;
            visited.insert(at);
            const auto it = std::find_if(places.begin(), places.end(), [&](const TypedPlace &p) {
                return p.entry == e && p.row == at.first && p.col == at.second;
            });
            const QString caption = b.editor->cellCaption(at.first, at.second);
            if (!storedNowhere(GetParam(), caption)) {
                EXPECT_TRUE(it != places.end() && it->width > 0 && boxLengthLimit(editor) == it->width)
                    << program.toStdString() << ": " << grid->objectName().toStdString() << " cell (" << at.first
                    << ", " << at.second << ") \"" << caption.toStdString() << "\" takes typing "
                    << (it == places.end() ? "but is not in the inventory" : "but has no width");
            }
            if (at.first == grid->rows() - 1 && at.second == grid->cols() - 1)
                break;
            QTest::keyClick(editor, Qt::Key_Right);
            settleTyping();
            closeOthers(m_form.get());
        }
        EXPECT_FALSE(visited.isEmpty()) << grid->objectName().toStdString();
        handClickShown(b.stop);
        closeOthers(m_form.get());
    }

    // Each place has one table, column and row in the program's description, its column as wide as the place.
    for (const TypedPlace &p : places) {
        if (storedNowhere(GetParam(), p.caption))
            continue;
        const QString fault = inventoryFault(p);
        EXPECT_TRUE(fault.isEmpty()) << program.toStdString() << ": " << p.name(*m_form).toStdString() << " (\""
                                     << p.caption.toStdString() << "\") " << fault.toStdString();
    }
}

// Each field typed one character past its width: it keeps the width's characters with the note in view (still after
// a second and a half), Enter keeps them, and the toolbar's save writes them into the place's column and row. A text of
// the width with blanks around it is taken whole where the place counts its text trimmed.
TEST_P(TypedPlaces, EveryPlaceRefusesPastItsWidthAloud)
{
    expectEveryPlaceRefusesPastItsWidthAloud();
}

// The form's other mode (Hydrometer's 151H with its temperature correction and r column, Strevanna's typed areas of
// sizes no list holds) the same.
TEST_P(TypedPlaces, EveryPlaceOfTheOtherModeRefusesPastItsWidthAloud)
{
    if (!GetParam().makeOtherTypeFixture)
        GTEST_SKIP() << "the form has one mode";
    openFixture(GetParam().makeOtherTypeFixture, QStringLiteral("Other.mdb"));
    ASSERT_FALSE(HasFatalFailure());
    expectEveryPlaceRefusesPastItsWidthAloud();
}

void TypedPlaces::expectEveryPlaceRefusesPastItsWidthAloud()
{
    const QString program = GetParam().name;
    const QList<TypedPlace> places = oneCellOfEachField(typedPlaces(*m_form, GetParam()));
    QStringList faults;
    int seed = 11;
    const WalkShard shard = walkShard();
    const auto nextSeed = [&seed] { seed += seed % 10 == 9 ? 2 : 1; };
    for (qsizetype at = 0; at < places.size(); ++at) {
        const TypedPlace &p = places[at];
        if (p.width <= 0 || p.width > 200)
            continue;
        if (!shard.takes(at)) { // another share's, with the texts it types there
            nextSeed();
            if (p.counts == BoxWidth::Trimmed)
                nextSeed();
            continue;
        }
        const QString where = program + u' ' + p.name(*m_form) + QStringLiteral(" \"") + p.caption + u'"';
        QStringList fault;
        // A date cell takes a date only: one spread to the width with blanks inside it.
        const bool date = !p.box && p.width >= 10 && m_form->entryButtons()[p.entry].editor->isDateCell(p.row, p.col);
        const auto textOf = [date](int width, int seed) {
            return date ? QStringLiteral("2026-12-") + QString(width - 10, u' ') + QString::number(10 + seed % 18)
                        : distinctText(width, seed);
        };
        const QString typed = date ? textOf(p.width, seed) + u'5' : distinctText(p.width + 1, seed);
        nextSeed(); // the text never starts with 0, which a number would lose
        const QString kept = typed.left(p.width);
        clearInputNote();
        if (const QString f = typeInto(p, typed); !f.isEmpty()) {
            faults << where + QStringLiteral(": ") + f;
            closeOthers(m_form.get());
            continue;
        }
        QLineEdit *box = typedBox(p);
        if (box->text() != kept)
            fault << QStringLiteral("holds \"%1\" after \"%2\" was typed").arg(box->text(), typed);
        // The caption as the form names the place now: a grid names a cell by its row's caption, which may be typed.
        const QString caption =
            p.box ? boxCaption(p.box) : m_form->entryButtons()[p.entry].editor->cellCaption(p.row, p.col);
        const QString note = QStringLiteral("%1: at most %2 characters").arg(caption).arg(p.width);
        QLabel *label = shownNote();
        if (!label || label->text() != note)
            fault << QStringLiteral("the note \"%1\" is not in view (%2)").arg(note, label ? label->text() : "none");
        QTest::qWait(1500);
        settleTyping();
        if (label && !shownNote())
            fault << QStringLiteral("the note left the screen before the next key");
        const QString holds = enter(p);
        if (holds.trimmed() != kept.trimmed())
            fault << QStringLiteral("Enter left \"%1\" in it").arg(holds);
        if (const QString f = storedFault(p, saveByHand(), kept); !f.isEmpty())
            fault << f + saidBySave();

        if (p.counts == BoxWidth::Trimmed) {
            const QString core = textOf(p.width, seed);
            nextSeed();
            const QString padded = QStringLiteral("  ") + core + QStringLiteral("  ");
            if (const QString f = typeInto(p, padded); !f.isEmpty()) {
                fault << f;
            } else {
                if (typedBox(p)->text() != padded)
                    fault << QStringLiteral("holds \"%1\" after \"%2\" was typed").arg(typedBox(p)->text(), padded);
                enter(p);
                if (const QString f = storedFault(p, saveByHand(), core); !f.isEmpty())
                    fault << QStringLiteral("with outer blanks: ") + f + saidBySave();
            }
        }
        closeOthers(m_form.get());
        const bool known = storedNowhere(GetParam(), p.caption);
        if (known && fault.isEmpty())
            faults << where + QStringLiteral(": refuses past a width, so it is stored somewhere; take it off the list");
        else if (!known && !fault.isEmpty())
            faults << where + QStringLiteral(" (width %1): ").arg(p.width) + fault.join(QStringLiteral("; "));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programs, TypedPlaces, ::testing::ValuesIn(programEntries()),
                         [](const auto &info) { return info.param.name.toStdString(); });

} // namespace
} // namespace gv
