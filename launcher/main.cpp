// scandesk KEY TYPE SIDE: scans one card side, has the reader read it and
// hands the fields to the front office in "Selvorin.txt".
#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

#include "launcher/command_line.h"
#include "launcher/desktop_message_box.h"
#include "launcher/exit_codes.h"
#include "launcher/frm_button_scan.h"
#include "launcher/launcher_run.h"
#include "launcher/launcher_settings.h"
#include "launcher/launcher_texts.h"
#include "launcher/program_info.h"
#include "launcher/scan_job.h"
#include "launcher/unattended.h"
#include "platform/message_box.h"
#include "platform/modules.h"

#ifdef SCANDESK_WITH_READERS
#include "readers/cardlicence/card_licence.h"
#include "readers/chipcard/chip_card.h"
#include "readers/citizencard/citizen_card.h"
#include "readers/drivecard/drive_card.h"
#endif

namespace {

launcher::ReaderEntries LinkedReaders() {
#ifdef SCANDESK_WITH_READERS
  return {&fnCitizenCard, &fnDriveCard, &fnChipCard, &fnCardLicence};
#else
  return {};  // this build has no readers: a job stops with an error
#endif
}

// The clerk works in Turkish: Qt's own words (the dialogs' buttons) too,
// whatever the machine's language.
void SpeakTurkish(QTranslator& translator) {
  QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
  if (translator.load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

int RunWithWindow(const char* programName, const launcher::LaunchArguments& args, launcher::ScanJobRunner& runner) {
  // Qt sees only the program name: a record key must never be read as a Qt
  // option such as -platform or -style.
  int qtArgc = 1;
  char* qtArgv[] = {const_cast<char*>(programName), nullptr};
  QApplication application(qtArgc, qtArgv);
  QApplication::setApplicationDisplayName(
      QString::fromUtf16(launcher::kApplicationTitle.data(), launcher::kApplicationTitle.size()));
  QApplication::setQuitOnLastWindowClosed(false);
  QTranslator translator;
  SpeakTurkish(translator);
  // Windows drawn nowhere cannot be answered by anybody.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    platform::SetMessageBoxHandler(launcher::UnattendedMessageBox);
  else platform::SetMessageBoxHandler(launcher::DesktopMessageBox);
  TfrmButtonScan form(args, runner);  // stays hidden
  const int loopCode = QApplication::exec();
  platform::SetMessageBoxHandler({});
  return loopCode != 0 ? loopCode : form.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto info = launcher::ProgramInfoFor(argc, argv)) {
    std::fputs(info->c_str(), stdout);
    return launcher::kExitDone;
  }
  const launcher::LaunchArguments args = launcher::ReadLaunchArguments(argc, argv);
  const std::string folder = platform::HostExecutableDir();
  const launcher::LauncherSettings settings = launcher::ReadLauncherSettings(folder);
  launcher::ScanJobRunner runner(
      folder, LinkedReaders(), [device = settings.device] { return launcher::OpenConfiguredScanSource(device); },
      settings.wait);
  if (launcher::HasDisplay()) return RunWithWindow(argc > 0 ? argv[0] : "scandesk", args, runner);
  platform::SetMessageBoxHandler(launcher::UnattendedMessageBox);
  return launcher::RunLauncherOnce(args, runner);
}
