#include "frame/form/testtoolbar.h"

#include "frame/form/formbuild.h"
#include "frame/form/toolicons.h"

#include <QToolButton>

namespace gv {

TestToolbar::TestToolbar(int x, int y, QWidget *parent, const QString &helpTip, const QStringList &tips)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tblMenu"));
    setGeometry(twipsRect(x, y, 1695, 390));
    struct Button {
        ToolIcon icon;
        const char *tip;
    } buttons[4] = {
        {ToolIcon::Help, "ตัวช่วยเหลือ"},
        {ToolIcon::Save, "บันทึกข้อมูล"},
        {ToolIcon::Print, "พิมพ์รายงาน"},
        {ToolIcon::Exit, "ออกจากโปรแกรม"},
    };
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("tblMenuButton%1").arg(i + 1));
        button->setIcon(toolIcon(buttons[i].icon));
        if (tips.size() == 4)
            button->setToolTip(tips[i]);
        else
            button->setToolTip(i == 0 && !helpTip.isEmpty() ? helpTip : QString::fromUtf8(buttons[i].tip));
        button->setAutoRaise(true);
        button->setGeometry(i * 26, 0, 26, 26);
        connect(button, &QToolButton::clicked, this, [this, i] { emit buttonClicked(i + 1); });
    }
}

} // namespace gv
