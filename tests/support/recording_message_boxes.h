#pragma once
// Stands in for the clerk at the message boxes: records every box shown and
// answers from a scripted queue. With the queue empty a box gets its default
// button (Ok, or Yes for a Yes/No box). The handler that was installed
// before comes back on destruction.
#include <deque>
#include <mutex>
#include <vector>

#include "platform/message_box.h"

namespace test_support {

class RecordingMessageBoxes {
 public:
  RecordingMessageBoxes();
  ~RecordingMessageBoxes();
  RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
  RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

  // Queues the answer for the next box that has not been answered yet.
  void Answer(platform::BoxAnswer answer);
  // Every box shown so far, in order.
  std::vector<platform::MessageBoxRequest> requests() const;
  std::size_t count() const;
  void Clear();

 private:
  platform::BoxAnswer Respond(const platform::MessageBoxRequest& request);

  mutable std::mutex mutex_;
  std::vector<platform::MessageBoxRequest> requests_;
  std::deque<platform::BoxAnswer> script_;
  platform::MessageBoxHandler previous_;
};

}  // namespace test_support
