#include "launcher/frm_button_scan.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTimer>

#include "launcher/exit_codes.h"
#include "launcher/launch_dispatch.h"
#include "launcher/launcher_texts.h"
#include "launcher/tray_picture.h"
#include "platform/text.h"

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Long enough to read the success notice, short enough not to hold up the
// front office.
constexpr int kDoneNoticeMs = 1500;

}  // namespace

TfrmButtonScan::TfrmButtonScan(const launcher::LaunchArguments& args, launcher::ScanJobRunner& runner)
    : args_(args), runner_(runner) {
  setWindowTitle(ToQString(launcher::kFormCaption));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  setCentralWidget(Memo1);

  // The job items are not for clicking: the one of this run shows, greyed,
  // as a title; "Kapat" is the clerk's way out.
  PopupMenu1 = new QMenu(this);
  KimlikOn1 = AddJobItem(launcher::ScanJob::IdCardFront);
  KimlikArka1 = AddJobItem(launcher::ScanJob::IdCardBack);
  EhliyetOn1 = AddJobItem(launcher::ScanJob::LicenceFront);
  EhliyetArka1 = AddJobItem(launcher::ScanJob::LicenceBack);
  KimlikKartiOn1 = AddJobItem(launcher::ScanJob::ChipIdFront);
  KimlikKartiArka1 = AddJobItem(launcher::ScanJob::ChipIdBack);
  KartEhliyetOn1 = AddJobItem(launcher::ScanJob::CardLicenceFront);
  KartEhliyetArka1 = AddJobItem(launcher::ScanJob::CardLicenceBack);
  if (const auto job = launcher::JobForArguments(args_.documentType, args_.side)) {
    ItemOf(*job)->setVisible(true);
    ItemOf(*job)->setEnabled(false);
    PopupMenu1->addSeparator();
  }
  Cikis1 = PopupMenu1->addAction(ToQString(launcher::kMenuClose));
  connect(Cikis1, &QAction::triggered, this, &TfrmButtonScan::CloseAtTheClerksRequest);

  CreateTrayIcon();

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TfrmButtonScan::Timer1Timer);
  Timer1->start();
}

void TfrmButtonScan::CreateTrayIcon() {
  CoolTrayIcon1 = new QSystemTrayIcon(launcher::TrayPicture(), this);
  const auto job = launcher::JobForArguments(args_.documentType, args_.side);
  const bool licence = job && (launcher::IsLicenceJob(*job) || launcher::IsCardLicenceJob(*job));
  CoolTrayIcon1->setToolTip(ToQString(licence ? launcher::kTrayHintLicence : launcher::kTrayHint));
  CoolTrayIcon1->setContextMenu(PopupMenu1);
  connect(CoolTrayIcon1, &QSystemTrayIcon::messageClicked, this, [this] {
    raise();
    activateWindow();
  });
  if (QSystemTrayIcon::isSystemTrayAvailable()) CoolTrayIcon1->show();
}

QAction* TfrmButtonScan::AddJobItem(launcher::ScanJob job) {
  QAction* item = PopupMenu1->addAction(ToQString(launcher::MenuTextOf(job)));
  item->setVisible(false);
  connect(item, &QAction::triggered, this, [this, job] { RunJob(job); });
  return item;
}

QAction* TfrmButtonScan::ItemOf(launcher::ScanJob job) const {
  switch (job) {
    case launcher::ScanJob::IdCardFront: return KimlikOn1;
    case launcher::ScanJob::IdCardBack: return KimlikArka1;
    case launcher::ScanJob::LicenceFront: return EhliyetOn1;
    case launcher::ScanJob::LicenceBack: return EhliyetArka1;
    case launcher::ScanJob::ChipIdFront: return KimlikKartiOn1;
    case launcher::ScanJob::ChipIdBack: return KimlikKartiArka1;
    case launcher::ScanJob::CardLicenceFront: return KartEhliyetOn1;
    case launcher::ScanJob::CardLicenceBack: return KartEhliyetArka1;
  }
  return nullptr;
}

void TfrmButtonScan::RunJob(launcher::ScanJob job) {
  Memo1->clear();
  const launcher::JobOutcome outcome = runner_.Run(job, args_.recordKey);
  for (const std::string& line : runner_.memoLines()) Memo1->appendPlainText(ToQString(platform::FromCp1254(line)));
  exitCode_ = launcher::ExitCodeOf(outcome);
}

void TfrmButtonScan::CloseAtTheClerksRequest() {
  // Only a dialog's own event loop lets the menu be used during a job: the
  // dialog answers Cancel, and the job ends as the clerk's cancel.
  if (QWidget* dialog = QApplication::activeModalWidget()) {
    dialog->close();
    return;
  }
  QCoreApplication::exit(launcher::kExitCancelled);
}

void TfrmButtonScan::Finish() {
  close();
  const bool showNotice = exitCode_ == launcher::kExitDone && CoolTrayIcon1->isVisible();
  if (!showNotice) {
    QCoreApplication::exit(exitCode_);
    return;
  }
  CoolTrayIcon1->showMessage(ToQString(launcher::kApplicationTitle), ToQString(launcher::kDoneNotice),
                             launcher::TrayPicture(), kDoneNoticeMs);
  QTimer::singleShot(kDoneNoticeMs, this, [this] { QCoreApplication::exit(exitCode_); });
}

void TfrmButtonScan::Timer1Timer() {
  Timer1->stop();
  const launcher::DispatchDecision decision = launcher::DispatchCommandLine(args_);
  if (decision.job) {
    RunJob(*decision.job);  // its menu item is greyed: a click must not start a second job
  } else {
    exitCode_ = decision.exitCode;
  }
  // Also after an error that stopped the job: nothing is left to do.
  Finish();
}
