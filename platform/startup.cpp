#include "platform/startup.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTextBoundaryFinder>
#include <atomic>
#include <fontconfig/fontconfig.h>

namespace gv {

namespace {

// The suite's own font configuration: only the families its fonts map to (platform/fonts.cpp) and their folders,
// the generic names, and the rendering settings of a standard desktop. Reading the whole system configuration (sixty
// files of rules for two hundred faces) and applying its rules to every font a form opens cost most of a
// program's start-up.
constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/tlwg</dir>
  <dir>/usr/share/fonts/opentype/tlwg</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <!-- every face of those folders is refused but the families accepted below -->
  <selectfont>
    <rejectfont>
      <pattern><patelt name="fontformat"><string>TrueType</string></patelt></pattern>
      <pattern><patelt name="fontformat"><string>CFF</string></patelt></pattern>
    </rejectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Serif</string></patelt></pattern>
      <pattern><patelt name="family"><string>DejaVu Sans Mono</string></patelt></pattern>
      <pattern><patelt name="family"><string>Loma</string></patelt></pattern>
      <pattern><patelt name="family"><string>Garuda</string></patelt></pattern>
      <pattern><patelt name="family"><string>Norasi</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Serif</string></patelt></pattern>
    </acceptfont>
  </selectfont>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

std::atomic<bool> ownConfigurationRead{false};

bool hasFamily(FcFontSet *fonts, const char *family)
{
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *name = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8 *>(family)) == 0)
                return true;
    }
    return false;
}

// Makes the suite's configuration the process's own. Not where a configuration file is chosen through
// FONTCONFIG_FILE, nor where the folders lack the Latin or the Thai faces the suite maps to: there the system's
// configuration finds whatever the machine has.
bool useOwnConfiguration()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return false;
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kConfiguration), FcFalse) &&
              FcConfigBuildFonts(config);
    FcFontSet *fonts = ok ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    ok = fonts && hasFamily(fonts, "DejaVu Sans") && hasFamily(fonts, "DejaVu Sans Condensed") &&
         hasFamily(fonts, "Loma") && hasFamily(fonts, "Norasi") && hasFamily(fonts, "Garuda");
    ok = ok && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    return ok;
}

} // namespace

// The configuration read here is the one every later font lookup of the process uses.
FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] {
          ownConfigurationRead = useOwnConfiguration();
          if (!ownConfigurationRead)
              FcInit();
      })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

bool FontConfigWarmUp::ownConfiguration()
{
    return ownConfigurationRead;
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Finding the line breaks of a Thai word loads the dictionary every later Thai layout of the process uses.
ThaiBreaksWarmUp::ThaiBreaksWarmUp()
    : m_thread([] {
          QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QStringLiteral("ภาษาไทย"));
          breaks.toNextBoundary();
      })
{
}

ThaiBreaksWarmUp::~ThaiBreaksWarmUp()
{
    wait();
}

void ThaiBreaksWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Loading the driver plugin once leaves it loaded for the connections the program opens.
DatabaseDriverWarmUp::DatabaseDriverWarmUp()
    : m_thread([] {
          const QString name = QStringLiteral("gv_driver_warm_up");
          {
              // A query on an in-memory database also readies the engine itself for the first project.
              QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
              db.setDatabaseName(QStringLiteral(":memory:"));
              if (db.open()) {
                  QSqlQuery query(db);
                  query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
              }
          }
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
