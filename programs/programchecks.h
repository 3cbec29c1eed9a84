#pragma once
// A program's lines for the checks that walk every program: what its tables are, what each result is worked from,
// the buttons a user presses to work the test out, its form's facts, and the lists of its places each check reads.
// Each program states them in its entry (entry.cpp); a line it leaves unstated fails the check that reads it.
#include "frame/form/resultplaces.h"
#include "frame/project/projecttables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace gv {

// The toolbar's tooltips by button position: help, save, print, exit.
using ToolbarTips = std::array<const char *, 4>;
inline constexpr ToolbarTips kUsualTips{"ตัวช่วยเหลือ", "บันทึกข้อมูล", "พิมพ์รายงาน", "ออกจากโปรแกรม"};
inline constexpr ToolbarTips kInternetHelpTips{"ติดต่ออินเทอร์เน็ต", "บันทึกข้อมูล", "พิมพ์รายงาน", "ออกจากโปรแกรม"};
inline constexpr ToolbarTips kInternetHelpShortSaveTips{"ติดต่ออินเทอร์เน็ต", "บันทึก", "พิมพ์รายงาน", "ออกจากโปรแกรม"};

// The window's title, the code of its help page, its toolbar's tooltips, and whether the toolbar's print button shows
// the help window (elsewhere it does nothing: printing is the form's own button).
struct FormFacts {
    QString title;
    QString help;
    ToolbarTips tips = kUsualTips;
    bool printShowsHelp = false;
};

// The buttons a user presses to work a test out, in the order pressed (by object name: two buttons may share a
// caption): those pressed once, then those pressed for each specimen in turn, stepped to with the specimen number's
// up arrow, the first specimen stepped back to at the end.
struct HandSteps {
    QStringList once, eachSpecimen;
};

struct ProgramChecks {
    // The tables the program keeps beside HEAD, as its folder describes them.
    std::function<QList<ProjectTable>()> tables;
    std::optional<HandSteps> handSteps;
    std::optional<FormFacts> form;
};

// What a check says of a program that states no `line`: "Welds states no hand steps for the checks".
inline std::string statesNo(const QString &program, const char *line)
{
    return program.toStdString() + " states no " + line + " for the checks";
}

} // namespace gv
