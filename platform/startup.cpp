#include "platform/startup.h"

#include <QSqlDatabase>
#include <QString>
#include <fontconfig/fontconfig.h>

namespace gv {

// The configuration read here is the one every later font lookup of the process uses.
FontConfigWarmUp::FontConfigWarmUp() : m_thread([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Loading the driver plugin once leaves it loaded for the connections the program opens.
DatabaseDriverWarmUp::DatabaseDriverWarmUp()
    : m_thread([] {
          const QString name = QStringLiteral("gv_driver_warm_up");
          QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
          QSqlDatabase::removeDatabase(name);
      })
{
}

DatabaseDriverWarmUp::~DatabaseDriverWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace gv
