#include "launcher/frm_button_scan.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

#include "launcher/launch_dispatch.h"
#include "launcher/launcher_texts.h"
#include "platform/text.h"

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TfrmButtonScan::TfrmButtonScan(const launcher::LaunchArguments& args, launcher::ScanJobRunner& runner)
    : args_(args), runner_(runner) {
  setWindowTitle(ToQString(launcher::kFormCaption));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  setCentralWidget(Memo1);

  // The items stay invisible: the tray menu shows nothing to click.
  PopupMenu1 = new QMenu(this);
  KimlikOn1 = AddJobItem(launcher::ScanJob::IdCardFront);
  KimlikArka1 = AddJobItem(launcher::ScanJob::IdCardBack);
  EhliyetOn1 = AddJobItem(launcher::ScanJob::LicenceFront);
  EhliyetArka1 = AddJobItem(launcher::ScanJob::LicenceBack);
  Cikis1 = PopupMenu1->addAction(ToQString(launcher::kMenuExit));
  Cikis1->setVisible(false);
  connect(Cikis1, &QAction::triggered, this, &QWidget::close);

  CreateTrayIcon();

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TfrmButtonScan::Timer1Timer);
  Timer1->start();
}

void TfrmButtonScan::CreateTrayIcon() {
  CoolTrayIcon1 = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_ComputerIcon), this);
  CoolTrayIcon1->setToolTip(ToQString(launcher::kTrayHint));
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
  }
  return nullptr;
}

void TfrmButtonScan::RunJob(launcher::ScanJob job) {
  Memo1->clear();
  const bool finished = runner_.Run(job, args_.recordKey);
  for (const std::string& line : runner_.memoLines()) Memo1->appendPlainText(ToQString(platform::FromCp1254(line)));
  exitCode_ = finished ? launcher::kExitDone : launcher::kExitJobStopped;
}

void TfrmButtonScan::Timer1Timer() {
  Timer1->stop();
  const launcher::DispatchDecision decision = launcher::DispatchCommandLine(args_);
  if (decision.job) {
    ItemOf(*decision.job)->trigger();
  } else {
    exitCode_ = decision.exitCode;
  }
  // Also after an error that stopped the job: nothing is left to do, and a
  // hidden form in the tray could not be ended by anyone.
  close();
  QCoreApplication::exit(exitCode_);
}
