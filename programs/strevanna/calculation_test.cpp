// The brick compression calculation against hand-computed values: listed areas, typed areas, and the rows that
// cannot be computed.
#include "programs/strevanna/calculation.h"

#include <QRegularExpression>
#include "programs/checks/messagetesting.h"

#include <gtest/gtest.h>
#include <vector>

namespace gv {
namespace {

TEST(BrickCompression, AreasAndCompressionsByHand)
{
    struct Case {
        const char *size, *load, *typedArea, *area, *compression;
    };
    const Case cases[] = {
        {"140x65x40", "0.2", "", "0.0091", "21.98"},    // 0.2 / 0.0091 = 21.978
        {" 190x90x65 ", "0.5", "", "0.0171", "29.24"},  // trimmed size; 0.5 / 0.0171 = 29.239
        {"160x65x40", "0.3", "", "0.0104", "28.85"},    // 0.3 / 0.0104 = 28.846
        {"190x65x40", "0.247", "", "0.01235", "20.00"}, // 190 mm x 65 mm = 0.01235 m^2
        {"200x100x50", "0.5", "0.02", "0.02", "25.00"}, // unlisted size: the typed area
        {"140x65x40", "0.0187", "", "0.0091", "2.05"},  // a weak hollow block: 0.0187 / 0.0091 = 2.0549
    };
    for (const Case &c : cases) {
        TextTable rows(1, kCompressionCols);
        rows.setCell(0, kTypeCol, QStringLiteral("1"));
        rows.setCell(0, kSizeCol, QString::fromLatin1(c.size));
        rows.setCell(0, kLoadCol, QString::fromLatin1(c.load));
        rows.setCell(0, kAreaCol, QString::fromLatin1(c.typedArea));
        EXPECT_TRUE(CalculateBrickCompression(rows).isEmpty()) << c.size;
        EXPECT_EQ(rows.cell(0, kAreaCol), QString::fromLatin1(c.area)) << c.size;
        EXPECT_EQ(rows.cell(0, kCompressionCol), QString::fromLatin1(c.compression)) << c.size;
    }
}

struct RowCase {
    const char *type, *size, *load, *typedArea, *area, *compression;
    const char *says; // what the row's message lines name, "|" between lines; none: the row is quiet
};

// Calculates the cases as the rows of one grid, each compression first set to stale text, and checks every row's
// area, compression and message lines.
void expectRows(const std::vector<RowCase> &cases)
{
    const int n = int(cases.size());
    TextTable rows(n, kCompressionCols);
    for (int r = 0; r < n; ++r) {
        const RowCase &c = cases[r];
        const char *cells[] = {c.type, c.size, c.load, c.typedArea, "old"};
        for (int col = 0; col < kCompressionCols; ++col)
            rows.setCell(r, col, QString::fromLatin1(cells[col]));
    }
    const QStringList message = CalculateBrickCompression(rows);
    int lines = 0;
    for (int r = 0; r < n; ++r) {
        const RowCase &c = cases[r];
        EXPECT_EQ(rows.cell(r, kAreaCol).toStdString(), c.area) << r + 1;
        EXPECT_EQ(rows.cell(r, kCompressionCol).toStdString(), c.compression) << r + 1;
        lines += expectRowLines(message, r + 1, c.says);
    }
    ASSERT_EQ(message.size(), lines + 1) << message.join(u'\n').toStdString();
    EXPECT_EQ(message.first(), QStringLiteral("These compressions could not be calculated and are left blank:"));
}

// Every row is computed or left blank on its own; a row left blank is named with what it lacks, each input by its
// column caption and the text typed, and a stale result never stays.
TEST(BrickCompression, RowsThatCannotBeComputedAreBlankAndNamed)
{
    expectRows({
        {"1", "140x65x40", "", "", "0.0091", "", "Max. Load (MN) is blank"},
        {"2", "unknown", "0.3", "", "", "", "Specimen unknown is not in the list and no Area (m^2) is typed"},
        {"", "", "", "", "", "", nullptr},                         // empty: quiet
        {"1", "140x65x40", "0.2", "", "0.0091", "21.98", nullptr}, // 0.2 / 0.0091
        // beyond any brick's strength (and too wide for text(10)): the load and area that gave it are named
        {"1", "x", "9999999", "0.001", "0.001", "",
         "from Max. Load (MN) 9999999 and Area (m^2) 0.001 is beyond a brick's or block's strength of 2 to 110 MPa"},
        // An area no brick's bed face has (typed in another unit) is named and gives no compression.
        {"1", "x", "0.05", "0.0000001", "0.0000001", "",
         "Area (m^2) 0.0000001 is beyond a bed face of 0.001 to 0.2 m2."},
        {"1", "x", "30", "1.5", "1.5", "", "Area (m^2) 1.5 is beyond a bed face of 0.001 to 0.2 m2."},
        {"1", "140x65x40", "1,5", "", "0.0091", "", "Max. Load (MN) \"1,5\" is not a number"},
        {"1", "140x65x40", "12a", "", "0.0091", "", "Max. Load (MN) \"12a\" is not a number"},
        {"1", "140x65x40", "1e400", "", "0.0091", "", "Max. Load (MN) \"1e400\" is not a number"},
        {"2", "190x90x65", "&H1", "", "0.0171", "", "Max. Load (MN) \"&H1\" is not a number"},
        {"1", "150x70x40", "0.3", "0,01", "0,01", "", "Area (m^2) \"0,01\" is not a number"},
        {"1", "150x70x40", "0.3", "0", "0", "", "Area (m^2)"}, // an area of 0
        {"2", "150x70x40", "", "", "", "", "Max. Load (MN) is blank|Specimen 150x70x40 is not in the list"},
        // A type that does not read as a whole number would be listed and averaged under the type it begins with.
        {"1,5", "140x65x40", "0.2", "", "0.0091", "", "Brick Type \"1,5\" is not a number"},
        {"&H2", "190x90x65", "0.5", "", "0.0171", "", "Brick Type \"&H2\" is not a number"},
        {"2", "190x90x65", " 0.5 ", "", "0.0171", "29.24", nullptr}, // 0.5 / 0.0171 = 29.239
    });
}

// A row whose type, size and load are all blank holds no reading: an area the size list gave it (kept from before
// the row was cleared) goes with its compression, quietly. An area typed for an unlisted size is the user's own and
// stays, the row then named for the load it lacks; a row with a load keeps computing from the area it holds.
TEST(BrickCompression, AClearedRowLosesItsListedArea)
{
    expectRows({
        {"1", "140x65x40", "0.2", "", "0.0091", "21.98", nullptr}, // 0.2 / 0.0091 = 21.978
        {"", "", "", "0.0091", "", "", nullptr},
        {" ", "  ", " ", " 0.0171 ", "", "", nullptr},
        {"", "", "", "0.01235", "", "", nullptr},
        {"", "", "", "0.0104", "", "", nullptr},
        {"", "", "", "0.02", "0.02", "", "Max. Load (MN) is blank"}, // typed for an unlisted size
        {"", "", "0.2", "0.0091", "0.0091", "21.98", nullptr},       // a load is an input: 0.2 / 0.0091
        {"1", "", "", "0.0091", "0.0091", "", "Max. Load (MN) is blank"},
    });
}

// A load is 0 or more and an area above 0: a row with either outside its range is named with the value and keeps
// no compression.
TEST(BrickCompression, LoadsBelowZeroAndAreasNotAboveZeroAreRefused)
{
    expectRows({
        // Was -0.2 / 0.0091 = -21.98.
        {"1", "140x65x40", "-0.2", "", "0.0091", "", "row 1: Max. Load (MN) is -0.2: it must be 0 or more."},
        {"1", "150x70x40", "0.3", "-0.01", "-0.01", "", "Area (m^2) is -0.01: it must be above 0."},
        {"1", "150x70x40", "0.3", "0", "0", "", "Area (m^2) is 0: it must be above 0."},
        // Both named, not only the first.
        {"2", "150x70x40", "-0.3", "-0.01", "-0.01", "", "Max. Load (MN) is -0.3|Area (m^2) is -0.01"},
        // A load of 0 gives 0.00 MPa, a strength no unit has.
        {"2", "190x90x65", "0", "", "0.0171", "",
         "row 5: the compression 0.00 MPa from Max. Load (MN) 0 and Area (m^2) 0.0171 is beyond a brick's or block's "
         "strength"},
    });
}

// A strength no brick or block has, above the 110 MPa of the strongest engineering brick or below the 2 MPa of the
// weakest block, comes of a slipped load or area: the row keeps no compression, so the page neither lists nor
// averages it, and the rows are named together in one line however many slipped. By hand on 0.0091 m^2:
// 1e-300 / 0.0091 is 0.00 to two places, 3 / 0.0091 = 329.67; 0.2 / 0.0091 = 21.98; 1 / 0.0091 = 109.89;
// 1.82 / 0.0091 = 200.00; on 0.0171 m^2, 0.035 / 0.0171 = 2.05 and 0.0171 / 0.0171 = 1.00.
TEST(BrickCompression, AStrengthNoUnitGivesIsNamedAndLeftBlank)
{
    const auto calculate = [](const QList<QStringList> &typed) {
        TextTable rows(int(typed.size()), kCompressionCols);
        for (int r = 0; r < typed.size(); ++r) {
            for (int c = 0; c < typed[r].size(); ++c)
                rows.setCell(r, c, typed[r][c]);
            rows.setCell(r, kCompressionCol, QStringLiteral("old"));
        }
        const QStringList message = CalculateBrickCompression(rows);
        QStringList shown;
        for (int r = 0; r < rows.rows(); ++r)
            shown << rows.cell(r, kCompressionCol);
        return std::pair(shown.join(u'|').toStdString(), message.join(u'\n').toStdString());
    };
    auto [shown, said] = calculate({{"2", "190x90x65", "1e-300"}, {"1", "140x65x40", "0.2"}});
    EXPECT_EQ(shown, "|21.98");
    EXPECT_EQ(said, "These compressions could not be calculated and are left blank:\n"
                    "row 1: the compression 0.00 MPa from Max. Load (MN) 1e-300 and Area (m^2) 0.0171 is beyond a "
                    "brick's or block's strength of 2 to 110 MPa");
    std::tie(shown, said) = calculate({{"1", "140x65x40", "1e-300"},
                                       {"1", "140x65x40", "0.2"},
                                       {"1", "140x65x40", "3"},
                                       {"1", "140x65x40", "1,5"},
                                       {"2", "190x90x65", "0.035"},
                                       {"1", "140x65x40", "1"},
                                       {"1", "140x65x40", "1.82"},
                                       {"2", "190x90x65", "0.0171"}});
    EXPECT_EQ(shown, "|21.98|||2.05|109.89||");
    EXPECT_EQ(said, "These compressions could not be calculated and are left blank:\n"
                    "row 4: Max. Load (MN) \"1,5\" is not a number.\n"
                    "rows 1, 3, 7-8: the compressions 0.00, 329.67, 200.00 and 1.00 MPa from their Max. Load (MN) and "
                    "Area (m^2) are beyond a brick's or block's strength of 2 to 110 MPa");
}

} // namespace
} // namespace gv
