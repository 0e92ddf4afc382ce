#include "tests/support/recording_message_boxes.h"

namespace test_support {

RecordingMessageBoxes::RecordingMessageBoxes()
    : previous_(platform::SetMessageBoxHandler(
          [this](const platform::MessageBoxRequest& request) { return Respond(request); })) {}

RecordingMessageBoxes::~RecordingMessageBoxes() { platform::SetMessageBoxHandler(std::move(previous_)); }

void RecordingMessageBoxes::Answer(platform::BoxAnswer answer) {
  std::lock_guard lock(mutex_);
  script_.push_back(answer);
}

std::vector<platform::MessageBoxRequest> RecordingMessageBoxes::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t RecordingMessageBoxes::count() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void RecordingMessageBoxes::Clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
  script_.clear();
}

platform::BoxAnswer RecordingMessageBoxes::Respond(const platform::MessageBoxRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back(request);
  if (script_.empty()) {
    return request.buttons == platform::BoxButtons::YesNo ? platform::BoxAnswer::Yes : platform::BoxAnswer::Ok;
  }
  const platform::BoxAnswer answer = script_.front();
  script_.pop_front();
  return answer;
}

}  // namespace test_support
