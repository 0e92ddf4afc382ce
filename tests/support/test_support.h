#pragma once
// Everything tests share: #include "support/test_support.h".
#include "support/recording_message_boxes.h"
#include "support/scoped_environment.h"
#include "support/scoped_machine_root.h"
#include "support/scoped_temp_folder.h"
#include "support/test_files.h"
