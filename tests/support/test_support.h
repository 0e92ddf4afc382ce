#pragma once
// Everything tests share: #include "tests/support/test_support.h".
#include "tests/support/recording_message_boxes.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scoped_machine_root.h"
#include "tests/support/scoped_temp_folder.h"
#include "tests/support/test_files.h"
