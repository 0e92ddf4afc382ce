#pragma once
// The launcher's main form: never shown; a tray icon of its own, with a hint
// naming the document and a menu with "Kapat", while the one job runs,
// started by a one-second timer; then the form closes.
#include <QMainWindow>

#include "launcher/command_line.h"
#include "launcher/scan_job.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QSystemTrayIcon;
class QTimer;

class TfrmButtonScan : public QMainWindow {
 public:
  // The form keeps references to args and runner for its whole life.
  TfrmButtonScan(const launcher::LaunchArguments& args, launcher::ScanJobRunner& runner);

  // The process exit code once the form has closed.
  int exitCode() const { return exitCode_; }

 private:
  void CreateTrayIcon();
  QAction* AddJobItem(launcher::ScanJob job);
  // The timer's one tick: dispatch, run the job through its menu item, close.
  void Timer1Timer();
  void RunJob(launcher::ScanJob job);
  // "Kapat": cancels the question on screen, or ends a run that has no job yet.
  void CloseAtTheClerksRequest();
  // Closes the form; after a finished job the tray shows the success notice
  // for a moment first.
  void Finish();
  QAction* ItemOf(launcher::ScanJob job) const;

  const launcher::LaunchArguments& args_;
  launcher::ScanJobRunner& runner_;
  int exitCode_ = 0;

  QPlainTextEdit* Memo1 = nullptr;
  QTimer* Timer1 = nullptr;
  QSystemTrayIcon* CoolTrayIcon1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* KimlikOn1 = nullptr;
  QAction* KimlikArka1 = nullptr;
  QAction* EhliyetOn1 = nullptr;
  QAction* EhliyetArka1 = nullptr;
  QAction* KimlikKartiOn1 = nullptr;
  QAction* KimlikKartiArka1 = nullptr;
  QAction* KartEhliyetOn1 = nullptr;
  QAction* KartEhliyetArka1 = nullptr;
  QAction* Cikis1 = nullptr;
};
